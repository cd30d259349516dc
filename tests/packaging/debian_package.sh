#!/usr/bin/env bash
# Checks of the Debian package that scripts/package makes:
#   debian_package.sh contents PACKAGE_DIR VERSION
#       its control fields and its file list, and that apt could install it here
#   debian_package.sh install PACKAGE_DIR ROOT
#       dpkg -i into a fresh root of its own, then a check of what it holds
#   debian_package.sh remove ROOT
#       dpkg --purge from that root, which must leave nothing behind
#   debian_package.sh arm64 PACKAGE_DIR ROOT VERSION
#       the arm64 package unpacked into ROOT: its files, its program's
#       machine and its dependencies
#   debian_package.sh lint PACKAGE_DIR
#       lintian on the source and binary packages, which must find no error
#       and no warning
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/installation.sh"

# The one package for this machine in the folder.
package_in() {
    local found=("$1"/vida-do-lumo_*_"$(dpkg --print-architecture)".deb)
    [ "${#found[@]}" -eq 1 ] && [ -f "${found[0]}" ] ||
        fail "expected one vida-do-lumo_*_$(dpkg --print-architecture).deb in $1, found: ${found[*]}"
    echo "${found[0]}"
}

# dpkg on the fresh root only: its own database, no maintainer scripts of the
# host's, and the dependencies (the host's libraries) taken as given.
dpkg_in() {
    local root="$1"
    shift
    dpkg --root="$root" --log=/dev/null --force-depends --force-not-root "$@"
}

check_contents() {
    local deb version
    deb="$(package_in "$1")"
    version="$2"
    [ "$(dpkg-deb -f "$deb" Package)" = vida-do-lumo ] || fail "the package is not named vida-do-lumo"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
    [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"
    local field
    for field in Maintainer Description; do
        [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
    done
    # The game speaks through the desktop's speech server when asked.
    [ "$(dpkg-deb -f "$deb" Recommends)" = speech-dispatcher ] ||
        fail "the package does not recommend speech-dispatcher"
    # Found by dpkg-shlibdeps from the program's libraries, not written by hand.
    local depends
    depends="$(dpkg-deb -f "$deb" Depends)"
    for library in libc6 libglut3.12 libspeechd2; do
        [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: $depends"
    done

    same_list "the package's files" "$(printf '/usr/%s\n' "${INSTALLED_FILES[@]}")" \
        "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')"

    # What apt would do to install it on this machine: nothing may stand in the way.
    apt-get install --simulate --quiet "$(realpath "$deb")" | grep -q "^Inst vida-do-lumo " ||
        fail "apt would not install $deb on this machine"
    echo "$deb holds the game, its pictures, desktop entry, metainfo and icons"
}

install_into_root() {
    local deb root="$2"
    deb="$(package_in "$1")"
    rm -rf "$root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status"
    local said
    if ! said="$(dpkg_in "$root" --install "$deb" 2>&1)"; then
        echo "$said" >&2
        fail "dpkg could not install $deb into $root"
    fi
    dpkg_in "$root" --status vida-do-lumo | grep -q "^Status: install ok installed" ||
        fail "dpkg does not count the package as installed"
    check_installation "$root/usr"
    echo "installed $deb into $root"
}

remove_from_root() {
    local root="$1"
    dpkg_in "$root" --purge vida-do-lumo >/dev/null
    local left
    left="$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
        -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')"
    [ -z "$left" ] || fail "removing the package left behind: $left"
    if dpkg_in "$root" --status vida-do-lumo 2>/dev/null | grep -q "^Status: install"; then
        fail "dpkg still counts the package as installed"
    fi
    echo "removed the package from $root, leaving nothing behind"
}

# lintian on what an upload would hold: the source package and the binary
# packages of every architecture built, each named by its .changes.
# The arm64 package, unpacked as dpkg would install it: the same files, an
# arm64 program, and dependencies found for arm64 as for this machine.
check_arm64_package() {
    local packages="$1" root="$2" version="$3"
    local deb="$packages/vida-do-lumo_${version}_arm64.deb"
    [ -f "$deb" ] || fail "there is no $deb"
    [ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "$deb is not for arm64"
    local depends
    depends="$(dpkg-deb -f "$deb" Depends)"
    for library in libc6 libglut3.12 libspeechd2; do
        [[ "$depends" == *"$library "* ]] || fail "Depends lacks $library: $depends"
    done
    [ "$depends" = "$(dpkg-deb -f "$(package_in "$packages")" Depends)" ] ||
        fail "the arm64 package depends on other packages than this machine's: $depends"

    rm -rf "$root"
    dpkg-deb -x "$deb" "$root"
    same_list "the arm64 package's files" "$(printf '%s\n' "${INSTALLED_FILES[@]}")" \
        "$(cd "$root/usr" && find . -type f -o -type l | sed 's|^\./||')"
    # An ELF file's header: class 2 (64 bits) at byte 4, little-endian data
    # (1) at byte 5, and the machine at bytes 18 and 19, 183 for AArch64.
    local program="$root/usr/lib/games/vida-do-lumo/vida-do-lumo"
    [ "$(od -An -tx1 -N4 "$program" | tr -d ' \n')" = 7f454c46 ] || fail "the program is not an ELF file"
    [ "$(od -An -tu1 -j4 -N2 "$program" | tr -s ' ')" = " 2 1" ] ||
        fail "the program is not a 64-bit little-endian ELF file"
    [ "$(od -An -tu2 -j18 -N2 --endian=little "$program" | tr -d ' ')" = 183 ] ||
        fail "the program is not built for AArch64"
    echo "$deb holds the game's files, its program for AArch64, and depends on $depends"
}

lint_package() {
    local changes=("$1"/vida-do-lumo_*.changes)
    [ "${#changes[@]}" -ge 2 ] || fail "expected the .changes of two architectures in $1, found: ${changes[*]}"
    grep -q "^ [0-9a-f]* [0-9]* vida-do-lumo_[^ ]*\.dsc$" "${changes[@]}" ||
        fail "no .changes in $1 names the source package"
    # Judged by lintian's status alone: run as root, it also says that it should
    # not be, which is no fault of the package.
    lintian --fail-on error,warning "${changes[@]}" ||
        fail "lintian finds errors or warnings in ${changes[*]}"
    echo "lintian finds no error and no warning in ${changes[*]}"
}

case "${1:-}" in
contents) check_contents "$2" "$3" ;;
install) install_into_root "$2" "$3" ;;
remove) remove_from_root "$2" ;;
lint) lint_package "$2" ;;
arm64) check_arm64_package "$2" "$3" "$4" ;;
*) fail "usage: $0 contents PACKAGE_DIR VERSION | install PACKAGE_DIR ROOT | remove ROOT | lint PACKAGE_DIR | arm64 PACKAGE_DIR ROOT VERSION" ;;
esac
