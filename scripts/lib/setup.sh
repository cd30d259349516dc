# Shared by scripts/play, scripts/test and scripts/package: install the Debian
# packages that are missing, then configure and build with CMake.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "$(basename "$0"): installing packages needs root; run me as root or install sudo" >&2
        exit 1
    fi
}

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        echo "$(basename "$0"): all needed packages are installed"
        return
    fi
    echo "$(basename "$0"): installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        "${missing[@]}"
}

# configure_and_build BUILD_DIR [CMAKE_OPTION...]
configure_and_build() {
    local build="$1"
    shift
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$build" --parallel "$(nproc)"
}

# What the game needs to build and to draw: a compiler, CMake, freeglut, Xlib
# (the window's name and icon for the desktop), libpng (for the icon tools,
# built with the game) and Mesa's software renderer for machines without a GPU
# driver.
GAME_PACKAGES=(g++ make cmake freeglut3-dev libx11-dev libpng-dev libglu1-mesa-dev
               libgl1-mesa-dev libgl1-mesa-dri)

# What CPack needs to make the Debian package: dpkg-shlibdeps finds its
# dependencies, on the files that file(1) says are programs. For Windows: the
# MinGW-w64 cross compiler (win32 threads), which also builds freeglut from
# Debian's source package (unpacked by dpkg-source, from dpkg-dev), and NSIS
# for the installer.
PACKAGE_PACKAGES=(dpkg-dev file g++-mingw-w64-x86-64-win32 nsis)
