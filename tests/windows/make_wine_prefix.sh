#!/bin/sh
# Makes a fresh Wine prefix in the folder given, for the Windows tests to copy.
# No display is needed; Wine's .NET and HTML engines are left out, so nothing
# offers to download them.
set -eu
prefix="$1"
rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
# Debian's Wine has no 32-bit half here, so Wine says it cannot run a 32-bit
# helper; the prefix is whole without it.
wineboot --init >"$prefix.log" 2>&1 || { cat "$prefix.log" >&2; exit 1; }
# The tests' X servers run no window manager. Wine 10 hands its windows to one
# and waits for it to confirm each map before it unmaps a window, so there a
# closed pop-up menu would stay on the screen; Wine places and shows its
# windows itself instead, as it draws their frames itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$prefix.log" 2>&1 ||
    { cat "$prefix.log" >&2; exit 1; }
wineserver -w
test -f "$prefix/system.reg"
