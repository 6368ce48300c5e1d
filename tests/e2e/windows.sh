#!/usr/bin/env bash
# folionix.exe under Wine on Xvfb + openbox, started from another folder as a reader would: the
# demo launcher at its outer size, centred; a manuscript click reaches the program registered
# for the document's type with the document's full path; Ctrl+Alt+W opens the editor; Alt+A
# writes all 24 keys beside the .exe and the launcher follows at once.
#   windows.sh <folionix.exe>     (WINEPREFIX: a prefix made by scripts/lib.sh's wine_prefix)
# FOLIONIX_SCREENS=<folder> keeps screenshots of both windows there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools && command -v wine >/dev/null || { echo "SKIP: Wine, Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
[ -f "${WINEPREFIX:-}/system.reg" ] || { echo "SKIP: no Wine prefix (run it through ./scripts/test windows)"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; wineserver -k 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT
ship=$work/ship
mkdir -p "$ship" "$work/elsewhere"
cp "$1" "$ship/folionix.exe"
cp "$here/../../demo/"* "$ship/"
caption=$(sed -n 's/^FormCaption=//p' "$ship/folionix.INI" | tr -d '\r')

start_x || fail "no X server with a window manager (see above)"
# Windows draws its own frames; Wine does the same when the window manager does not decorate.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
# A recording "program" registered for PDF documents: it writes down what the shell hands it.
# (Wine's HKEY_CLASSES_ROOT is the machine's classes; a user's own are not merged in.)
log_windows=$(winepath -w "$work/opened.log" 2>/dev/null)
wine reg add 'HKCR\.pdf' /ve /d FolionixRecorder.Document /f >/dev/null 2>&1
wine reg add 'HKCR\FolionixRecorder.Document\shell\open\command' /ve \
    /d "C:\\windows\\system32\\cmd.exe /c echo %1>>\"$log_windows\"" /f >/dev/null 2>&1

(cd "$work/elsewhere" && WINEQT_FORCE_STDERR_LOGGING=1 exec wine "$ship/folionix.exe" >"$work/app.log" 2>&1) &
app=$!
wid=$(find_window "^${caption}\$") || fail "waited ${E2E_DEADLINE}s for a window '$caption'"

# Three manuscripts: 386 x 210 outside, centred on the 1280 x 1024 screen.
wait_until "$E2E_DEADLINE" geometry_is "$wid" 386x210+447+407 ||
    fail "waited for outer geometry 386x210+447+407; saw $WAIT_SAW"
wait_until "$E2E_DEADLINE" is_active "$wid" || fail "waited for the launcher to be active; saw $WAIT_SAW"
if [ -n "${FOLIONIX_SCREENS:-}" ]; then
    xdotool mousemove 0 0
    sleep 1 # a photograph, not a check: let the first paint settle
    xwd -id "$wid" -silent | convert xwd:- "$FOLIONIX_SCREENS/windows-launcher.png"
fi

# The first button, inside the frame Windows draws (4 pixels, then a 23-pixel title bar).
xdotool mousemove --window "$wid" 193 53 click 1
wait_until "$E2E_DEADLINE" grep -q 'KeepersDaughter' "$work/opened.log" ||
    fail "waited for the shell to hand KeepersDaughter.pdf to its program; log: $(cat "$work/opened.log" 2>/dev/null)"
expected="$(winepath -w "$ship/KeepersDaughter.pdf")"
[ "$(tr -d '\r"' <"$work/opened.log")" = "$expected" ] ||
    fail "the program got '$(cat "$work/opened.log")', wanted the full path '$expected'"

xdotool key --clearmodifiers ctrl+alt+w
editor=$(find_window '^Custom Settings$') || fail "waited ${E2E_DEADLINE}s for Ctrl+Alt+W to open 'Custom Settings'"
wait_until "$E2E_DEADLINE" is_active "$editor" || fail "waited for the editor to be active; saw $WAIT_SAW"
if [ -n "${FOLIONIX_SCREENS:-}" ]; then
    sleep 1 # a photograph, not a check: let the first paint settle
    xwd -id "$editor" -silent | convert xwd:- "$FOLIONIX_SCREENS/windows-editor.png"
fi
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 5 "Wine Tales"
xdotool key --clearmodifiers alt+a
wait_until "$E2E_DEADLINE" sh -c "! xdotool search --onlyvisible --name '^Custom Settings\$'" ||
    fail "waited for Alt+A to close the editor"
ini=$ship/folionix.INI
grep -q '^FormCaption=Wine Tales' "$ini" || fail "the caption was not saved beside the .exe: $(cat "$ini")"
[ "$(grep -c '=' "$ini")" = 24 ] || fail "not 24 keys: $(cat "$ini")"
wait_until "$E2E_DEADLINE" sh -c "xdotool search --onlyvisible --name '^Wine Tales\$' >/dev/null" ||
    fail "waited for the launcher's caption 'Wine Tales'"
echo "PASS: folionix.exe under Wine end to end"
