#!/bin/sh
# Fetches Debian's freeglut source package and unpacks it as DEST/freeglut.
# apt works from a configuration of its own inside DEST (a deb-src list, its own
# lists and cache), so the machine's apt sources stay as they are, while apt
# still checks the files against Debian's signed index. The mirror and release
# are the machine's own main ones.
# Usage: fetch-freeglut-source.sh DEST
set -eu

dest="$1"
apt_dir="$dest/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

. "$(dirname "$0")/debian-archive.sh"
archive=$(debian_main_archive)
if [ -z "$archive" ]; then
    echo "fetch-freeglut-source: apt knows no Debian release to take freeglut's source from" >&2
    exit 1
fi
set -- $archive
mirror="$1"
release="$2"

# list_suites SUITE...: the private deb-src list, of those suites of the mirror.
list_suites() {
    for suite in "$@"; do
        echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main"
    done >"$apt_dir/sources.list"
    private apt-get update
}

private() {
    "$@" -qq -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=- \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
        -o APT::Sandbox::User="$(id -un)"
}

# fetch_newest: downloads the newest version of the source package that the
# listed suites offer and the mirror holds the files of; says which in $version.
fetch_newest() {
    for version in $(private apt-cache showsrc freeglut | awk '/^Version:/ { print $2 }' | sort -uVr); do
        if (cd "$dest" && private apt-get source --download-only "freeglut=$version"); then
            return 0
        fi
    done
    return 1
}

rm -rf "$dest/freeglut" "$dest"/freeglut_*
list_suites "$release"
if ! fetch_newest; then
    # A mirror may lack a package's files though its index names them (seen
    # with Debian 13's freeglut); then the newest that a stable release of
    # Debian carries and the mirror holds serves as well.
    echo "fetch-freeglut-source: the mirror lacks the files of $release's freeglut; trying those of stable and oldstable" >&2
    list_suites "$release" stable oldstable
    fetch_newest || exit 1
fi
echo "fetch-freeglut-source: freeglut $version, from $mirror"
# dpkg-source warns that it cannot check the .dsc's own signature, for want of
# the maintainer's key; apt has already checked the files against the signed
# index. Its words are shown only if it fails.
if ! (cd "$dest" && dpkg-source -x "freeglut_${version#*:}.dsc" freeglut >"$dest/unpack.log" 2>&1); then
    cat "$dest/unpack.log" >&2
    exit 1
fi
