#!/bin/sh
# The Windows program as Windows loads it: a program of the GUI subsystem that
# needs no library beyond Windows' own, with its icon where freeglut looks for
# it and its version information, whose copyright is the licence's; and the
# icon file holding 32-bit pictures of every size Windows asks for.
# Usage: check_program.sh PROGRAM ICON_FILE VERSION LICENSE_FILE
set -eu
program="$1"
icon="$2"
version="$3"
licence="$4"
fail() {
    echo "check_program: $*" >&2
    exit 1
}

headers=$(x86_64-w64-mingw32-objdump -p "$program")
echo "$headers" | grep -q "^Subsystem.*(Windows GUI)" || fail "not a program of the GUI subsystem"
dlls=$(echo "$headers" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort | tr '\n' ' ')
echo "needs: $dlls"
for dll in $dlls; do
    case "$dll" in
        advapi32.dll | gdi32.dll | glu32.dll | kernel32.dll | msvcrt.dll | ole32.dll | \
            opengl32.dll | user32.dll | winmm.dll) ;;
        *) fail "$dll is not one of Windows' own libraries" ;;
    esac
done

resources=$(wrestool -l "$program")
echo "$resources"
echo "$resources" | grep -q -- "--type=14 --name='GLUT_ICON'" || fail "no icon named GLUT_ICON"
echo "$resources" | grep -q -- "--type=16 " || fail "no version information"
strings -e l "$program" | grep -qx "Vida do Lumo" || fail "the product name is not Vida do Lumo"
strings -e l "$program" | grep -qx "$version" || fail "the version is not $version"
copyright=$(grep -m1 "^Copyright" "$licence")
strings -e l "$program" | grep -qF "$copyright" || fail "the program's copyright is not \"$copyright\""

entries=$(icotool -l "$icon")
echo "$entries"
for side in 16 32 48 256; do
    echo "$entries" | grep -q -- "--width=$side --height=$side --bit-depth=32" ||
        fail "the icon has no 32-bit picture of $side pixels"
done
