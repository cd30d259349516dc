#!/usr/bin/env bash
# scripts/play on a system without apt: with apt-get and dpkg-query left off
# the PATH, it must say in one line what the build needs, build the game with
# what is installed, and reach its display check.
# Usage: play_without_apt.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source="$1"
work="$2"
fail() {
    echo "play_without_apt: $*" >&2
    [ -f "$work/output" ] && cat "$work/output" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/bin" "$work/tree"
# This PATH's commands, but for apt's two.
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
    for command in "$folder"/*; do
        name="$(basename "$command")"
        case "$name" in
        apt-get | dpkg-query) continue ;;
        esac
        if [ -x "$command" ] && [ ! -e "$work/bin/$name" ]; then
            ln -s "$command" "$work/bin/$name"
        fi
    done
done
# scripts/play builds in its tree's own build/, so it gets a tree of its own.
(cd "$source" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -C "$work/tree" -xf -

status=0
env -u DISPLAY PATH="$work/bin" "$work/tree/scripts/play" >"$work/output" 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "scripts/play ended with status $status, not 1 for want of a display"
needs="$(grep -c "^play: no apt-get or dpkg-query here, so nothing is installed; the build needs these" "$work/output")" ||
    fail "no line said what the build needs"
[ "$needs" -eq 1 ] || fail "what the build needs was said $needs times"
grep -q "^play: no apt-get .*libglut-dev (GL/freeglut.h)" "$work/output" ||
    fail "the line on what the build needs does not name freeglut"
[ -x "$work/tree/build/vida-do-lumo" ] || fail "the game was not built"
grep -q "^play: no display (DISPLAY is not set)" "$work/output" || fail "the display check was not reached"
