#!/usr/bin/env bash
# The one-file program on a desktop without the xcb utility libraries (a minimal install may lack
# any of them): with each of their shared libraries made unloadable (/dev/null mounted over it,
# in a mount namespace of this test's own), the program still starts and shows its window.
#   minimal_desktop.sh <the one-file program>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: hiding a system library needs root (a mount namespace of its own)"; exit 77; }
command -v unshare >/dev/null || { echo "SKIP: no unshare (util-linux)"; exit 77; }
unshare -m true 2>/dev/null || { echo "SKIP: this system allows no mount namespace here"; exit 77; }
readelf -d "$1" | grep -q 'NEEDED.*libQt6' &&
    { echo "SKIP: $1 loads Qt as shared libraries; this checks the one-file program"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT
cp "$1" "$work/folionix"
write_test_book "$work"

# Every copy of them the loader could find.
hidden=()
for soname in libxcb-icccm.so.4 libxcb-image.so.0 libxcb-keysyms.so.1 libxcb-render-util.so.0 \
    libxcb-randr.so.0 libxcb-render.so.0 libxcb-shape.so.0 libxcb-shm.so.0 libxcb-sync.so.1 \
    libxcb-xfixes.so.0 libX11-xcb.so.1 libxcb-util.so.1; do
    while IFS= read -r path; do hidden+=("$path"); done < <(ldconfig -p | awk -v s="$soname" '$1 == s { print $NF }')
done
[ ${#hidden[@]} -gt 0 ] || { echo "SKIP: none of the xcb utility libraries is installed here, so nothing to hide"; exit 77; }

start_x || fail "no X server with a window manager (see above)"
# The mounts live as long as the program: unshare runs the shell that mounts, then becomes it.
(cd "$work" && exec unshare -m sh -c 'for f; do mount --bind /dev/null "$f" || exit 3; done; exec ./folionix' hide \
    "${hidden[@]}" >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window '^E2E Tales$') ||
    fail "waited ${E2E_DEADLINE}s for a window 'E2E Tales' with ${#hidden[@]} libraries hidden ($(basename -a "${hidden[@]}" | tr '\n' ' ')); the program said: $(cat "$work/app.log")"
echo "ok: the window opened with $(basename -a "${hidden[@]}" | sort -u | tr '\n' ' ')hidden"
