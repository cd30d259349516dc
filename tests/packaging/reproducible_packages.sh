#!/bin/sh
# Builds the packages again, as a rebuild by someone else would: from a copy
# of the source tree in another folder, later, with another time zone, locale
# and umask, and, when run as root, as another user; then checks the second
# build's files against the first's SHA256SUMS (the first build being
# scripts/package's for the other packaging tests). On a difference it shows
# diffoscope's report of the first pair of files that differ.
# Usage: reproducible_packages.sh SOURCE_DIR FIRST_BUILD_DIR
set -eu

source="$1"
first="$2"
work="$(mktemp -d "${TMPDIR:-/var/tmp}/vida-rebuild.XXXXXX")"
trap 'rm -rf "$work"' EXIT
copy="$work/somewhere/else/vida-do-lumo"
second="$copy/build-package"

# The tree as it stands, with its git history, without its builds.
mkdir -p "$copy"
tar -C "$source" --exclude=./build --exclude='./build-*' -cf - . | tar -C "$copy" -xf -

# As root, the second build is nobody's; otherwise only the name the
# environment gives the user differs.
as=""
user=rebuilder
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
    chown -R nobody "$work"
    as="runuser -u nobody --"
    user=nobody
fi
# From the rebuilder's own folder: the test's may be one they cannot enter.
cd "$copy"
$as env HOME="$work" USER="$user" LOGNAME="$user" TZ=Pacific/Kiritimati LC_ALL=C \
    sh -c 'umask 077 && "$1/scripts/package" "$2"' rebuild "$copy" "$second" >"$work/rebuild.log" 2>&1 || {
    tail -n 40 "$work/rebuild.log"
    echo "reproducible_packages: the second build failed" >&2
    exit 1
}

if (cd "$second" && sha256sum --quiet -c "$first/SHA256SUMS"); then
    echo "reproducible_packages: the second build made the same bytes: $(awk '{ printf "%s ", $2 }' "$first/SHA256SUMS")"
    exit 0
fi
for file in $(awk '{ print $2 }' "$first/SHA256SUMS"); do
    if ! cmp -s "$first/$file" "$second/$file"; then
        echo "reproducible_packages: $file differs between the builds; diffoscope says:"
        diffoscope --no-progress "$first/$file" "$second/$file" | head -n 200
        exit 1
    fi
done
exit 1
