#!/usr/bin/env bash
# launcher_folders.sh SOURCE_DIR: the launcher made for each way of laying the
# installation out must lead, from where it is installed, to the folders the
# program and the pictures are installed in.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/installation.sh"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# check_layout GAMESDIR PICTURES PROGRAM SOURCE_DIR [CMAKE_OPTION...]: configured
# with the options from an unrelated folder, then installed with another prefix
# given at install time, the launcher in PREFIX/GAMESDIR must reach PICTURES and
# PROGRAM (absolute paths, PREFIX standing for the install-time prefix).
check_layout() {
    local gamesdir="$1" pictures="$2" program="$3"
    shift 3
    local prefix="$scratch/installed" build="$scratch/build"
    rm -rf "$build"
    (cd "$scratch" && cmake -S "$1" -B "$build" -DVIDA_TESTS=OFF -DVIDA_BENCH=OFF \
        -DCMAKE_INSTALL_PREFIX="$scratch/configured" "${@:2}" >/dev/null)
    local launcher="$build/packaging/launcher/vida-do-lumo" here
    here="$(
        cd "$scratch"
        realpath -m "$prefix/$gamesdir"
    )"
    local seen_pictures seen_program
    seen_pictures="$(sed -n 's/^cd "\(.*\)" || exit 1$/\1/p' "$launcher")"
    seen_program="$(sed -n 's/^exec "\(.*\)" "\$@"$/\1/p' "$launcher")"
    seen_pictures="$(realpath -m "${seen_pictures//\$here/$here}")"
    seen_program="$(realpath -m "${seen_program//\$here/$here}")"
    [ "$seen_pictures" = "${pictures//PREFIX/$prefix}" ] ||
        fail "with ${*:2}: the launcher goes to $seen_pictures for the pictures"
    [ "$seen_program" = "${program//PREFIX/$prefix}" ] ||
        fail "with ${*:2}: the launcher runs $seen_program"
}

source_dir="$1"
check_layout games PREFIX/share/games/vida-do-lumo PREFIX/lib/games/vida-do-lumo/vida-do-lumo \
    "$source_dir"
check_layout bin PREFIX/share/games/vida-do-lumo PREFIX/lib/games/vida-do-lumo/vida-do-lumo \
    "$source_dir" -DVIDA_INSTALL_GAMESDIR=bin
check_layout games /srv/vida-do-lumo PREFIX/libexec/vida-do-lumo/vida-do-lumo \
    "$source_dir" -DVIDA_INSTALL_PICTURESDIR=/srv/vida-do-lumo \
    -DVIDA_INSTALL_PROGRAMDIR=libexec/vida-do-lumo
echo "the launcher reaches the program and the pictures in every layout"
