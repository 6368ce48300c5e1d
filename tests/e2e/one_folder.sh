#!/usr/bin/env bash
# The zip for every reader, unpacked as a reader would into a folder whose path has spaces and
# letters beyond ASCII: the Linux program (Xvfb + openbox) and folionix.exe (Wine), each started
# from another folder, show the demo launcher (its caption, its outer size for three buttons,
# each button handing its document's full path to the desktop), and each reads what the other's
# editor saved: the Linux editor writes a caption that folionix.exe shows when started after it,
# and folionix.exe's editor one that the Linux program then shows; the reader's page follows each save.
#   one_folder.sh <the all zip>     (WINEPREFIX: a prefix made by scripts/lib.sh's wine_prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools && command -v wine >/dev/null || { echo "SKIP: Wine, Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
[ -f "${WINEPREFIX:-}/system.reg" ] || { echo "SKIP: no Wine prefix (run it through ./scripts/test windows)"; exit 77; }
zip=$1
[ -f "$zip" ] || fail "no $zip (./scripts/package all makes it; ./scripts/test windows runs that first)"
command -v unzip >/dev/null || fail "unzip is not installed (scripts/lib.sh installs it with the Windows tools)"

work=$(mktemp -d)
cleanup() { stop_app; wineserver -k 2>/dev/null || true; stop_x; rm -rf "$work"; }
stop_app() { [ -z "${app:-}" ] || { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; }; app=; }
trap cleanup EXIT
shelf="$work/Bücher für alle"
mkdir -p "$shelf" "$work/elsewhere" "$work/bin" "$work/handed"
unzip -q "$zip" -d "$shelf" || fail "unzip could not unpack $zip into $shelf"
book=$(echo "$shelf"/folionix-*)
[ -d "$book" ] || fail "the zip unpacked no folionix-<version> folder: $(ls "$shelf")"
ini=$book/folionix.INI
[ -f "$book/folionix.html" ] || fail "the zip holds no reader's page folionix.html: $(ls "$book")"
caption=$(sed -n 's/^FormCaption=//p' "$ini" | tr -d '\r')
documents=(KeepersDaughter.pdf FogBell.rtf LastLight.txt)

# The desktop's opener on Linux, recording what it is handed.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened.log"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

start_linux() {
    (cd "$work/elsewhere" && PATH="$work/bin:$PATH" exec "$book/folionix" >"$work/app.log" 2>&1) &
    app=$!
}
start_windows() {
    (cd "$work/elsewhere" && WINEQT_FORCE_STDERR_LOGGING=1 exec wine "$book/folionix.exe" >"$work/app.log" 2>&1) &
    app=$!
}

# A visible window titled by the pattern; a search again after an X error, which a window
# closing during the search raises (the recorder's console windows under Wine).
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }
find_named() {
    wait_until "$E2E_DEADLINE" window_named "$1" || return 1
    echo "$WAIT_SAW"
}

# The launcher titled $1 is there at its outer size for three buttons, centred on the screen,
# and is the active window; prints its id.
launcher_shown() {
    local wid
    wid=$(find_named "^$1\$") || fail "waited ${E2E_DEADLINE}s for a window '$1'; saw: $(visible_windows)"
    wait_until "$E2E_DEADLINE" geometry_is "$wid" 386x210+447+407 ||
        fail "waited for the launcher '$1' at 386x210+447+407 (three buttons); saw $WAIT_SAW"
    wait_until "$E2E_DEADLINE" is_active "$wid" || fail "waited for the launcher '$1' to be active; saw $WAIT_SAW"
    echo "$wid"
}

# Clicks the three manuscript buttons at window point ($2, $3 + 42 * n); $4 checks a hand-over.
click_buttons() {
    local wid=$1 x=$2 y=$3 check=$4 i
    for i in 0 1 2; do
        xdotool mousemove --window "$wid" "$x" $((y + 42 * i)) click 1
        wait_until "$E2E_DEADLINE" "$check" "${documents[i]}" ||
            fail "waited for button $((i + 1)) to hand ${documents[i]} to the desktop; saw: $WAIT_SAW"
    done
}

caption_saved() { tr -d '\r' <"$ini" | grep -qxF "FormCaption=$1"; }
# The reader's page beside the settings follows each save, whichever program made it.
page_shows() { grep -qF "<h1>$1</h1>" "$book/folionix.html"; }

# Ctrl+Alt+W, a new caption, Alt+A: the editor closes and the file beside the program holds it.
edit_caption() {
    local wid=$1 editor
    xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+alt+w
    editor=$(find_named '^Custom Settings$') || fail "waited ${E2E_DEADLINE}s for Ctrl+Alt+W to open 'Custom Settings'"
    wait_until "$E2E_DEADLINE" is_active "$editor" || fail "waited for the editor to be active; saw $WAIT_SAW"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 5 "$2"
    xdotool key --clearmodifiers alt+a
    wait_until "$E2E_DEADLINE" sh -c "! xdotool search --onlyvisible --name '^Custom Settings\$'" ||
        fail "waited for Alt+A to close the editor"
    wait_until "$E2E_DEADLINE" caption_saved "$2" ||
        fail "waited for $ini to hold FormCaption=$2; it holds: $(cat "$ini")"
    wait_until "$E2E_DEADLINE" page_shows "$2" ||
        fail "waited for folionix.html to show '$2'; its heading: $(grep -o '<h1>.*</h1>' "$book/folionix.html")"
}

start_x || fail "no X server with a window manager (see above)"

# Linux: the demo, each button's document by its full path in the unpacked folder.
handed_linux() {
    cat "$work/opened.log" 2>/dev/null
    grep -qxF "$book/$1" "$work/opened.log" 2>/dev/null
}
start_linux
wid=$(launcher_shown "$caption")
edit_caption "$wid" "Linux wrote this"
click_buttons "$wid" 189 30 handed_linux
echo "ok: the Linux program shows '$caption' with three buttons, each handing over its document; its editor saved"
stop_app

# Windows: a recording "program" for the three documents' types, which copies the file it is
# handed; Wine's HKEY_CLASSES_ROOT is the machine's classes.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
handed_windows=$(winepath -w "$work/handed")
for type in .pdf .rtf .txt; do
    wine reg add "HKCR\\$type" /ve /d FolionixRecorder.Document /f >/dev/null 2>&1
done
wine reg add 'HKCR\FolionixRecorder.Document\shell\open\command' /ve \
    /d "C:\\windows\\system32\\cmd.exe /c copy \"%1\" \"$handed_windows\"" /f >/dev/null 2>&1
handed_copy() {
    ls "$work/handed"
    cmp -s "$book/$1" "$work/handed/$1"
}
start_windows
wid=$(launcher_shown "Linux wrote this")
# Typing first: the recorder's console windows, closing, would take the keyboard's focus.
edit_caption "$wid" "Windows wrote this"
# Windows draws the frame inside the window: 4 pixels, then a 23-pixel title bar.
click_buttons "$wid" 193 53 handed_copy
echo "ok: folionix.exe shows the caption the Linux editor saved, with three buttons, each handing over its document; its editor saved"
stop_app
wineserver -k 2>/dev/null || true

start_linux
launcher_shown "Windows wrote this" >/dev/null
echo "PASS: the one folder, from a path with spaces and umlauts: both programs show the demo and read each other's saves"
