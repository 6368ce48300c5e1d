# Shared by the scripts: the Debian packages they need (installed when missing), the cache, the
# static Qt builds for Windows and for Linux, the Wine prefix and signing.
# shellcheck shell=bash

ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Where a build or a package must write a time (the Windows program's header, the times of the
# resources built in, the archives' entries), it writes the commit's: one commit then builds to
# the same bytes in any folder at any time. A tree unpacked from a git archive has no .git but
# carries the commit's time on its files. A time the caller sets is kept.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")/.." log -1 --format=%ct 2>/dev/null) ||
        SOURCE_DATE_EPOCH=$(stat -c %Y "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH

# A build folder whose resources were made under another time makes them anew (ninja would keep
# them, being newer than their sources).
renew_dated_outputs() {
    local stamp=$1/source-date-epoch
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$SOURCE_DATE_EPOCH" ] && return 0
    [ ! -d "$1" ] || find "$1" -name 'qrc_*.cpp' -path '*.rcc/*' -delete
    mkdir -p "$1" && echo "$SOURCE_DATE_EPOCH" >"$stamp"
}

# A folder's .tar.gz as the packages have it: names sorted, the commit's time, owner root, and
# no time in the gzip header. tar_folder <tar.gz to write> <folder>
tar_folder() {
    (cd "$(dirname "$2")" && tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 \
        --numeric-owner --format=gnu -cf - "$(basename "$2")") | gzip -9 -n >"$1"
}

# What building and running needs (clang-format: the tests check the tree's formatting); the X
# tools serve the end-to-end tests and the headless demo (unzip and bsdtar unpack the packed book),
# the accessibility bus and its Python client the screen-reader test, Chromium and Java the tests
# of the reader's page.
FOLIONIX_PACKAGES=(cmake ninja-build g++ clang-format qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
                   libgl-dev libxcb1-dev pkg-config qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-urw-base35
                   xvfb xauth openbox xdotool wmctrl x11-utils x11-apps imagemagick unzip libarchive-tools
                   dbus at-spi2-core python3-gi gir1.2-atspi-2.0 desktop-file-utils
                   chromium default-jre-headless procps)

# The Nu HTML Checker that the reader's page must pass, fetched once from the npm registry into
# the cache; where npm is missing or cannot reach it, that test says it is skipped and why.
FOLIONIX_VNU_VERSION=26.10.12
fetch_html_checker() {
    local folder
    folder=$(folionix_cache)/vnu-$FOLIONIX_VNU_VERSION
    [ -f "$folder/node_modules/vnu-jar/build/dist/vnu.jar" ] && return 0
    command -v npm >/dev/null || { echo "no npm: the HTML check of the reader's page will be skipped" >&2; return 0; }
    npm install --silent --no-audit --no-fund --prefix "$folder" "vnu-jar@$FOLIONIX_VNU_VERSION" >&2 ||
        echo "npm could not fetch vnu-jar: the HTML check of the reader's page will be skipped" >&2
}

# What a demo folder holds beside the program: its settings file, the manuscripts and the help.
FOLIONIX_DEMO_FILES=(demo/folionix.INI demo/KeepersDaughter.pdf demo/FogBell.rtf demo/LastLight.txt
                     demo/FolionixHelp.rtf)

build_folionix() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build
}

# Cross-building for Windows and running the result: mingw-w64 with posix threads, and Wine.
# osslsigncode signs folionix.exe when the author has a certificate (scripts/package windows);
# the tests of the zips unpack them with unzip, as a reader on Linux would.
FOLIONIX_WINDOWS_PACKAGES=(mingw-w64 g++-mingw-w64-x86-64-posix wine64 wine fonts-wine osslsigncode unzip)

folionix_cache() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/folionix
    mkdir -p "$cache"
    echo "$cache"
}

# Runs a command holding the cache's lock: every checkout shares the cache, and one that builds
# or unpacks Qt there must not have another remove its work mid-way.
under_cache_lock() {
    local lock
    # Already held by this run (a Qt build fetching its source): a second flock would wait forever.
    [ -z "${FOLIONIX_CACHE_LOCKED:-}" ] || { "$@"; return; }
    lock="$(folionix_cache)/.lock"
    (flock 9 && FOLIONIX_CACHE_LOCKED=1 "$@") 9>"$lock"
}

