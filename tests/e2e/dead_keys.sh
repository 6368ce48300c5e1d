#!/usr/bin/env bash
# Dead keys compose in the program's fields, as on a German or French keyboard: ´ then e types
# "é" into the editor's caption field, and Alt+A saves it. Qt does that in its compose input
# context, a plugin the one-file program must carry inside it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT
cp "$1" "$work/folionix"
write_test_book "$work"

start_x || fail "no X server with a window manager (see above)"
# A layout with a dead acute of its own (US international, on the apostrophe key), set before
# the program starts: otherwise xdotool maps a spare key to it for the one press and maps it
# back, and a program that reads the changed map late sees a key that means nothing.
setxkbmap -layout us -variant intl || fail "setxkbmap could not set the US international layout"
(cd "$work" && exec ./folionix >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window '^E2E Tales$') || fail "waited ${E2E_DEADLINE}s for a window 'E2E Tales'"
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+alt+w
editor=$(find_window '^Custom Settings$') || fail "waited ${E2E_DEADLINE}s for Ctrl+Alt+W to open 'Custom Settings'"
wait_until "$E2E_DEADLINE" is_active "$editor" || fail "waited for the editor ($editor) to be active; saw $WAIT_SAW"
xdotool key --clearmodifiers ctrl+a
xdotool key dead_acute e
xdotool key --clearmodifiers alt+a
wait_until "$E2E_DEADLINE" sh -c "! xdotool search --onlyvisible --name '^Custom Settings\$'" ||
    fail "waited for Alt+A to close the editor"
saved=$(sed -n 's/^FormCaption=//p' "$work/folionix.INI")
[ "$saved" = "é" ] || fail "´ then e typed '$saved' (bytes: $(printf '%s' "$saved" | od -An -tx1)), not 'é'"
echo "PASS: dead keys compose: ´ then e typed é"
