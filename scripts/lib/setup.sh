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

# ensure_packages NAME=STANDS_FOR...: installs each Debian package NAME that is
# missing. STANDS_FOR is what the build looks for of it, a command or a file,
# named to whoever builds where there is no apt: there nothing is installed,
# one line says what the build needs, and the build goes on with what there is
# (CMake says what it cannot find).
have_apt() {
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null
}

ensure_packages() {
    local entry
    if ! have_apt; then
        local needs=""
        for entry in "$@"; do
            needs="${needs:+$needs, }${entry%%=*} (${entry#*=})"
        done
        echo "$(basename "$0"): no apt-get or dpkg-query here, so nothing is installed; the build needs these, by their Debian names (and what stands for them): $needs; trying with what is installed"
        return
    fi
    local missing=()
    for entry in "$@"; do
        if ! dpkg-query -W -f='${Status}' "${entry%%=*}" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("${entry%%=*}")
        fi
    done
    if [ "${#missing[@]}" -eq 0 ]; then
        echo "$(basename "$0"): all needed packages are installed"
        return
    fi
    echo "$(basename "$0"): installing ${missing[*]}"
    # A package named NAME:ARCH is another architecture's, which dpkg must be
    # told to take before apt lists it.
    for entry in "${missing[@]}"; do
        [[ "$entry" != *:* ]] || ensure_architecture "${entry#*:}"
    done
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        "${missing[@]}"
}

# ensure_architecture ARCH: lets dpkg install packages built for ARCH beside
# this machine's own (multiarch), for a cross build and for running its
# programs under emulation.
ensure_architecture() {
    [ "$(dpkg --print-architecture)" = "$1" ] && return 0
    dpkg --print-foreign-architectures | grep -qx "$1" || as_root dpkg --add-architecture "$1"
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
# built with the game), Mesa's software renderer for machines without a GPU
# driver, and speech-dispatcher's library, through which the game speaks when
# asked (found by pkg-config).
GAME_PACKAGES=(
    g++=c++ make=make cmake=cmake libglut-dev=GL/freeglut.h libx11-dev=X11/Xlib.h
    libpng-dev=png.h libglu1-mesa-dev=GL/glu.h libgl-dev=GL/gl.h
    "libgl1-mesa-dri=Mesa's drivers" libspeechd-dev=libspeechd.h pkgconf=pkg-config
)

# What the Debian packages are built with: dpkg-buildpackage and debhelper
# (debian/control's Build-Depends beyond the game's own packages), and for
# arm64 the cross compiler and the game's libraries for arm64, through
# multiarch. For Windows: the MinGW-w64
# cross compiler (win32 threads), which also builds freeglut from Debian's
# source package (unpacked by dpkg-source, from dpkg-dev), and NSIS for the
# installer. For the zips: strip-nondeterminism, which gives their members
# fixed times, owners and order.
PACKAGE_PACKAGES=(
    dpkg-dev=dpkg-buildpackage debhelper=dh libgtest-dev=gtest/gtest.h
    crossbuild-essential-arm64=aarch64-linux-gnu-g++
    "libglut-dev:arm64=GL/freeglut.h for arm64" "libx11-dev:arm64=X11/Xlib.h for arm64"
    "libpng-dev:arm64=png.h for arm64" "libglu1-mesa-dev:arm64=GL/glu.h for arm64"
    "libgl-dev:arm64=GL/gl.h for arm64" "libspeechd-dev:arm64=libspeechd.h for arm64"
    g++-mingw-w64-x86-64-win32=x86_64-w64-mingw32-g++-win32
    nsis=makensis strip-nondeterminism=strip-nondeterminism
)

# What the web page needs: emscripten (which brings node to run its tools),
# npm, which installs the Closure compiler that emscripten runs over the
# page's JavaScript, freeglut's library for its glyph tables (with the game's
# packages), and python3, which serves the page to a browser in
# scripts/serve-web. NodeSource's nodejs carries its own npm.
WEB_PACKAGES=(emscripten=emcc python3=python3)
command -v npm >/dev/null || WEB_PACKAGES+=(npm=npm)

# emscripten_toolchain: the CMake toolchain file of the installed emscripten.
emscripten_toolchain() {
    echo "$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
}

# The web page in a real browser: Debian's Chromium, driven by puppeteer from
# npm. NodeSource's nodejs carries its own npm and refuses Debian's.
BROWSER_PACKAGES=(chromium=chromium nodejs=node)
command -v npm >/dev/null || BROWSER_PACKAGES+=(npm=npm)

# What the tests need besides: the tools they drive the game with and judge it
# by, and what the test programs are built against.
TEST_PACKAGES=(
    # unit tests, and the real-window tests' matchers
    googletest=GTestConfig.cmake libgtest-dev=gtest/gtest.h libgmock-dev=gmock/gmock.h
    # real-window tests: a virtual X server, input by XTest, pictures read back by stb_image
    xvfb=Xvfb libx11-dev=X11/Xlib.h libxtst-dev=X11/extensions/XTest.h libstb-dev=stb_image.h
    # the speech tests: Debian's own speech server, beside the tests' stand-in
    speech-dispatcher=speech-dispatcher
    # the reader's benchmark is built with the rest
    libbenchmark-dev=benchmark/benchmark.h
    # the reader's fuzzer: the release's own clang, with libFuzzer in its runtime
    clang=clang++ libclang-rt-dev=libclang_rt.fuzzer.a
    # validating the desktop entry and metainfo
    desktop-file-utils=desktop-file-validate appstream=appstreamcli
    # rendering the manual pages; checking the Debian package; showing how two
    # builds of the packages differ, should they
    groff=groff lintian=lintian diffoscope-minimal=diffoscope
    # building the Debian packages in a minimal root and running their
    # autopkgtests there; playing the arm64 program under emulation, with
    # Mesa's arm64 drivers
    debootstrap=debootstrap autopkgtest=autopkgtest qemu-user-static=qemu-aarch64-static
    "libgl1-mesa-dri:arm64=Mesa's drivers for arm64"
    # running the Windows build; reading its resources and icon
    wine=wine wine64=wine64 unzip=unzip icoutils=icotool
    # the web page in real browsers: Chromium, and Firefox ESR and WebKitGTK
    # (its WebDriver brings the browser), which draw in a virtual X server
    "${BROWSER_PACKAGES[@]}" firefox-esr=firefox-esr webkit2gtk-driver=WebKitWebDriver
)
