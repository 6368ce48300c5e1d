#!/usr/bin/env bash
# The zip for every reader (scripts/package all): one folder holding both programs (the Linux one
# stored executable), one settings file, the demo documents and help, the reader's page and
# "READ ME FIRST.txt" written for this book and folder, what the README offers Linux readers
# (install-menu-entry, folionix-caption, folionix.png), each program and file as its own package
# ships it, and licences/ holding every
# notice of the Linux package and of the Windows zip, the same file where both have it, with a
# README.txt that lists the notices of both; source/ with Folionix's own source, the tree of the
# commit built. Beside it the source zip: that same source, Debian's qt6-base source package
# whole (its files as its .dsc lists them) and how to build both programs from them.
#   package_all.sh <the all zip> <the Linux .tar.gz> <the Windows zip> <the source zip>
set -uo pipefail
all=$1 linux=$2 windows=$3 source_zip=$4
command -v unzip >/dev/null || { echo "SKIP: unzip is not installed"; exit 77; }
for package in "$all" "$linux" "$windows" "$source_zip"; do
    [ -f "$package" ] || { echo "FAIL: no $package (./scripts/package all makes it; ./scripts/test windows runs that first)"; exit 1; }
done
for package in "$linux" "$windows"; do
    [ "$all" -nt "$package" ] ||
        { echo "FAIL: $all is older than $package, so it is not made of it (./scripts/package all renews both)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

version=$(basename "$all" -all.zip)
version=${version#folionix-}
folder=folionix-$version
tops=$(unzip -Z1 "$all" | cut -d/ -f1 | sort -u)
[ "$tops" = "$folder" ] || { echo "FAIL: the zip should hold the one folder $folder; it holds: $(echo "$tops" | tr '\n' ' ')"; exit 1; }
expected="FogBell.rtf
FolionixHelp.rtf
KeepersDaughter.pdf
LastLight.txt
READ ME FIRST.txt
folionix
folionix-caption
folionix.INI
folionix.exe
folionix.html
folionix.png
install-menu-entry
licences
source"
entries=$(unzip -Z1 "$all" | sed -n "s|^$folder/\([^/][^/]*\).*|\1|p" | sort -u)
[ "$entries" = "$(sort <<<"$expected")" ] ||
    fail "the folder should hold exactly: $(echo "$expected" | tr '\n' '|'); it holds: $(echo "$entries" | tr '\n' '|')"
for program in folionix folionix-caption install-menu-entry; do
    mode=$(unzip -Z "$all" "$folder/$program" | awk 'NR == 1 { print $1 }')
    [ "$mode" = "-rwxr-xr-x" ] || fail "$program is stored as $mode, not -rwxr-xr-x: a Linux reader could not start it"
done

mkdir "$work/all" "$work/linux" "$work/windows"
unzip -q "$all" -d "$work/all" || { echo "FAIL: unzip cannot unpack $all"; exit 1; }
tar -xzf "$linux" -C "$work/linux" || { echo "FAIL: cannot unpack $linux"; exit 1; }
unzip -q "$windows" -d "$work/windows" || { echo "FAIL: unzip cannot unpack $windows"; exit 1; }
one=$work/all/$folder linux_folder=$(echo "$work"/linux/*) windows_folder=$(echo "$work"/windows/*)
for program in folionix folionix-caption install-menu-entry; do
    [ -x "$one/$program" ] || fail "$program is not executable once unpacked by unzip"
done

# Each program and file as its own package ships it (folionix.exe signed there, if at all).
for file in folionix folionix-caption install-menu-entry folionix.png; do
    cmp -s "$one/$file" "$linux_folder/$file" || fail "$file is not the one in $(basename "$linux")"
done
for file in folionix.exe folionix.INI KeepersDaughter.pdf FogBell.rtf LastLight.txt FolionixHelp.rtf; do
    cmp -s "$one/$file" "$windows_folder/$file" || fail "$file is not the one in $(basename "$windows")"
done
[ -s "$one/folionix.html" ] || fail "folionix.html, the reader's page, is empty"
# READ ME FIRST.txt, in the language of whoever packed it: the book by its caption first, the
# folder by its name, both programs and the page, for Notepad (a byte-order mark, CR LF
# throughout), and the program's mark last, so that the author's next save renews it.
readme="$one/READ ME FIRST.txt"
caption=$(sed -n 's/^FormCaption=//p' "$one/folionix.INI" | tr -d '\r')
head -c 3 "$readme" | cmp -s - <(printf '\357\273\277') || fail "READ ME FIRST.txt does not start with a UTF-8 byte-order mark"
first=$(head -n 1 "$readme" | sed 's/^\xEF\xBB\xBF//')
[ "${first#"$caption"}" != "$first" ] || fail "READ ME FIRST.txt does not start with the book's caption '$caption': $first"
[ "$(grep -c $'[^\r]$' "$readme")" -eq 0 ] && [ "$(grep -c '' "$readme")" -gt 10 ] ||
    fail "READ ME FIRST.txt has lines without CR LF: $(grep -n $'[^\r]$' "$readme" | head -n 3)"
for words in "$folder" 'Windows' 'Linux' 'folionix.html'; do
    grep -qF -- "$words" "$readme" || fail "READ ME FIRST.txt does not say '$words': $(cat "$readme")"
done
for program in folionix.exe folionix; do
    grep -q ": $program"$'\r$' "$readme" || fail "READ ME FIRST.txt does not name $program on a line of its own: $(cat "$readme")"
done
tail -n 1 "$readme" | grep -qE $'^folionix-readme sha256=[0-9a-f]{64}\r$' ||
    fail "READ ME FIRST.txt does not end with the mark of the program: $(tail -n 1 "$readme")"

# licences/: the union of both packages' notices.
for single in "$linux_folder" "$windows_folder"; do
    while IFS= read -r -d '' file; do
        name=${file#"$single"/licences/}
        [ "$name" = README.txt ] && continue
        if [ ! -f "$one/licences/$name" ]; then
            fail "licences/$name of $(basename "$single") is missing"
        elif ! cmp -s "$file" "$one/licences/$name"; then
            fail "licences/$name differs from the one in $(basename "$single")"
        fi
    done < <(find "$single/licences" -type f -print0)
    # README.txt's list: "<program>: <what>: <notice>", one a line.
    while IFS= read -r line; do
        grep -qxF "$line" "$one/licences/README.txt" || fail "licences/README.txt lacks the line of $(basename "$single"): $line"
    done < <(grep -E '^folionix(\.exe)?: ' "$single/licences/README.txt")
done
extra=$(cd "$one/licences" && find . -type f ! -name README.txt | while read -r name; do
    [ -f "$linux_folder/licences/$name" ] || [ -f "$windows_folder/licences/$name" ] || echo "$name"; done)
[ -z "$extra" ] || fail "licences/ has files neither package has: $extra"
# source/: Folionix's own source, the commit's tree; the same in every package and the source zip.
own=$one/source/folionix-$version.zip
[ -s "$one/source/README.txt" ] || fail "source/README.txt, which says where Qt's source is, is missing"
grep -qF "folionix-$version-source.zip" "$one/source/README.txt" 2>/dev/null ||
    fail "source/README.txt does not name folionix-$version-source.zip, which holds Qt's source"
for single in "$linux_folder" "$windows_folder"; do
    cmp -s "$own" "$single/source/folionix-$version.zip" || fail "source/folionix-$version.zip differs from the one in $(basename "$single")"
done
root=$(cd "$(dirname "$0")/.." && pwd)
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    tree=$(git -C "$root" ls-tree -r --name-only HEAD | sort)
    held=$(unzip -Z1 "$own" | sed -n "s|^folionix-$version/||p" | grep -v -e '/$' -e '^$' | sort)
    [ "$tree" = "$held" ] ||
        fail "source/folionix-$version.zip is not the commit's tree: $(diff <(echo "$tree") <(echo "$held") | head -n 5 | tr '\n' ' ')"
fi
mkdir "$work/source"
unzip -q "$source_zip" -d "$work/source" || fail "unzip cannot unpack $source_zip"
given=$work/source/folionix-$version-source
cmp -s "$own" "$given/folionix-$version.zip" || fail "the source zip's folionix-$version.zip is not the one in the packages"
grep -qF "FOLIONIX_QT_SOURCE=" "$given/README.txt" 2>/dev/null || fail "the source zip's README.txt does not say how to build from it"
dsc=$(ls "$given"/qt6-base/qt6-base_*.dsc 2>/dev/null | head -n 1)
if [ -z "$dsc" ]; then
    fail "the source zip has no qt6-base/*.dsc: $(cd "$work/source" && find . | tr '\n' ' ')"
else
    # Every file the .dsc names, whole: the checksums it lists.
    listed=$(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF == 3 { print $1 "  " $3 }' "$dsc")
    [ "$(grep -c . <<<"$listed")" -ge 2 ] || fail "$(basename "$dsc") lists no files"
    (cd "$(dirname "$dsc")" && sha256sum --quiet -c - <<<"$listed") >"$work/sums" 2>&1 ||
        fail "the Qt source files do not match their .dsc: $(cat "$work/sums")"
fi
[ $status -eq 0 ] && echo "ok: $(basename "$all") holds one folder with both programs, their files and the notices of both"
exit $status
