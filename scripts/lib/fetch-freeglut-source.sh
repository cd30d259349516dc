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

archive=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk '$1 ~ /\/debian\/$/ && $2 !~ /-/ { print; exit }')
if [ -z "$archive" ]; then
    echo "fetch-freeglut-source: apt knows no Debian release to take freeglut's source from" >&2
    exit 1
fi
set -- $archive
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $1 $2 main" \
    >"$apt_dir/sources.list"

private_apt() {
    apt-get -qq -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=- \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}
private_apt update
rm -rf "$dest/freeglut" "$dest"/freeglut_*
(cd "$dest" && private_apt source --download-only freeglut)
# dpkg-source warns that it cannot check the .dsc's own signature, for want of
# the maintainer's key; apt has already checked the files against the signed
# index. Its words are shown only if it fails.
if ! (cd "$dest" && dpkg-source -x freeglut_*.dsc freeglut >"$dest/unpack.log" 2>&1); then
    cat "$dest/unpack.log" >&2
    exit 1
fi
