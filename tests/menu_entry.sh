#!/usr/bin/env bash
# The portable folder's menu entry: named after the launcher's caption as the launcher reads it,
# valid by desktop-file-validate, loaded and started by GLib from folders whose paths have
# spaces, quotes, dollars, backslashes and percent signs, and removed again.
#   menu_entry.sh <install-menu-entry> <folionix-caption>
set -euo pipefail
script=$1 reader=$2
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate missing (desktop-file-utils)"; exit 77; }
py=
for candidate in python3 /usr/bin/python3; do
    if "$candidate" -c 'import gi; gi.require_version("Gio", "2.0"); from gi.repository import Gio' 2>/dev/null; then
        py=$candidate
        break
    fi
done
[ -n "$py" ] || { echo "SKIP: no python3 with GLib's Gio (python3-gi)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
failed="$work/failed"
fail() { echo "FAIL: $*"; echo >>"$failed"; }

# What GLib makes of an entry, one field a line: name, Path and Icon; with "launch", it then
# starts it as a menu would.
cat >"$work/glib.py" <<'PY'
import sys, gi
gi.require_version("Gio", "2.0")
from gi.repository import Gio
try:
    info = Gio.DesktopAppInfo.new_from_filename(sys.argv[1])
except TypeError:  # PyGObject's word for NULL
    info = None
if info is None:
    sys.exit("g_desktop_app_info_new_from_filename() returned NULL")
icon = info.get_icon()
for field in (info.get_name(), info.get_string("Path"), icon.to_string() if icon else ""):
    print(field)
if sys.argv[2:] == ["launch"]:
    info.launch([], None)
PY

# A book's folder with the script, the reader and a launcher that notes where it was started.
make_book() {
    mkdir -p "$1"
    cp "$script" "$1/install-menu-entry"
    cp "$reader" "$1/folionix-caption"
    touch "$1/folionix.png"
    cat >"$1/folionix" <<'SH'
#!/bin/sh
printf '%s\n%s\n' "$0" "$(pwd -P)" >"$FOLIONIX_RAN.new" && mv "$FOLIONIX_RAN.new" "$FOLIONIX_RAN"
SH
    chmod +x "$1/folionix"
}
# Adds the book's entry and prints its file.
add_entry() {
    local out
    out=$("$1/install-menu-entry") || { fail "install-menu-entry in $1 failed"; return 1; }
    out=${out#Added }
    [ -f "$out" ] || { fail "no entry at $out"; return 1; }
    printf '%s' "$out"
}

book="$work/Ann's \"Books\" \$HOME 100% a\\b/Tales"
make_book "$book"

# The caption, as the launcher reads it (the settings file on stdin), and the menu's name.
#   caption <what> <name> [without-file | without-reader]
caption() {
    local what=$1 expected=$2 entry fields
    cat >"$book/folionix.INI"
    case ${3:-} in
    without-file) rm "$book/folionix.INI" ;;
    without-reader) mv "$book/folionix-caption" "$work/reader" ;;
    esac
    entry=$(add_entry "$book") || entry=
    [ "${3:-}" != without-reader ] || mv "$work/reader" "$book/folionix-caption"
    [ -n "$entry" ] || return 0
    desktop-file-validate "$entry" || { fail "$what: desktop-file-validate refused:"; cat "$entry"; return 0; }
    local line want="Name=${expected//\\/\\\\}"
    line=$(grep '^Name=' "$entry")
    [ "$line" = "$want" ] || fail "$what: expected the line $want, saw $line"
    fields=$("$py" "$work/glib.py" "$entry") || { fail "$what: GLib refused:"; cat "$entry"; return 0; }
    [ "$(sed -n 1p <<<"$fields")" = "$expected" ] || fail "$what: GLib's name: expected $expected, saw $(sed -n 1p <<<"$fields")"
}
utf16le() { printf '%b' "$1" | "$py" -c 'import sys; sys.stdout.buffer.write(("\ufeff" + sys.stdin.buffer.read().decode()).encode("utf-16-le"))'; }
long=$(printf 'x%.0s' {1..999})

