#!/usr/bin/env bash
# The portable folder's menu entry: added with absolute paths that survive spaces, quotes, dollars
# and percent signs, valid by desktop-file-validate, and removed again.
#   menu_entry.sh <install-menu-entry>
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book="$work/My \"Books\" \$HOME 100%/Tales"
mkdir -p "$book"
cp "$1" "$book/install-menu-entry"
touch "$book/folionix" "$book/folionix.png"
chmod +x "$book/folionix"
printf '[UserFormSettings]\nFormCaption=Tales from the Lighthouse\n' >"$book/folionix.INI"
export XDG_DATA_HOME="$work/data"
"$book/install-menu-entry" >/dev/null
entries=("$work"/data/applications/folionix-*.desktop)
[ ${#entries[@]} = 1 ] && [ -f "${entries[0]}" ] || { echo "FAIL: no entry written"; exit 1; }
entry=${entries[0]}
desktop-file-validate "$entry" || { echo "FAIL: desktop-file-validate refused:"; cat "$entry"; exit 1; }
grep -qx 'Name=Tales from the Lighthouse' "$entry" || { echo "FAIL: name: $(grep ^Name= "$entry")"; exit 1; }
grep -qxF "Icon=$book/folionix.png" "$entry" || { echo "FAIL: icon: $(grep ^Icon= "$entry")"; exit 1; }
# Exec, undone as a desktop reads it (string escapes, then the quoting), names the program.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=$(printf '%s' "$exec_line" | sed -e 's/%%/%/g' -e 's/\\\\/\\/g' -e 's/^"//' -e 's/"$//' -e 's/\\\(.\)/\1/g')
[ "$program" = "$book/folionix" ] || { echo "FAIL: Exec=$exec_line reads back as $program"; exit 1; }
"$book/install-menu-entry" --remove >/dev/null
[ ! -e "$entry" ] || { echo "FAIL: the entry is still there after --remove"; exit 1; }
echo "PASS: menu entry added, valid, removed"