# Makes <prefix> with <command...> unless a complete one is there, checked again under the lock
# (another checkout may have made it while this one waited): build_once <prefix> <command...>.
build_once() {
    local prefix=$1
    shift
    [ -f "$prefix/.complete" ] || under_cache_lock if_incomplete "$prefix" "$@"
}
if_incomplete() {
    local prefix=$1
    shift
    [ -f "$prefix/.complete" ] || "$@"
}

# Unpacks a Qt archive into <folder> unless a complete copy is there.
unpack_qt_archive() {
    local given=$1 unpacked=$2
    echo "Unpacking $given" >&2
    rm -rf "$unpacked" && mkdir -p "$unpacked"
    tar -xJf "$given" -C "$unpacked"
    touch "$unpacked/.complete"
}

# Prints the folder of a static Qt given as a folder, or as a .tar.xz that unpacks to one
# (unpacked once into the cache): unpacked_qt <variable that named it> <folder or archive>.
unpacked_qt() {
    local variable=$1 given=$2 cache unpacked folder
    if [ -d "$given" ]; then
        echo "$(cd "$given" && pwd)"
        return
    fi
    [ -f "$given" ] || { echo "$variable=$given is neither a folder nor a file" >&2; return 1; }
    cache=$(folionix_cache)
    unpacked="$cache/prebuilt-$(basename "$given" .tar.xz)"
    build_once "$unpacked" unpack_qt_archive "$given" "$unpacked" || return 1
    folder=$(find "$unpacked" -mindepth 1 -maxdepth 2 -name lib -type d -printf '%h\n' | head -n 1)
    [ -n "$folder" ] || { echo "$given holds no Qt" >&2; return 1; }
    echo "$folder"
}

# Prints the folder of a static Qt 6.4.2 for Windows: FOLIONIX_QT_WINDOWS (a folder or the
# .tar.xz, unpacked once into the cache), else the prebuilt archive in ../shared/toolchains/
# beside the checkout, else one built earlier, else one built now (under the cache's lock).
windows_qt() {
    local cache beside
    cache=$(folionix_cache)
    beside="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/shared/toolchains/qt-6.4.2-win64-static.tar.xz"
    if [ -n "${FOLIONIX_QT_WINDOWS:-}" ]; then
        unpacked_qt FOLIONIX_QT_WINDOWS "$FOLIONIX_QT_WINDOWS"
    elif [ -f "$beside" ]; then
        unpacked_qt "the archive beside the checkout" "$beside"
    else
        build_once "$cache/qt-6.4.2-win64-static" build_windows_qt "$cache" >&2 || return 1
        echo "$cache/qt-6.4.2-win64-static"
    fi
}

# Prints the folder of a static Qt 6.4.2 for Linux: FOLIONIX_QT_LINUX (a folder or the .tar.xz,
# unpacked once into the cache), else the prebuilt archive in ../shared/toolchains/ beside the
# checkout, else one built earlier, else one built now.
linux_qt() {
    local cache beside
    cache=$(folionix_cache)
    beside="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/shared/toolchains/qt-6.4.2-linux-x86_64-static.tar.xz"
    if [ -n "${FOLIONIX_QT_LINUX:-}" ]; then
        unpacked_qt FOLIONIX_QT_LINUX "$FOLIONIX_QT_LINUX"
    elif [ -f "$beside" ]; then
        unpacked_qt "the archive beside the checkout" "$beside"
    else
        build_once "$cache/qt-6.4.2-linux-x86_64-static" build_linux_qt "$cache" >&2 || return 1
        echo "$cache/qt-6.4.2-linux-x86_64-static"
    fi
}

# The Debian source package both Qt builds come from (the prebuilt ones in ../shared/toolchains too).
FOLIONIX_QT_DEBIAN_VERSION=6.4.2+dfsg-10

