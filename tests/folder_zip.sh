#!/usr/bin/env bash
# folionix-zip, which packs the packages: one folder made twice, in another order, at other times
# and under another umask, packs to the same bytes; a runnable file stays runnable once unpacked
# and the rest does not become so; a symbolic link is refused and no zip is left behind.
#   folder_zip.sh <folionix-zip>
set -uo pipefail
tool=$1
command -v unzip >/dev/null || { echo "SKIP: no unzip to read the zips back"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# The same folder, its files written in the opposite order, an hour apart, with other modes.
make_book() {
    local book="$1/Ólöf's Buch" mask=$2 order=$3 name
    mkdir -p "$book/licences/common-licenses"
    (
        umask "$mask"
        for name in $order; do
            case $name in
                folionix) printf '#!/bin/sh\necho started\n' >"$book/folionix"; chmod u+x "$book/folionix" ;;
                *) echo "text of $name" >"$book/$name" ;;
            esac
        done
    )
    find "$book" -exec touch -d "$4" {} +
}
make_book "$work/a" 022 "folionix.INI licences/common-licenses/GPL-2 Zebra.pdf folionix" "2020-01-01 10:00"
make_book "$work/b" 077 "folionix Zebra.pdf licences/common-licenses/GPL-2 folionix.INI" "2024-06-01 11:00"
"$tool" "$work/a.zip" "$work/a/Ólöf's Buch" || fail "packing the first folder failed"
"$tool" "$work/b.zip" "$work/b/Ólöf's Buch" || fail "packing the second folder failed"
cmp -s "$work/a.zip" "$work/b.zip" ||
    fail "one folder packed twice gives different bytes: $(cmp "$work/a.zip" "$work/b.zip")"

# Entries in the order of their names' bytes, whatever the file system lists first.
order=$(unzip -Z1 "$work/a.zip" | tr '\n' '|')
expected="Ólöf's Buch/|Ólöf's Buch/Zebra.pdf|Ólöf's Buch/folionix|Ólöf's Buch/folionix.INI|Ólöf's Buch/licences/|Ólöf's Buch/licences/common-licenses/|Ólöf's Buch/licences/common-licenses/GPL-2|"
[ "$order" = "$expected" ] || fail "the entries are in the order $order, not $expected"

mkdir "$work/out"
(cd "$work/out" && unzip -q "$work/a.zip") || fail "unzip cannot read the zip"
listing=$(cd "$work/out" && find . -type f | sort | tr '\n' ' ')
expected="./Ólöf's Buch/Zebra.pdf ./Ólöf's Buch/folionix ./Ólöf's Buch/folionix.INI ./Ólöf's Buch/licences/common-licenses/GPL-2 "
[ "$listing" = "$expected" ] || fail "the zip holds $listing, not $expected"
[ -x "$work/out/Ólöf's Buch/folionix" ] || fail "the program is not runnable once unpacked"
[ "$("$work/out/Ólöf's Buch/folionix")" = started ] || fail "the unpacked program does not start"
[ ! -x "$work/out/Ólöf's Buch/Zebra.pdf" ] || fail "a document became runnable"

# A link in the folder (a crafted folder could point it anywhere) is refused, nothing written.
ln -s /etc/passwd "$work/a/Ólöf's Buch/passwd"
if message=$("$tool" "$work/c.zip" "$work/a/Ólöf's Buch" 2>&1); then
    fail "a folder with a symbolic link was packed"
else
    [[ $message == *"passwd is a symbolic link"* ]] || fail "the refusal does not say why: $message"
fi
leftovers=$(find "$work" -maxdepth 1 -name 'c.zip*')
[ -z "$leftovers" ] || fail "a refused pack left $leftovers"
[ $status -ne 0 ] || echo "ok: same bytes twice, modes kept, a link refused"
exit $status
