#!/bin/sh
# Makes a fresh Wine prefix in the folder given, for the Windows tests to copy.
# No display is needed; Wine's .NET and HTML engines are left out, so nothing
# offers to download them.
set -eu
prefix="$1"
log="$prefix.log"
export WINEPREFIX="$prefix" WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

# Debian's Wine has no 32-bit half here, so Wine says it cannot run a 32-bit
# helper; the prefix is whole without it. The boot leaves the prefix's services
# still starting, so each step waits for the prefix to fall quiet before the
# next.
#
# The tests' X servers run no window manager. Wine 10 hands its windows to one
# and waits for it to confirm each map before it unmaps a window, so there a
# closed pop-up menu would stay on the screen; Wine places and shows its
# windows itself instead, as it draws their frames itself.
make_prefix() {
    rm -rf "$prefix"
    wineboot --init >>"$log" 2>&1 && wineserver -w &&
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$log" 2>&1 &&
        wineserver -w && grep -q '^"Managed"="N"' "$prefix/user.reg"
}

: >"$log"
# Once, on a loaded machine, a prefix just booted could not start reg.exe
# ("ShellExecuteEx failed: Internal error"); a second boot logs Wine's errors.
if ! WINEDEBUG=-all make_prefix; then
    echo "make_wine_prefix: the first prefix was not whole; booting another" >>"$log"
    wineserver -k 2>/dev/null || true
    if ! WINEDEBUG=err+all make_prefix; then
        cat "$log" >&2
        df -h "$(dirname "$prefix")" >&2
        echo "make_wine_prefix: Wine could not make a whole prefix in $prefix" >&2
        exit 1
    fi
fi
