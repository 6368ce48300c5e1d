# Shared by the scripts: install the Debian packages that are missing, nothing else.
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

# What building and running needs; the X tools serve the end-to-end tests and the headless demo,
# the accessibility bus and its Python client the screen-reader test, Chromium and Java the tests
# of the reader's page.
FOLIONIX_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
                   libgl-dev libxcb1-dev pkg-config qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-urw-base35
                   xvfb xauth openbox xdotool wmctrl x11-utils x11-apps imagemagick
                   dbus at-spi2-core python3-gi gir1.2-atspi-2.0 desktop-file-utils
                   chromium default-jre-headless)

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

build_folionix() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build
}

# Cross-building for Windows and running the result: mingw-w64 with posix threads, and Wine.
# osslsigncode signs folionix.exe when the author has a certificate (scripts/package windows).
FOLIONIX_WINDOWS_PACKAGES=(mingw-w64 g++-mingw-w64-x86-64-posix wine64 wine fonts-wine osslsigncode)

folionix_cache() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/folionix
    mkdir -p "$cache"
    echo "$cache"
}

# Prints the folder of a static Qt 6.4.2 for Windows: FOLIONIX_QT_WINDOWS (a folder or the
# .tar.xz, unpacked once into the cache), else one built earlier, else one built now.
windows_qt() {
    local cache given
    cache=$(folionix_cache)
    given=${FOLIONIX_QT_WINDOWS:-}
    if [ -n "$given" ] && [ -d "$given" ]; then
        echo "$(cd "$given" && pwd)"
        return
    fi
    if [ -n "$given" ]; then
        [ -f "$given" ] || { echo "FOLIONIX_QT_WINDOWS=$given is neither a folder nor a file" >&2; return 1; }
        local unpacked="$cache/prebuilt-$(basename "$given" .tar.xz)"
        if [ ! -f "$unpacked/.complete" ]; then
            echo "Unpacking $given" >&2
            rm -rf "$unpacked" && mkdir -p "$unpacked"
            tar -xJf "$given" -C "$unpacked"
            touch "$unpacked/.complete"
        fi
        local folder
        folder=$(find "$unpacked" -mindepth 1 -maxdepth 2 -name lib -type d -printf '%h\n' | head -n 1)
        [ -n "$folder" ] || { echo "$given holds no Qt" >&2; return 1; }
        echo "$folder"
        return
    fi
    [ -f "$cache/qt-6.4.2-win64-static/.complete" ] || build_windows_qt "$cache" >&2
    echo "$cache/qt-6.4.2-win64-static"
}

# Builds Qt 6.4.2 for Windows from Debian's qt6-base source package, as the prebuilt one was:
# static, Core/Gui/Widgets/Test, no network, D-Bus, OpenGL or ICU, Qt's bundled libraries.
build_windows_qt() {
    local cache=$1 started=$SECONDS sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    ensure_packages dpkg-dev patch
    echo "Building Qt 6.4.2 for Windows from Debian's source (about 36 minutes on 2 cores)"
    if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
        echo "Adding Debian's source packages to apt (/etc/apt/sources.list.d/folionix-sources.sources)"
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
            "${sudo[@]}" tee /etc/apt/sources.list.d/folionix-sources.sources >/dev/null
        "${sudo[@]}" apt-get update -qq
    fi
    local work="$cache/qt-source"
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && apt-get source --download-only qt6-base >/dev/null &&
        dpkg-source --skip-patches -x qt6-base_*.dsc source >/dev/null)
    local src="$work/source" patch
    # Debian's security fixes; its other patches serve its own Linux packages.
    for patch in "$src"/debian/patches/cve-*; do
        [ -f "$patch" ] && (cd "$src" && patch -p1 -s <"$patch") && echo "applied $(basename "$patch")"
    done
    # Without Direct2D the Windows plugin must not use the DirectWrite font database either.
    sed -i 's/#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
        "$src/src/plugins/platforms/windows/qwindowsintegration.cpp"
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
    local off=() feature
    for feature in sql network dbus xml concurrent printsupport opengl vulkan direct2d icu pkg_config \
        glib zstd tabletevent system_zlib system_png system_jpeg system_freetype system_harfbuzz \
        system_pcre2 system_doubleconversion; do
        off+=("-DFEATURE_$feature=OFF")
    done
    local prefix="$cache/qt-6.4.2-win64-static"
    rm -rf "$prefix"
    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON \
        -DQT_BUILD_TESTS=OFF -DQT_BUILD_EXAMPLES=OFF -DINPUT_opengl=no "${off[@]}" >"$work/configure.log" ||
        { tail -n 40 "$work/configure.log"; return 1; }
    cmake --build "$work/build" >"$work/build.log" 2>&1 || { tail -n 40 "$work/build.log"; return 1; }
    cmake --install "$work/build" >/dev/null
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "Qt for Windows built in $(((SECONDS - started) / 60)) minutes: $prefix"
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
