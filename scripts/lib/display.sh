# Shared by scripts/play and the installed launcher (which has it copied in
# when the build is configured), so both say the same thing. POSIX sh.

# check_display NAME COMMAND: says plainly, in one line on standard error,
# when there is no screen to open the window on, rather than leave it to the
# toolkit's terse error. NAME begins the line; COMMAND is what to run under a
# virtual X server instead. Fails when there is no display.
check_display() {
    display="${DISPLAY:-}"
    virtual="xvfb-run -s '-screen 0 800x600x24' $2"
    if [ -z "$display" ]; then
        echo "$1: no display (DISPLAY is not set): run it from a desktop session, or in a virtual one (Debian package xvfb) with: $virtual" >&2
        return 1
    fi
    # A local display ":N" is served through a socket; without it nobody answers.
    case "$display" in
    :[0-9]*)
        number="${display#:}"
        number="${number%%.*}"
        if [ ! -S "/tmp/.X11-unix/X$number" ]; then
            echo "$1: no X server answers on display $display: start one, or use (Debian package xvfb): $virtual" >&2
            return 1
        fi
        ;;
    esac
}