{
    printf '[userformsettings]\n  formcaption  =  Tales  \n' | caption 'lower-case key with blanks' 'Tales'
    printf '[UserFormSettings]\nLabelCaption=Hello\n[Other]\nFormCaption=Wrong\n' | caption 'in another section only' 'Folionix'
    printf '[Other]\nFormCaption=Wrong\n[UserFormSettings]\nFormCaption=Right\n' | caption 'after another section' 'Right'
    printf '[UserFormSettings]\nFormCaption=First\nFormCaption=Second\n' | caption 'twice' 'First'
    utf16le '[UserFormSettings]\r\nFormCaption=Fog Bell — Ōkami\r\n' | caption 'UTF-16 LE with BOM' 'Fog Bell — Ōkami'
    printf '[UserFormSettings]\nFormCaption=Caf\xe9 \x93Noir\x94\n' | caption 'Windows-1252' 'Café “Noir”'
    printf '[UserFormSettings]\nFormCaption="\\"Tales\\" \\\\ more"\n' | caption 'quoted with escapes' '"Tales" \ more'
    printf '[UserFormSettings]\nFormCaption=\n' | caption 'empty' 'Folionix'
    printf '[UserFormSettings]\nFormCaption="  \\t "\n' | caption 'only blanks' 'Folionix'
    printf '[UserFormSettings]\nFormCaption="Tales\\r\\nfrom the\\nLighthouse"\n' | caption 'line breaks in quotes' 'Tales from the Lighthouse'
    printf '[UserFormSettings]\nFormCaption=%sx\n' "$long" | caption '1000 characters, whole' "${long}x"
    printf '[UserFormSettings]\nFormCaption=%sxy\n' "$long" | caption '1001 characters, cut' "${long}x…"
    printf '[UserFormSettings]\nFormCaption=%s😀\n' "$long" | caption 'cut before half a character' "${long}…"
    printf '' | caption 'no settings file' 'Folionix' without-file
    printf '[UserFormSettings]\nFormCaption=Tales\n' | caption 'no reader beside the script' 'Folionix' without-reader
}

# GLib starts the launcher in its folder, from a folder with a "%" and from one without.
plain="$work/Ann's \"Books\" \$HOME a\\b/Tales"
make_book "$plain"
export FOLIONIX_RAN="$work/ran"
for folder in "$book" "$plain"; do
    entry=$(add_entry "$folder") || continue
    desktop-file-validate "$entry" || { fail "desktop-file-validate refused the entry for $folder:"; cat "$entry"; continue; }
    rm -f "$FOLIONIX_RAN"
    fields=$("$py" "$work/glib.py" "$entry" launch) || { fail "GLib refused the entry for $folder:"; cat "$entry"; continue; }
    want=$(printf '%s\n%s' "$folder" "$folder/folionix.png")
    [ "$(sed 1d <<<"$fields")" = "$want" ] || fail "Path and Icon: expected"$'\n'"$want"$'\n'"saw"$'\n'"$(sed 1d <<<"$fields")"
    for _ in $(seq 200); do
        [ -e "$FOLIONIX_RAN" ] && break
        sleep 0.1
    done
    want=$(printf '%s\n%s' "$folder/folionix" "$(cd "$folder" && pwd -P)")
    if [ ! -e "$FOLIONIX_RAN" ]; then
        fail "GLib did not start $folder/folionix within 20 s"
    elif [ "$(cat "$FOLIONIX_RAN")" != "$want" ]; then
        fail "started: expected"$'\n'"$want"$'\n'"saw"$'\n'"$(cat "$FOLIONIX_RAN")"
    fi
done
entries=("$XDG_DATA_HOME"/applications/*.desktop)
[ ${#entries[@]} = 2 ] || fail "expected one entry for each of the two folders, saw ${entries[*]}"

# A folder a menu entry cannot name is refused, and no entry written.
for folder in "$work/two"$'\n'"lines" "$work/caf"$'\xe9'; do
    make_book "$folder"
    if "$folder/install-menu-entry" >/dev/null 2>&1; then
        fail "expected a refusal for $(printf '%q' "$folder"), saw success"
    fi
done
entries=("$XDG_DATA_HOME"/applications/*.desktop)
[ ${#entries[@]} = 2 ] || fail "expected still two entries, saw ${entries[*]}"

for folder in "$book" "$plain"; do
    "$folder/install-menu-entry" --remove >/dev/null
done
leftover=$(find "$XDG_DATA_HOME/applications" -type f)
[ -z "$leftover" ] || fail "expected no entries after --remove, saw $leftover"

[ ! -e "$failed" ] || exit 1
echo "PASS: menu entries named by the launcher's rules, valid, loaded and started by GLib, removed"
