#!/usr/bin/env bash
# A screen reader's view, through the real AT-SPI bus: the launcher and the editor under Xvfb +
# openbox, their accessible trees walked (roles and names), a manuscript button and the link
# pressed through AT-SPI, with a recording opener proving the hand-over.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
launcher=/usr/libexec/at-spi-bus-launcher
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
[ -x "$launcher" ] && command -v dbus-run-session >/dev/null ||
    { echo "SKIP: no accessibility bus here (at-spi2-core and dbus are missing)"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "SKIP: no AT-SPI client here (python3-gi and gir1.2-atspi-2.0 are missing)"; exit 77; }
# A session bus of our own, so the accessibility bus is ours too.
[ -n "${FOLIONIX_OWN_BUS:-}" ] || FOLIONIX_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"

work=$(mktemp -d)
cleanup() {
    [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true
    [ -z "${bus:-}" ] || kill "$bus" 2>/dev/null || true
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT
cp "$1" "$work/folionix"
write_test_book "$work"

start_x || fail "no X server with a window manager (see above)"
"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
(cd "$work" && PATH="$work/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./folionix >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window '^E2E Tales$') || fail "waited ${E2E_DEADLINE}s for the launcher"

/usr/bin/python3 "$here/atspi_walk.py" launcher "E2E Tales" || fail "the launcher's accessible tree (above)"
# A pressed button clicks a moment later (as it shows being pressed): wait for both.
handed_over() { [ "$(sort "$work/opened.log" 2>/dev/null | tr '\n' '|')" = "$work/Fog Bell.rtf|mailto:author@example.org|" ]; }
wait_until "$E2E_DEADLINE" handed_over ||
    fail "waited for the presses to hand over the document and the address; handed over: $(cat "$work/opened.log" 2>/dev/null)"

xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+alt+w
/usr/bin/python3 "$here/atspi_walk.py" editor || fail "the editor's accessible tree (above)"
echo "PASS: the launcher and the editor through AT-SPI"
