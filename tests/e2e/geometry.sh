#!/usr/bin/env bash
# The windows under a real window manager (Xvfb + openbox):
# - the first geometry the window manager sees is the final one, over 20 starts;
# - a maximise request, from the window manager's button or a double click on the title bar,
#   is undone at once, with size and limits exact, however often it comes;
# - message boxes stand centred on the screen by their frame;
# - an empty caption is an empty title, and a 16 MiB caption does not stop the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools && command -v wmctrl >/dev/null || { echo "SKIP: Xvfb, openbox, xdotool, wmctrl or ImageMagick missing"; exit 77; }

work=$(mktemp -d)
cleanup() { stop_app; stop_x; rm -rf "$work"; }
trap cleanup EXIT
cp "$1" "$work/folionix"
touch "$work/One.pdf" "$work/Two.pdf" "$work/Three.pdf"
write_settings() { # caption, then the lines after it
    printf '[UserFormSettings]\nFormCaption=%s\n' "$1" >"$work/folionix.INI"
    shift
    printf '%s\n' "$@" >>"$work/folionix.INI"
}
start_app() {
    (cd "$work" && exec ./folionix >"$work/app.log" 2>&1) &
    app=$!
}
stop_app() {
    [ -n "${app:-}" ] || return 0
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=
}
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                             /  Width:/{w=$2} /  Height:/{h=$2} END {print w "x" h "+" x "+" y}'
}
normal_hints() { xprop -id "$1" WM_NORMAL_HINTS | grep -E 'minimum size|maximum size' | tr -s ' ' | tr '\n' ' '; }
not_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    echo "$state"
    case "$state" in *MAXIMIZED*) return 1 ;; esac
}

start_x || fail "no X server with a window manager (see above)"
three=(Manuscript1=One.pdf Manuscript2=Two.pdf Manuscript3=Three.pdf)

