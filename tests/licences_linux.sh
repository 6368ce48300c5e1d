#!/usr/bin/env bash
# The Linux package carries its notices: installed from this build (on the static Qt) the way
# scripts/package does it, the folder ships no library beside the program (Qt is linked in), and
# licences/ holds the notice of every library whose code is in folionix, read from the installed
# program's symbols, not from the list scripts/licences keeps (the system's static libraries linked
# in too). README.txt names every system
# library the program loads, which the package does not ship.
#   licences_linux.sh <cmake> <build folder> <the repository's LICENSE>
set -uo pipefail
cmake=$1 build=$2 license=$3
command -v nm >/dev/null && command -v readelf >/dev/null ||
    { echo "SKIP: nm or readelf (binutils) is not installed"; exit 77; }
command -v dpkg-query >/dev/null || { echo "SKIP: no dpkg-query: the notices come from Debian's packages"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/folionix
"$cmake" --install "$build" --prefix "$folder" >"$work/install.log" 2>&1 ||
    { echo "FAIL: cmake --install $build failed:"; tail -n 30 "$work/install.log"; exit 1; }
licences=$folder/licences
[ -d "$licences" ] || { echo "FAIL: the installed folder has no licences/: $(ls "$folder" | tr '\n' ' ')"; exit 1; }
status=0

# Nothing beside the programs that a shared Qt would need, and no library at all.
for stray in lib plugins qt.conf; do
    [ ! -e "$folder/$stray" ] || { echo "FAIL: the folder has $stray, which the one-file program does not use"; status=1; }
done
libraries=$(find "$folder" -name '*.so*' -printf '%P ')
[ -z "$libraries" ] || { echo "FAIL: the folder ships libraries, with no notice checked: $libraries"; status=1; }

program=folionix symbols=$work/symbols
nm --defined-only "$folder/folionix" | awk '{ print $NF }' | sort -u >"$symbols" ||
    { echo "FAIL: nm cannot read the installed $folder/folionix"; exit 1; }
source "$(dirname "$0")/licences_lib.sh"
check_qt_notices "$license"
if has '^_ZNSt6locale|^__cxa_throw$'; then
    notice_text 'GCC RUNTIME LIBRARY EXCEPTION' "GCC's C++ runtime (libstdc++, linked in)"
fi
if has '^_start$'; then notice_text 'The GNU C Library is free software' "glibc's start-up code"; fi
# The system's xcb utility libraries linked in (so that a minimal desktop need not have them):
# each with its Debian copyright file.
while read -r folder pattern; do
    if has "$pattern"; then notice "debian/$folder/copyright" "$folder's library" "symbols like /$pattern/"; fi
done <<'ARCHIVES'
libxcb-icccm4-dev ^xcb_icccm_
libxcb-image0-dev ^xcb_image_
libxcb-keysyms1-dev ^xcb_key_symbols_
libxcb-render-util0-dev ^xcb_render_util_
libxcb-randr0-dev ^xcb_randr_
libxcb-render0-dev ^xcb_render_create_picture$
libxcb-shape0-dev ^xcb_shape_
libxcb-shm0-dev ^xcb_shm_
libxcb-sync-dev ^xcb_sync_
libxcb-xfixes0-dev ^xcb_xfixes_
libx11-xcb-dev ^XGetXCBConnection$
libxcb-util-dev ^xcb_aux_
ARCHIVES

# The system's libraries are not shipped, but the reader is told which they are.
for soname in $(readelf -d "$folder/folionix" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
    grep -qF "$soname" "$licences/README.txt" ||
        { echo "FAIL: folionix loads $soname, which licences/README.txt does not name"; status=1; }
done

# A copyright file that points to /usr/share/common-licenses needs that text beside it.
for text in $(cat "$licences"/debian/*/copyright 2>/dev/null |
    grep -o '/usr/share/common-licenses/[A-Za-z0-9._+-]*' | sed 's/\.$//' | sort -u); do
    [ -f "$text" ] || continue
    cmp -s "$text" "$licences/common-licenses/$(basename "$text")" ||
        { echo "FAIL: a copyright file in licences/ points to $text, which licences/common-licenses/ lacks"; status=1; }
done
exit $status
