# What an installation of the game holds, and how to check one. Sourced by the
# packaging tests.

APP_ID=io.github.vidadolumo.VidaDoLumo
SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
ICON_SIZES=(48 64 128)

# Every file, relative to the prefix; nothing else may be installed.
INSTALLED_FILES=(
    games/vida-do-lumo
    lib/games/vida-do-lumo/vida-do-lumo
    share/games/vida-do-lumo/E.bmp
    share/games/vida-do-lumo/O.bmp
    share/games/vida-do-lumo/X.bmp
    share/applications/$APP_ID.desktop
    share/metainfo/$APP_ID.metainfo.xml
    share/doc/vida-do-lumo/copyright
    share/doc/vida-do-lumo/changelog.gz
    share/man/man6/vida-do-lumo.6.gz
    share/man/pt/man6/vida-do-lumo.6.gz
)
# The compressed ones, each with its source.
COMPRESSED_FILES=(
    share/doc/vida-do-lumo/changelog.gz:debian/changelog
    share/man/man6/vida-do-lumo.6.gz:packaging/man/vida-do-lumo.6
    share/man/pt/man6/vida-do-lumo.6.gz:packaging/man/pt/vida-do-lumo.6
)
for size in "${ICON_SIZES[@]}"; do
    INSTALLED_FILES+=("share/icons/hicolor/${size}x${size}/apps/$APP_ID.png")
done

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# same_list WHAT EXPECTED SEEN: two lists, a line an entry, must hold the same.
same_list() {
    if ! diff -u <(sort <<<"$2") <(sort <<<"$3") >&2; then
        fail "$1 differ from what the game installs (- expected, + seen)"
    fi
}

# The width of a PNG file, from its header.
png_width() {
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || return 1
    echo $((16#$(od -An -tx1 -j16 -N4 "$1" | tr -d ' \n')))
}

# The licence as a Debian copyright file holds it: the permission notice on,
# each line indented by a space, blank lines as " .".
licence_in_copyright_form() {
    sed -n '/^Permission/,$p' "$SOURCE/LICENSE" | sed 's/^$/./; s/^/ /'
}

# check_installation PREFIX: the files are all there and nothing else; the
# launcher and the program can run; the pictures are the game's, each document
# is its source, compressed without a name or time, and the copyright file
# carries the licence word for word; a desktop menu reading the entry finds its
# command and its icon.
check_installation() {
    local prefix="$1"
    same_list "the files under $prefix" "$(printf '%s\n' "${INSTALLED_FILES[@]}")" \
        "$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||')"

    [ -x "$prefix/games/vida-do-lumo" ] || fail "the launcher is not executable"
    [ -x "$prefix/lib/games/vida-do-lumo/vida-do-lumo" ] || fail "the program is not executable"
    local picture
    for picture in E.bmp X.bmp O.bmp; do
        cmp -s "$SOURCE/assets/$picture" "$prefix/share/games/vida-do-lumo/$picture" ||
            fail "the installed $picture is not the game's"
    done
    local document installed source
    for document in "${COMPRESSED_FILES[@]}"; do
        installed="$prefix/${document%%:*}"
        source="$SOURCE/${document#*:}"
        gzip -dc "$installed" | cmp -s - "$source" || fail "${document%%:*} is not $source"
        # gzip -n leaves the header's time at zero and sets no name flag.
        [ "$(od -An -tx1 -j3 -N5 "$installed" | tr -d ' \n')" = 0000000000 ] ||
            fail "${document%%:*} carries a file name or time"
    done
    [[ "$(cat "$prefix/share/doc/vida-do-lumo/copyright")" == *"$(licence_in_copyright_form)"* ]] ||
        fail "the copyright file does not carry the licence in LICENSE"

    local entry="$prefix/share/applications/$APP_ID.desktop"
    desktop-file-validate "$entry" || fail "the installed desktop entry does not validate"
    local command icon
    # The entry's own command and its actions' ("Jogar com voz") each run an
    # installed game.
    for command in $(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry"); do
        [ -x "$prefix/games/$command" ] ||
            fail "the entry runs \"$command\", which is not among the installed games"
    done
    icon="$(sed -n 's/^Icon=//p' "$entry")"
    for size in "${ICON_SIZES[@]}"; do
        local file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
        [ "$(png_width "$file")" = "$size" ] ||
            fail "the entry's icon \"$icon\" has no ${size}x${size} PNG in the hicolor theme"
    done
    grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" \
        "$prefix/share/metainfo/$APP_ID.metainfo.xml" ||
        fail "the metainfo does not launch the installed desktop entry"
}
