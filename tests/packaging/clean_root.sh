#!/usr/bin/env bash
# The Debian packages in a freshly made minimal root, as Debian's build
# machines and its CI take them, rather than on this machine:
#   clean_root.sh root TARBALL
#       a minimal root of this machine's Debian release (debootstrap, minbase
#       variant, from the mirror this machine's apt uses), packed as TARBALL;
#       made once and kept, as each use below unpacks a copy of its own
#   clean_root.sh build TARBALL PACKAGE_DIR
#       the source package built there: its build dependencies installed by
#       apt-get build-dep from the .dsc alone, then dpkg-buildpackage, with
#       the unit tests, at the time the first build's .buildinfo recorded; the
#       binary packages must be those of PACKAGE_DIR to the byte
#   clean_root.sh autopkgtest TARBALL PACKAGE_DIR RESULTS_DIR
#       debian/tests run by Debian's autopkgtest against the built package,
#       the root as its testbed; its log and each test's output go to
#       RESULTS_DIR
# Each needs root (debootstrap, chroot) and exits 77, skipped, without it.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/installation.sh"
. "$SOURCE/scripts/lib/debian-archive.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "clean_root: making and entering a root needs root; skipped"
    exit 77
fi

work=""
cleanup() {
    [ -z "$work" ] || rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# A folder under /var/tmp (or TMPDIR), open to every user as a system's / is.
new_work() {
    work="$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/vida-clean-root.XXXXXX")")"
    chmod 755 "$work"
}

make_root() {
    local tarball="$1"
    if [ -f "$tarball" ]; then
        echo "clean_root: the minimal root is already made: $tarball"
        return
    fi
    local mirror release
    read -r mirror release <<<"$(debian_main_archive)"
    [ -n "$mirror" ] || fail "apt here knows no Debian release to copy its mirror from"
    new_work
    mkdir "$work/cache"
    find /var/cache/apt/archives -maxdepth 1 -name '*.deb' -exec ln -t "$work/cache" {} + 2>/dev/null || true
    if ! debootstrap --variant=minbase --cache-dir="$work/cache" "$release" "$work/root" "$mirror" \
        >"$work/debootstrap.log" 2>&1; then
        tail -n 30 "$work/debootstrap.log" >&2
        fail "debootstrap could not make a $release root"
    fi
    debian_sources_list "$release" >"$work/root/etc/apt/sources.list"
    cp /etc/resolv.conf "$work/root/etc/resolv.conf"
    rm -rf "$work"/root/var/cache/apt/archives/*.deb
    mkdir -p "$(dirname "$tarball")"
    tar -C "$work/root" -cf "$tarball.part" . && mv "$tarball.part" "$tarball"
    echo "clean_root: made a minimal $release root: $tarball ($(du -h "$tarball" | cut -f1))"
}

# unpack_root TARBALL: a fresh copy of the root, in $work/root. The packages
# this machine's apt has fetched are linked into the root's apt cache, which
# spares fetching them again: apt still checks each against the root's own
# signed index, and chooses what to install as it would without them.
unpack_root() {
    [ -f "$1" ] || fail "no minimal root at $1"
    new_work
    mkdir "$work/root"
    tar -C "$work/root" -xf "$1"
    find /var/cache/apt/archives -maxdepth 1 -name '*.deb' \
        -exec ln -t "$work/root/var/cache/apt/archives" {} + 2>/dev/null || true
}

# in_namespace COMMAND...: runs COMMAND with the root's /proc and /dev mounted,
# in a mount namespace of its own, so that the mounts go with it, however it
# ends.
in_namespace() {
    unshare --mount --pid --fork --kill-child /bin/sh -c '
        root="$1"
        shift
        mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" && exec "$@"
    ' in_namespace "$work/root" "$@"
}

# in_root COMMAND: a shell command run in the root, as its root user, with a
# clean environment.
in_root() {
    in_namespace chroot "$work/root" /usr/bin/env -i HOME=/root LC_ALL=C.UTF-8 TZ=UTC \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive /bin/sh -c "umask 022 && $1"
}

version_in() {
    dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version
}

build_in_root() {
    local tarball="$1" packages="$2" version arch epoch
    version="$(version_in)"
    arch="$(dpkg --print-architecture)"
    # The build's time, as the first build recorded it among its surroundings.
    epoch="$(sed -n 's/^ SOURCE_DATE_EPOCH="\([0-9]*\)"$/\1/p' \
        "$packages/vida-do-lumo_${version}_$arch.buildinfo")"
    [ -n "$epoch" ] || fail "the first build's .buildinfo records no SOURCE_DATE_EPOCH"

    unpack_root "$tarball"
    mkdir "$work/root/build"
    cp "$packages/vida-do-lumo_$version.dsc" "$packages/vida-do-lumo_$version.tar.xz" "$work/root/build/"
    in_root "apt-get update -qq && apt-get build-dep -y -qq /build/vida-do-lumo_$version.dsc" \
        >"$work/build-dep.log" 2>&1 || {
        tail -n 30 "$work/build-dep.log" >&2
        fail "apt-get build-dep could not install the build dependencies"
    }
    in_root "cd /build && dpkg-source -x vida-do-lumo_$version.dsc source &&
             cd source && SOURCE_DATE_EPOCH=$epoch DEB_BUILD_OPTIONS=parallel=$(nproc) \
             dpkg-buildpackage --build=binary --no-sign" >"$work/build.log" 2>&1 || {
        tail -n 40 "$work/build.log" >&2
        fail "dpkg-buildpackage failed in the clean root"
    }
    grep -E "^ *[0-9]+% tests passed|tests passed, " "$work/build.log" ||
        fail "the build ran no unit tests"

    local deb
    for deb in "vida-do-lumo_${version}_$arch.deb" "vida-do-lumo-dbgsym_${version}_$arch.deb"; do
        if ! cmp -s "$packages/$deb" "$work/root/build/$deb"; then
            echo "clean_root: $deb differs from the first build's; diffoscope says:"
            diffoscope --no-progress "$packages/$deb" "$work/root/build/$deb" | head -n 200
            fail "the clean root built another $deb"
        fi
    done
    echo "clean_root: the clean root built, with its unit tests, the same vida-do-lumo_${version}_$arch.deb and its debug symbols"
}

run_autopkgtest() {
    local tarball="$1" packages="$2" results="$3" version arch
    version="$(version_in)"
    arch="$(dpkg --print-architecture)"
    unpack_root "$tarball"
    in_root "apt-get update -qq" >/dev/null
    rm -rf "$results"
    local status=0
    in_namespace autopkgtest --output-dir "$results" \
        "$packages/vida-do-lumo_${version}_$arch.deb" "$packages/vida-do-lumo_$version.dsc" \
        -- chroot "$work/root" >"$work/autopkgtest.log" 2>&1 || status=$?
    sed -n '/@@@@@@@@@@@@@@@@@@@@ summary$/,$p' "$work/autopkgtest.log"
    [ "$status" -eq 0 ] || fail "autopkgtest failed with status $status; its log is in $results"
    echo "clean_root: autopkgtest passed every test of debian/tests"
}

case "${1:-}" in
root) make_root "$2" ;;
build) build_in_root "$2" "$3" ;;
autopkgtest) run_autopkgtest "$2" "$3" "$4" ;;
*) fail "usage: $0 root TARBALL | build TARBALL PACKAGE_DIR | autopkgtest TARBALL PACKAGE_DIR RESULTS_DIR" ;;
esac
