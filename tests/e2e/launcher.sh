#!/usr/bin/env bash
# The real launcher under Xvfb + openbox: framed size, background colour, label colour, and what
# a click on a manuscript button and on the link hands to the desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT
pixel_is() {
    local pixel
    pixel=$(screen_pixel "$1" "$2")
    echo "$pixel"
    [ "$pixel" = "$3" ]
}

area_has_colour() {
    local colours
    colours=$(xwd -root -silent | convert xwd:- -crop "$1" -format %c histogram:info:- | awk '{print $3}' | tr '\n' ' ')
    echo "$colours"
    case "${colours^^}" in *"$2"*) ;; *) return 1 ;; esac
}

cp "$1" "$work/folionix"
write_test_book "$work"
printf 'FormColor=$00402010\nFontColor=clYellow\n' >>"$work/folionix.INI"
touch "$work/Four.pdf"

start_x || fail "no X server with a window manager (see above)"
(cd "$work" && PATH="$work/bin:$PATH" exec ./folionix >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window '^E2E Tales$') || fail "waited ${E2E_DEADLINE}s for a window 'E2E Tales'"
wait_until "$E2E_DEADLINE" xprop -id "$wid" _NET_FRAME_EXTENTS ||
    fail "waited for the window manager's frame extents; saw: $WAIT_SAW"

# Framed 386 x 210 for three buttons, centred on the 1280 x 1024 screen with that height. The
# window settles once the window manager has told it the frame size.
wait_until "$E2E_DEADLINE" geometry_is "$wid" 386x210+447+407 ||
    fail "waited for outer geometry 386x210+447+407; saw $WAIT_SAW"

eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{print "cx="$4} /Absolute upper-left Y/{print "cy="$4}')"
# Painted once the window has drawn itself: wait for the colours, not for a time.
wait_until "$E2E_DEADLINE" pixel_is $((cx + 10)) $((cy + 10)) "#102040" ||
    fail "waited for the background #102040 at the window's corner; saw $WAIT_SAW"
# The window icon comes just after the first frame, at the sizes Qt gives the window manager.
icon_sizes() {
    local sizes
    sizes=$(xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]* x [0-9]*\)).*/\1/p' | tr '\n' ',')
    echo "${sizes:-none}"
    [ "$sizes" = "16 x 16,32 x 32,64 x 64,128 x 128," ]
}
wait_until "$E2E_DEADLINE" icon_sizes "$wid" ||
    fail "waited for the window icon at 16, 32, 64 and 128 px; saw: $WAIT_SAW"
# On this dark window the link line is drawn in white.
wait_until "$E2E_DEADLINE" area_has_colour "281x13+$((cx + 8))+$((cy + 144))" "#FFFFFF" ||
    fail "waited for white in the link line; its colours: $WAIT_SAW"

xdotool mousemove --window "$wid" 189 72 click 1
wait_until "$E2E_DEADLINE" grep -q 'Fog' "$work/opened.log" ||
    fail "waited for button 2 to hand its document to the desktop; the log holds: $(cat "$work/opened.log" 2>/dev/null)"
xdotool mousemove --window "$wid" 148 150 click 1
wait_until "$E2E_DEADLINE" grep -q '^mailto:' "$work/opened.log" ||
    fail "waited for the link to hand an address to the desktop; the log holds: $(cat "$work/opened.log")"
expected="$work/Fog Bell.rtf
mailto:author@example.org"
[ "$(cat "$work/opened.log")" = "$expected" ] || fail "desktop was handed: $(cat "$work/opened.log")"

# The author's editor: Ctrl+Alt+W, type, Alt+A. The file is written and the launcher changes at
# once: new caption, a fourth button, the height for four buttons, the same top-left corner.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+alt+w
editor=$(find_window '^Custom Settings$') || fail "waited ${E2E_DEADLINE}s for Ctrl+Alt+W to open 'Custom Settings'"
wait_until "$E2E_DEADLINE" geometry_is "$editor" 485x676+397+174 ||
    fail "waited for the editor's outer geometry 485x676+397+174; saw $WAIT_SAW"
# Keys go to the active window: type only once the editor is it.
wait_until "$E2E_DEADLINE" is_active "$editor" || fail "waited for the editor ($editor) to be active; saw $WAIT_SAW"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 2 "New Title"
for _ in $(seq 10); do xdotool key Tab; done
xdotool type --delay 2 "Four.pdf"
xdotool key Escape
xdotool key --clearmodifiers alt+a
wait_until "$E2E_DEADLINE" sh -c "! xdotool search --onlyvisible --name '^Custom Settings\$'" ||
    fail "waited for Alt+A to close the editor; the file holds: $(cat "$work/folionix.INI")"
grep -qx 'FormCaption=New Title' "$work/folionix.INI" || fail "caption not saved: $(cat "$work/folionix.INI")"
grep -qx 'Manuscript4=Four.pdf' "$work/folionix.INI" || fail "fourth manuscript not saved"
grep -qx 'FormColor=$00402010' "$work/folionix.INI" || fail "colour not kept"
[ "$(grep -c '=' "$work/folionix.INI")" = 24 ] || fail "not 24 keys: $(cat "$work/folionix.INI")"
wait_until "$E2E_DEADLINE" sh -c "xdotool search --onlyvisible --name '^New Title\$' >/dev/null" ||
    fail "waited for the launcher's caption 'New Title'"
wait_until "$E2E_DEADLINE" geometry_is "$wid" 386x258+447+407 ||
    fail "waited for the launcher at 386x258+447+407 after saving; saw $WAIT_SAW"
echo "PASS: launcher and editor end to end"