# The first mapping: every sample of the client area, from the moment it can be seen, is the
# final one (a window that appears without its frame and then jumps shows two).
write_settings "Geometry Tales" "${three[@]}"
for run in $(seq 20); do
    start_app
    deadline=$((SECONDS + E2E_DEADLINE))
    until wid=$(xdotool search --onlyvisible --name '^Geometry Tales$' 2>/dev/null | head -n 1) && [ -n "$wid" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "start $run: waited ${E2E_DEADLINE}s for the launcher"
    done
    samples=()
    for _ in $(seq 40); do samples+=("$(client_geometry "$wid")"); done
    wait_until "$E2E_DEADLINE" geometry_is "$wid" 386x210+447+407 ||
        fail "start $run: waited for outer geometry 386x210+447+407; saw $WAIT_SAW"
    final=$(client_geometry "$wid")
    for sample in "${samples[@]}"; do
        [ "$sample" = "$final" ] || fail "start $run: the client area was $sample before it settled at $final (samples: ${samples[*]})"
    done
    [ "$run" = 20 ] || stop_app
done
echo "20 starts: the first geometry was the final one"

# Maximising, five times each way: undone, the size and the limits exact every time.
hints=$(normal_hints "$wid")
title_x=$((447 + 100))
title_y=$((407 + 8))
for attempt in $(seq 5); do
    for how in request double-click; do
        if [ "$how" = request ]; then
            wmctrl -i -r "$wid" -b add,maximized_vert,maximized_horz
        else
            xdotool mousemove "$title_x" "$title_y" click --repeat 2 --delay 80 1
        fi
        wait_until "$E2E_DEADLINE" not_maximised "$wid" || fail "$how $attempt: the launcher stayed maximised: $WAIT_SAW"
        wait_until "$E2E_DEADLINE" geometry_is "$wid" 386x210+447+407 ||
            fail "$how $attempt: waited for the launcher back at 386x210+447+407; saw $WAIT_SAW"
        [ "$(normal_hints "$wid")" = "$hints" ] || fail "$how $attempt: limits changed from '$hints' to '$(normal_hints "$wid")'"
    done
done
echo "maximising the launcher: undone ten times, nothing crept"

# The editor too: back at its size with its title bar on the screen.
xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+alt+w
editor=$(find_window '^Custom Settings$') || fail "waited for Ctrl+Alt+W to open the editor"
wait_until "$E2E_DEADLINE" geometry_is "$editor" 485x676+397+174 ||
    fail "waited for the editor at 485x676+397+174; saw $WAIT_SAW"
wmctrl -i -r "$editor" -b add,maximized_vert,maximized_horz
wait_until "$E2E_DEADLINE" not_maximised "$editor" || fail "the editor stayed maximised: $WAIT_SAW"
wait_until "$E2E_DEADLINE" geometry_is "$editor" 485x676+397+174 ||
    fail "waited for the editor back at 485x676+397+174; saw $WAIT_SAW"
echo "maximising the editor: undone"
stop_app

# At a desktop scale of 2 the launcher is twice as large as at 1, frame included: exactly as wide;
# as tall to the device pixel the frame allows (openbox's is 25 device pixels high, an odd number,
# and the client area is whole logical pixels).
write_settings "Scaled Tales" "${three[@]}"
(cd "$work" && QT_SCALE_FACTOR=2 exec ./folionix >"$work/app.log" 2>&1) &
app=$!
scaled=$(find_window '^Scaled Tales$') || fail "waited for the launcher at scale 2"
twice() {
    local g w h x y
    g=$(outer_geometry "$1")
    echo "$g"
    IFS='x+' read -r w h x y <<<"$g"
    # Openbox's frame is an odd number of device pixels high, so the client, whole logical pixels,
    # leaves the height one device pixel short of twice, never over it.
    [ "$w" = 772 ] && [ "$h" -ge 419 ] && [ "$h" -le 420 ]
}
wait_until "$E2E_DEADLINE" twice "$scaled" || fail "at scale 2 the launcher is not 772 x 420 (twice 386 x 210): $WAIT_SAW"
stop_app
echo "scale 2: twice the size"

# A message box at start-up, before the launcher: centred on the 1280 x 1024 screen by its frame.
# The caption is empty, and the title bar then shows nothing at all.
write_settings "" "Manuscript1="
start_app
box=$(find_window '^Information$') || fail "waited for the box 'No manuscript names have been assigned.'"
centred() {
    local g w h x y
    g=$(outer_geometry "$1")
    echo "$g"
    IFS='x+' read -r w h x y <<<"$g"
    [ $(((2 * x + w - 1280) / 2)) -ge -1 ] && [ $(((2 * x + w - 1280) / 2)) -le 1 ] &&
        [ $(((2 * y + h - 1024) / 2)) -ge -1 ] && [ $(((2 * y + h - 1024) / 2)) -le 1 ]
}
wait_until "$E2E_DEADLINE" centred "$box" || fail "the message box is not centred on the screen: $WAIT_SAW"
xdotool windowactivate --sync "$box" key Return
launcher=$(timeout "$E2E_DEADLINE" xdotool search --sync --onlyvisible --class folionix 2>/dev/null | head -n 1) ||
    fail "waited for the launcher after the box"
title=$(xprop -id "$launcher" _NET_WM_NAME)
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "​"' ] || fail "an empty caption gave the title $title"
stop_app
echo "message box centred; empty caption, empty title"

# A caption of 16 MiB: the launcher shows its start; the window system is not sent it whole.
printf '[UserFormSettings]\nFormCaption=' >"$work/folionix.INI"
head -c $((16 << 20)) /dev/zero | tr '\0' T >>"$work/folionix.INI"
printf '\n%s\n' "${three[@]}" >>"$work/folionix.INI"
start_app
find_window '^TTTT' >/dev/null || fail "waited for the launcher with a 16 MiB caption"
echo "PASS: geometry, maximising, message boxes and titles under a window manager"
