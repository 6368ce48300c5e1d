#!/usr/bin/env bash
# The book packed for readers from the command line, with no display, as a Windows author's
# folder holds it (the Linux program without its x bit is what such a folder gives), beside the
# leftovers a folder collects: the zip lists the same in Python's zipfile, Info-ZIP's unzip and
# bsdtar (where installed); unpacked with unzip and bsdtar, the Linux program is runnable again
# and everything else is not; the same book packs to the same bytes; a zip aimed into the book
# is refused and writes nothing; and the unpacked program starts under Xvfb + openbox and shows
# the book's launcher.
#   pack_zip.sh <the built folionix> <the demo folder>
#   pack_zip.sh <the built folionix.exe> <the demo folder> <the Linux folionix>
#       packed by the Windows program under Wine (WINEPREFIX: a prefix made by scripts/lib.sh's
#       wine_prefix), from a folder whose Linux program has mode 0644, as Windows leaves it
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
packer=$1 demo=$2 program=${3:-$1}
command -v unzip >/dev/null || { echo "SKIP: unzip (Info-ZIP) is not installed"; exit 77; }
[ -f "$program" ] || { echo "SKIP: no Linux program at $program (the normal build in build/ makes it)"; exit 77; }
windows=
if [[ $packer == *.exe ]]; then
    windows=1
    command -v wine >/dev/null || { echo "SKIP: Wine is not installed"; exit 77; }
    [ -f "${WINEPREFIX:-}/system.reg" ] || { echo "SKIP: no Wine prefix (run it through ./scripts/test windows)"; exit 77; }
fi

