#!/usr/bin/env bash
# The Windows zip carries the notice of every library whose code is in folionix.exe: what is
# linked in is read from the build's unstripped program (its symbols), not from the list the
# packaging script keeps, so a library that comes in without a notice is caught.
#   licences_windows.sh <folder with the zip (build-windows/package)> <build-windows/src/folionix.exe>
set -uo pipefail
package_dir=$1 program=$2
nm=x86_64-w64-mingw32-nm
command -v "$nm" >/dev/null || { echo "SKIP: $nm (mingw-w64) is not installed"; exit 77; }
zip=$(ls "$package_dir"/folionix-*-windows-x86_64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || { echo "SKIP: no Windows zip in $package_dir (./scripts/package windows makes it)"; exit 77; }
[ -f "$program" ] || { echo "SKIP: no $program (./scripts/windows builds it)"; exit 77; }
[ "$zip" -nt "$program" ] || { echo "SKIP: $zip is older than $program (./scripts/package windows renews it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zip=$(realpath "$zip")
(cd "$work" && cmake -E tar xf "$zip") || { echo "FAIL: cannot unpack $zip"; exit 1; }
licences=$(ls -d "$work"/*/licences 2>/dev/null)
[ -d "$licences" ] || { echo "FAIL: $zip has no licences/ folder; it holds: $(cd "$work" && find . -maxdepth 2 | sort | tr '\n' ' ')"; exit 1; }
"$nm" --defined-only "$program" | awk '{ print $NF }' | sort -u >"$work/symbols" ||
    { echo "FAIL: $nm cannot read $program"; exit 1; }

status=0
has() { grep -qE "$1" "$work/symbols"; }
# A notice file that names the licence: Debian's "License:" paragraphs or a licence text.
notice() {
    local file=$licences/$1
    if [ ! -s "$file" ]; then
        echo "FAIL: folionix.exe holds $2 ($3), but the zip has no licences/$1"
        status=1
    elif ! grep -qiE '^License:|GNU (LESSER )?GENERAL PUBLIC LICENSE|Creative Commons' "$file"; then
        echo "FAIL: licences/$1 names no licence: $(head -c 300 "$file")"
        status=1
    else
        echo "ok: $2 -> licences/$1"
    fi
}
# Some notice file in licences/ holds this text.
notice_text() {
    if grep -rqF "$1" "$licences"; then
        echo "ok: $2 -> $(grep -rlF "$1" "$licences" | sed "s|^$licences/|licences/|" | head -n 1)"
    else
        echo "FAIL: folionix.exe holds $2, but no file in licences/ has '$1'"
        status=1
    fi
}

cmp -s "$licences/Folionix-LICENSE.txt" "$(dirname "$0")/../LICENSE" ||
    { echo "FAIL: licences/Folionix-LICENSE.txt is not the repository's LICENSE"; status=1; }
[ -s "$licences/README.txt" ] || { echo "FAIL: licences/README.txt (sources, relinking) is missing"; status=1; }

# Each library Qt bundles, by symbols its code defines.
while read -r folder pattern; do
    if has "$pattern"; then notice "Qt-3rdparty/$folder.txt" "Qt's bundled $folder" "symbols like /$pattern/"; fi
done <<'LIBRARIES'
zlib ^z_(in|de)flate
libpng ^png_
libjpeg ^jpeg_
freetype ^FT_
harfbuzz-ng ^hb_
pcre2 pcre2_real_code
double-conversion double_conversion
md4c ^md_parse$
blake2 blake2b
md4 md4_context
md5 MD5Transform
sha1 sha1ProcessChunk
rfc6234 SHA224Reset
easing easeInOutCirc
LIBRARIES

has '^_ZN7QString' || { echo "FAIL: no Qt in $program? (no QString symbols)"; status=1; }
notice Qt-LGPL-3.0.txt "Qt" "QString"
grep -q 'Version 3, 29 June 2007' "$licences/Qt-LGPL-3.0.txt" 2>/dev/null ||
    { echo "FAIL: licences/Qt-LGPL-3.0.txt is not the LGPL version 3"; status=1; }
if has '__gxx_personality_seh0|^_Unwind_'; then
    notice_text 'GCC RUNTIME LIBRARY EXCEPTION' "GCC's runtime (libstdc++, libgcc)"
fi
if has '^__mingw_'; then notice_text 'Files: mingw-w64-crt/' "the mingw-w64 C runtime"; fi
if has '^pthread_create$'; then notice_text 'Files: mingw-w64-libraries/winpthreads/' "mingw-w64's winpthreads"; fi
exit $status
