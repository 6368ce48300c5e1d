#!/usr/bin/env bash
# The Info box on a laptop's screen (1366 x 768) with an Info text of 40 paragraphs, far taller
# than the screen: the box stays on the screen, scrolls to the last paragraph, and Esc closes it.
#   info_long.sh <folionix> [screenshot.png]   (the screenshot shows the box scrolled to its end)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT

cp "$1" "$work/folionix"
write_test_book "$work"
# 40 paragraphs of about 200 characters, a blank line between them, as the editor stores them.
text=
for i in $(seq 1 40); do
    [ "$i" = 1 ] || text+='\r\n\r\n'
    text+="Paragraph $i. The keeper climbed the stairs at dusk and lit the lamp, as every evening; "
    text+="the fog came in from the sea and the bell rang on the rocks until the morning came."
done
printf 'InfoButtonText="%s"\n' "$text" >>"$work/folionix.INI"

E2E_SCREEN=1366x768x24 start_x || fail "no X server with a window manager (see above)"
(cd "$work" && PATH="$work/bin:$PATH" exec ./folionix >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window '^E2E Tales$') || fail "waited ${E2E_DEADLINE}s for a window 'E2E Tales'"
wait_until "$E2E_DEADLINE" is_active "$wid" || fail "waited for the launcher to be active; saw $WAIT_SAW"

# The Info button comes second in the tab order, after the first manuscript's.
xdotool key Tab space
box=$(find_window '^Information$') || fail "waited for the box 'Information'; windows: $(visible_windows)"
wait_until "$E2E_DEADLINE" xprop -id "$box" _NET_FRAME_EXTENTS ||
    fail "waited for the box's frame extents; saw: $WAIT_SAW"

# On the screen, frame included, and as high as the screen but a few lines: it scrolls.
within_screen() {
    local geometry w h x y
    geometry=$(outer_geometry "$1")
    echo "$geometry"
    IFS='x+' read -r w h x y <<<"$geometry"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1366 ] && [ $((y + h)) -le 768 ] &&
        [ "$h" -ge 600 ]
}
wait_until "$E2E_DEADLINE" within_screen "$box" ||
    fail "waited for the box within 1366x768 and at least 600 px high; saw $WAIT_SAW"

# The box as painted once it has settled (two captures alike), then Page Down until the text
# stops moving: its end is then in view, and the box must have shown something else before.
box_image() { xwd -id "$box" -silent | md5sum | cut -d' ' -f1; }
settled() {
    local first second
    first=$(box_image)
    second=$(box_image)
    echo "$second"
    [ "$first" = "$second" ]
}
wait_until "$E2E_DEADLINE" settled || fail "waited for the box to stop changing; saw $WAIT_SAW"
start=$WAIT_SAW
scrolled_to_end() {
    local before after
    before=$(box_image)
    xdotool key Next
    after=$(box_image)
    echo "before $before after $after"
    [ "$before" = "$after" ] && [ "$(box_image)" = "$after" ]
}
wait_until "$E2E_DEADLINE" scrolled_to_end || fail "waited for Page Down to reach the text's end; saw $WAIT_SAW"
[ "$(box_image)" != "$start" ] || fail "Page Down did not move the text: the box shows what it showed at first"
[ -z "${2:-}" ] || screenshot "$2"

xdotool key Escape
wait_until "$E2E_DEADLINE" sh -c "! xdotool search --onlyvisible --name '^Information\$'" ||
    fail "waited for Esc to close the box; windows: $(visible_windows)"
echo "PASS: the Info box stays on the 1366x768 screen, scrolls to its end and closes with Esc"