work=$(mktemp -d)
cleanup() {
    [ -z "${app:-}" ] || { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; }
    [ -z "$windows" ] || wineserver -k 2>/dev/null || true
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT
book="$work/Bücher/Tales"
mkdir -p "$book/licences" "$book/.git" "$work/out" "$work/elsewhere"
cp "$program" "$book/folionix"
cp "$demo"/* "$book/"
if [ -n "$windows" ]; then
    cp "$packer" "$book/folionix.exe"
    chmod 0644 "$book/folionix"
else
    printf 'MZ not really a Windows program\n' >"$book/folionix.exe"
    chmod 0755 "$book/folionix.exe"
fi
printf 'notice\n' >"$book/licences/Qt.txt"
# What stays out: a save's lock and temporary, the systems' own files, git, an earlier zip.
for junk in folionix.INI.lock .folionix.INI.abcd1234.saving Thumbs.db desktop.ini .DS_Store \
    old.zip .git/config licences/Thumbs.db licences/.DS_Store; do
    printf 'junk\n' >"$book/$junk"
done
caption=$(sed -n 's/^FormCaption=//p' "$book/folionix.INI" | tr -d '\r')
zip="$work/out/$caption.zip"

pack() {
    if [ -n "$windows" ]; then
        (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY wine "$book/folionix.exe" --pack-for-readers "$(winepath -w "$1")" | tr -d '\r')
    else
        (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$book/folionix" --pack-for-readers "$1")
    fi
}
said=$(pack "$zip" 2>"$work/err") || fail "the pack was refused: $(cat "$work/err")"
wanted=$zip
[ -z "$windows" ] || wanted=$(winepath -w "$zip")
[ "$said" = "$wanted" ] || fail "the pack said '$said', not the zip's path $wanted"
[ -s "$zip" ] || fail "no zip at $zip"

expected="$caption/
$caption/FogBell.rtf
$caption/FolionixHelp.rtf
$caption/KeepersDaughter.pdf
$caption/LastLight.txt
$caption/folionix
$caption/folionix.INI
$caption/folionix.exe
$caption/licences/
$caption/licences/Qt.txt"
listed=$(unzip -Z1 "$zip")
[ "$listed" = "$expected" ] || fail "unzip lists (wanted the list below):
$listed
---
$expected"
listed=$(python3 - "$zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    bad = z.testzip()
    if bad:
        sys.exit("python's zipfile finds %s damaged" % bad)
    for info in z.infolist():
        assert info.flag_bits & 0x800, info.filename + " lacks the UTF-8 flag"
        assert info.date_time == (1980, 1, 1, 0, 0, 0), info.filename + " has another time"
        assert info.extra == b"", info.filename + " has extra fields"
        print(info.filename)
PY
) || fail "python's zipfile: $listed"
[ "$listed" = "$expected" ] || fail "python's zipfile lists: $listed"
python3 -m zipfile -l "$zip" >/dev/null || fail "python3 -m zipfile -l cannot list $zip"
unzip -tq "$zip" >/dev/null || fail "unzip -t finds errors in $zip: $(unzip -t "$zip" 2>&1 | tail -n 3)"

# Unpacked as a reader on Linux unpacks: the program runnable, the rest not, every byte the same.
mode_of() { stat -c %a "$1"; }
check_unpacked() {
    local folder=$1/$caption tool=$2 name
    [ "$(mode_of "$folder/folionix")" = 755 ] || fail "$tool: folionix unpacked with mode $(mode_of "$folder/folionix"), not 755"
    for name in folionix.exe folionix.INI FogBell.rtf licences/Qt.txt; do
        [ "$(mode_of "$folder/$name")" = 644 ] || fail "$tool: $name unpacked with mode $(mode_of "$folder/$name"), not 644"
    done
    for name in folionix folionix.exe folionix.INI FogBell.rtf KeepersDaughter.pdf LastLight.txt FolionixHelp.rtf; do
        cmp -s "$book/$name" "$folder/$name" || fail "$tool: $name unpacked differs from the book's"
    done
}
mkdir "$work/unzip"
(umask 022 && unzip -q "$zip" -d "$work/unzip") || fail "unzip could not unpack $zip"
check_unpacked "$work/unzip" unzip
if command -v bsdtar >/dev/null; then
    listed=$(bsdtar -tf "$zip") || fail "bsdtar cannot list $zip"
    [ "$listed" = "$expected" ] || fail "bsdtar lists: $listed"
    mkdir "$work/bsdtar"
    (umask 022 && bsdtar -xf "$zip" -C "$work/bsdtar") || fail "bsdtar could not unpack $zip"
    check_unpacked "$work/bsdtar" bsdtar
else
    echo "bsdtar is not installed: its listing and unpacking are not checked"
fi

# The same book, its files touched since, packs to the same bytes.
touch "$book"/*
pack "$work/out/again.zip" >/dev/null 2>"$work/err" || fail "the second pack was refused: $(cat "$work/err")"
cmp -s "$zip" "$work/out/again.zip" || fail "the same book packed twice gave different bytes"

# Aimed into the book's folder: refused with the reason, and nothing written there or anywhere.
snapshot() { find "$work" ! -name err ! -name out.txt | sort; }
before=$(snapshot)
if pack "$book/Tales.zip" >"$work/out.txt" 2>"$work/err"; then
    fail "a zip aimed into the book's folder was written"
fi
grep -q "it would pack itself" "$work/err" || fail "the refusal said: $(cat "$work/err")"
[ "$(snapshot)" = "$before" ] || fail "a refused pack left files behind: $(diff <(echo "$before") <(snapshot))"

# The unpacked program starts and shows the book.
if ! have_x_tools; then
    echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing: the unpacked program is not started"
    exit 77
fi
start_x || fail "no X server"
(cd "$work/elsewhere" && exec "$work/unzip/$caption/folionix" >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window "^$caption\$") || true
[ -n "$wid" ] || fail "waited ${E2E_DEADLINE}s for the unpacked launcher '$caption'; saw: $(visible_windows)"
echo "PASS: $(basename "$zip") ($(stat -c %s "$zip") bytes) lists, unpacks and starts"