# Prints the folder that holds Debian's qt6-base source package (its .dsc, .orig.tar.xz and
# .debian.tar.xz): FOLIONIX_QT_SOURCE when set (the qt6-base/ folder of Folionix's source zip, so
# that a build needs no network), else the cache, downloaded there once.
qt_source_package() {
    local folder
    if [ -n "${FOLIONIX_QT_SOURCE:-}" ]; then
        [ -f "$FOLIONIX_QT_SOURCE/qt6-base_$FOLIONIX_QT_DEBIAN_VERSION.dsc" ] ||
            { echo "FOLIONIX_QT_SOURCE=$FOLIONIX_QT_SOURCE holds no qt6-base_$FOLIONIX_QT_DEBIAN_VERSION.dsc" >&2; return 1; }
        (cd "$FOLIONIX_QT_SOURCE" && pwd)
        return
    fi
    folder=$(folionix_cache)/qt6-base-$FOLIONIX_QT_DEBIAN_VERSION
    build_once "$folder" fetch_qt_source_package "$folder" >&2 || return 1
    echo "$folder"
}
fetch_qt_source_package() {
    local folder=$1 sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    ensure_packages dpkg-dev
    if ! apt-get source --print-uris "qt6-base=$FOLIONIX_QT_DEBIAN_VERSION" >/dev/null 2>&1; then
        echo "Adding Debian's source packages to apt (/etc/apt/sources.list.d/folionix-sources.sources)"
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/folionix-sources.sources >/dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    echo "Downloading Debian's qt6-base $FOLIONIX_QT_DEBIAN_VERSION source package (46 MB)"
    rm -rf "$folder" && mkdir -p "$folder"
    (cd "$folder" && apt-get source --download-only "qt6-base=$FOLIONIX_QT_DEBIAN_VERSION" >/dev/null 2>&1) ||
        { echo "apt-get source could not download qt6-base $FOLIONIX_QT_DEBIAN_VERSION" >&2; return 1; }
    touch "$folder/.complete"
}

# Unpacks Debian's qt6-base source package into <work>/source with Debian's security fixes
# applied (its other patches serve its own Linux packages).
debian_qt_source() {
    local work=$1 package patch
    ensure_packages dpkg-dev patch
    package=$(qt_source_package) || return 1
    rm -rf "$work" && mkdir -p "$work"
    dpkg-source --skip-patches -x "$package/qt6-base_$FOLIONIX_QT_DEBIAN_VERSION.dsc" "$work/source" >/dev/null ||
        return 1
    for patch in "$work"/source/debian/patches/cve-*; do
        [ -f "$patch" ] || continue
        (cd "$work/source" && patch -p1 -s <"$patch") || { echo "$(basename "$patch") does not apply" >&2; return 1; }
        echo "applied $(basename "$patch")"
    done
}

# Configures, builds and installs a Qt source tree: build_qt <work> <prefix> <cmake arguments>...
# Keeps the logs in <work> and shows their ends when a step fails.
build_qt() {
    local work=$1 prefix=$2
    shift 2
    rm -rf "$prefix"
    cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DINPUT_opengl=no "$@" >"$work/configure.log" ||
        { tail -n 40 "$work/configure.log"; return 1; }
    cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; return 1; }
    cmake --install "$work/build" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$work"
}

# Builds Qt 6.4.2 for Windows from Debian's qt6-base source package, as the prebuilt one was:
# static, Core/Gui/Widgets/Test, no network, D-Bus, OpenGL or ICU, Qt's bundled libraries.
build_windows_qt() {
    local cache=$1 started=$SECONDS work=$1/qt-source feature off=()
    echo "Building Qt 6.4.2 for Windows from Debian's source (about 36 minutes on 2 cores)"
    debian_qt_source "$work" || return 1
    # Without Direct2D the Windows plugin must not use the DirectWrite font database either.
    sed -i 's/#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$work/source/src/plugins/platforms/windows/qwindowsintegration.cpp"
    cat >"$work/toolchain.cmake" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
    for feature in sql network dbus xml concurrent printsupport opengl vulkan direct2d icu pkg_config \
        glib zstd tabletevent system_zlib system_png system_jpeg system_freetype system_harfbuzz \
        system_pcre2 system_doubleconversion; do
        off+=("-DFEATURE_$feature=OFF")
    done
    build_qt "$work" "$cache/qt-6.4.2-win64-static" -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DFEATURE_static_runtime=ON "${off[@]}" || return 1
    echo "Qt for Windows built in $(((SECONDS - started) / 60)) minutes: $cache/qt-6.4.2-win64-static"
}

# What a program on the static Qt for Linux is linked with: the X11, xcb, xkbcommon, fontconfig
# and FreeType libraries of the system (Qt's CMake files look for them when a program is
# configured). Building that Qt needs the AT-SPI headers too.
FOLIONIX_STATIC_LINUX_PACKAGES=(libxcb1-dev libx11-dev libx11-xcb-dev libxkbcommon-dev libxkbcommon-x11-dev
    libxcb-xkb-dev libxcb-icccm4-dev libxcb-image0-dev libxcb-keysyms1-dev libxcb-randr0-dev
    libxcb-render-util0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-sync-dev libxcb-xfixes0-dev
    libxcb-render0-dev libxcb-util-dev libfontconfig-dev libfreetype-dev)

