# Which Debian archives this machine's apt uses, read from apt itself, so that
# what we fetch comes from the same mirror and is checked against the same
# keys. Shared by fetch-freeglut-source.sh, scripts/check-release and the
# packaging tests' minimal root. POSIX sh.

# debian_archives: one line "URI SUITE" per Debian suite apt knows, such as
# "http://deb.debian.org/debian/ bookworm-updates"; the security archive is the
# one whose path ends in debian-security.
debian_archives() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
        awk '$1 ~ /\/debian(-security)?\/$/' | sort -u
}

# debian_main_archive: "URI RELEASE" of the release itself (the suite with no
# -updates or -security after its name), or nothing.
debian_main_archive() {
    debian_archives | awk '$1 ~ /\/debian\/$/ && $2 !~ /-/ { print; exit }'
}

# debian_sources_list RELEASE: apt's sources for a fresh root of RELEASE, from
# the mirrors this machine uses, its suites renamed for the release:
# bookworm-updates here asks for trixie-updates in a trixie root, and so on.
debian_sources_list() {
    ours="$(debian_main_archive | awk '{ print $2 }')"
    debian_archives | while read -r uri suite; do
        echo "deb $uri $1${suite#"$ours"} main"
    done
}
