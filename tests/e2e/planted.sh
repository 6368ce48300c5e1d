#!/usr/bin/env bash
# The program loads no library from the folder it is started in: libraries it does load (by
# their sonames) are planted there, each leaving a mark in the start folder from its constructor,
# and the program, started from that folder, must show its window with no mark left.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
compiler=$(command -v cc || command -v gcc || true)
[ -n "$compiler" ] || { echo "SKIP: no C compiler to build the planted libraries"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$work/program" "$work/start"
cp "$1" "$work/program/folionix"
write_test_book "$work/program"

# One the X11 plugin loads when the program is already running, one the program needs to start.
for soname in libxkbcommon-x11.so.0 libxcb-shape.so.0 libQt6Widgets.so.6; do
    cat >"$work/planted.c" <<C
#include <stdio.h>
__attribute__((constructor)) static void planted(void)
{
    FILE *mark = fopen("planted-$soname", "w");
    if (mark)
        fclose(mark);
}
C
    "$compiler" -shared -fPIC -Wl,-soname,"$soname" -o "$work/start/$soname" "$work/planted.c" ||
        fail "could not build the planted $soname"
done

start_x || fail "no X server with a window manager (see above)"
(cd "$work/start" && exec "$work/program/folionix" >"$work/app.log" 2>&1) &
app=$!
shown_or_ended() {
    if xdotool search --onlyvisible --name '^E2E Tales$' >/dev/null 2>&1; then
        echo "the window showed"
    elif ! kill -0 "$app" 2>/dev/null; then
        echo "the program ended"
    else
        echo "no window yet"
        return 1
    fi
}
wait_until "$E2E_DEADLINE" shown_or_ended ||
    fail "waited ${E2E_DEADLINE}s for the window 'E2E Tales' of the program started beside planted libraries"
[ "$WAIT_SAW" = "the window showed" ] ||
    fail "the program started beside planted libraries ended before showing its window; it said: $(cat "$work/app.log")"
marks=$(cd "$work/start" && ls planted-* 2>/dev/null || true)
[ -z "$marks" ] || fail "a planted library from the start folder was loaded: $marks"
echo "ok: the window showed and no planted library ran"