# Builds Qt 6.4.2 for Linux from Debian's qt6-base source package, as the prebuilt one was:
# static, Core/Gui/Widgets/Test/DBus, the xcb, offscreen and minimal platforms, the compose
# input context, relocatable (a program takes its own folder as Qt's prefix), the system's
# FreeType and fontconfig, Qt's own copies of the other libraries, D-Bus loaded at run time.
build_linux_qt() {
    local cache=$1 started=$SECONDS work=$1/qt-source feature off=()
    ensure_packages "${FOLIONIX_STATIC_LINUX_PACKAGES[@]}" libatspi2.0-dev
    echo "Building Qt 6.4.2 for Linux from Debian's source (about 16 minutes on 2 cores)"
    debian_qt_source "$work" || return 1
    # libatspi2.0-dev brings libdbus-1-dev and GLib's headers: neither may be linked in.
    for feature in sql network xml concurrent printsupport opengl vulkan egl icu glib zstd gtk3 qmake \
        androiddeployqt linuxfb vnc eglfs kms gbm directfb evdev libinput mtdev tslib libudev journald \
        xcb_sm dbus_linked system_xcb_xinput system_zlib system_png system_jpeg system_harfbuzz \
        system_pcre2 system_doubleconversion; do
        off+=("-DFEATURE_$feature=OFF")
    done
    # A static Qt is not relocatable unless asked: programs would carry this prefix as Qt's.
    build_qt "$work" "$cache/qt-6.4.2-linux-x86_64-static" -DINPUT_dbus=runtime -DINPUT_bundled_xcb_xinput=yes \
        -DFEATURE_dbus=ON -DFEATURE_testlib=ON -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_xcb=ON \
        -DFEATURE_xcb_xlib=ON -DFEATURE_xkbcommon=ON -DFEATURE_xkbcommon_x11=ON -DFEATURE_relocatable=ON \
        -DFEATURE_fontconfig=ON -DFEATURE_system_freetype=ON -DFEATURE_accessibility_atspi_bridge=ON "${off[@]}" || return 1
    echo "Qt for Linux built in $(((SECONDS - started) / 60)) minutes: $cache/qt-6.4.2-linux-x86_64-static"
}

# Builds the one-file Linux program against the static Qt for Linux, in build-static/:
# build_static_linux [target]... (all targets when none is named).
build_static_linux() {
    local qt targets=()
    ensure_packages "${FOLIONIX_STATIC_LINUX_PACKAGES[@]}"
    qt=$(linux_qt)
    [ -f "$qt/lib/libQt6Core.a" ] || { echo "$qt is no static Qt for Linux (it has no lib/libQt6Core.a)" >&2; return 1; }
    [ $# -eq 0 ] || targets=(--target "$@")
    renew_dated_outputs build-static
    cmake -S . -B build-static -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$qt" >/dev/null
    cmake --build build-static "${targets[@]}"
}

# A Wine prefix of our own in the cache, made once; Windows 10, no Mono or Gecko, quiet.
wine_prefix() {
    export WINEPREFIX=${FOLIONIX_WINEPREFIX:-$(folionix_cache)/wine}
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Making a Wine prefix in $WINEPREFIX" >&2
        wineboot -i >/dev/null 2>&1
        winecfg -v win10 >/dev/null 2>&1
        # Windows draws its own window frames; so does Wine when the window manager does not.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
        wineserver -w
    fi
}

# Signs a Windows program in place with Authenticode (SHA-256): sign_windows_exe <program.exe>
# <certificate.pfx> <file holding its password> [RFC 3161 timestamp server URL]. Without a
# timestamp the signature holds only while the certificate is valid; with one, for good.
sign_windows_exe() {
    local exe=$1 pfx=$2 password_file=$3 timestamp=${4:-} timestamping=()
    [ -f "$pfx" ] || { echo "sign: no certificate at $pfx" >&2; return 1; }
    [ -f "$password_file" ] || { echo "sign: no password file at $password_file" >&2; return 1; }
    [ -z "$timestamp" ] || timestamping=(-ts "$timestamp")
    rm -f "$exe.signed"
    osslsigncode sign -pkcs12 "$pfx" -readpass "$password_file" -h sha256 \
        -n Folionix "${timestamping[@]}" -in "$exe" -out "$exe.signed" >/dev/null ||
        { rm -f "$exe.signed"; echo "sign: osslsigncode could not sign $exe" >&2; return 1; }
    mv "$exe.signed" "$exe"
}
