# A private X server with a window manager, for end-to-end checks and the headless demo.
# Every wait is for a condition with a deadline, never for a fixed time, and a wait that runs
# out says what it waited for and what it saw last (in $WAIT_SAW).
# shellcheck shell=bash

have_x_tools() {
    command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null &&
        command -v xwininfo >/dev/null && command -v xprop >/dev/null && command -v xwd >/dev/null &&
        command -v convert >/dev/null
}

# How long a wait may last, in seconds; generous, since these machines are shared and loaded.
E2E_DEADLINE=${E2E_DEADLINE:-60}

# Polls a command until it succeeds or the deadline (seconds) passes. The command's last output
# is kept in WAIT_SAW for the failure message.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    WAIT_SAW=
    until WAIT_SAW=$("$@" 2>&1); do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Starts Xvfb on a free display and openbox on it, and returns once both answer; sets DISPLAY.
# -noreset: otherwise the server resets whenever its last client leaves, and a client that
# connects in that moment (openbox after the readiness probe) is refused.
# On failure it prints what it waited for and the logs, and returns 1.
start_x() {
    X_DIR=$(mktemp -d)
    mkdir -m 700 "$X_DIR/runtime"
    export XDG_RUNTIME_DIR="$X_DIR/runtime"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$X_DIR/display" 2>"$X_DIR/xvfb.log" &
    XVFB_PID=$!
    if ! wait_until "$E2E_DEADLINE" test -s "$X_DIR/display"; then
        echo "start_x: Xvfb named no display within ${E2E_DEADLINE}s; its log:" >&2
        cat "$X_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$(cat "$X_DIR/display")"
    if ! wait_until "$E2E_DEADLINE" xprop -root _NET_CLIENT_LIST_STACKING; then
        echo "start_x: the X server on $DISPLAY did not answer within ${E2E_DEADLINE}s: $WAIT_SAW" >&2
        cat "$X_DIR/xvfb.log" >&2
        return 1
    fi
    openbox >"$X_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    if ! wait_until "$E2E_DEADLINE" window_manager_ready; then
        echo "start_x: openbox was not managing windows within ${E2E_DEADLINE}s; saw: $WAIT_SAW" >&2
        cat "$X_DIR/openbox.log" >&2
        return 1
    fi
}

# The window manager has announced itself and owns the screen's selection.
window_manager_ready() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK) || return 1
    echo "$check"
    case "$check" in *"window id"*) ;; *) return 1 ;; esac
    kill -0 "$WM_PID" 2>/dev/null || { echo "openbox exited"; return 1; }
}

stop_x() {
    [ -n "${WM_PID:-}" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && wait "$XVFB_PID" 2>/dev/null || true
    [ -n "${X_DIR:-}" ] && rm -rf "$X_DIR"
    WM_PID= XVFB_PID= X_DIR=
}

# Waits for a visible top-level window whose title matches; prints its id.
# Asked again until the deadline: one search dies on an X error when a window it is reading goes
# away meanwhile (Wine makes and drops many while a program starts).
find_window() {
    wait_until "${2:-$E2E_DEADLINE}" first_window_named "$1" && echo "$WAIT_SAW"
}

first_window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .
}

# The titles of all visible windows, for failure messages.
visible_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        printf '%s "%s"; ' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
}

# Every named top-level window with its map state and window-manager state, for failure messages.
window_report() {
    local id
    for id in $(xdotool search --name '' 2>/dev/null); do
        printf '%s "%s" %s %s %s\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)" \
            "$(xwininfo -id "$id" 2>/dev/null | awk '/Map State/{print $3}')" \
            "$(xprop -id "$id" WM_STATE 2>/dev/null | awk '/window state/{print $3}')" \
            "$(xprop -id "$id" _NET_WM_STATE 2>/dev/null | sed 's/.*= //')"
    done
}

# Succeeds once the window is the one the window manager has made active.
is_active() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || { echo "no active window"; return 1; }
    echo "active window $active"
    [ "$active" = "$1" ]
}

# Outer (frame-included) geometry of a client window: "WIDTHxHEIGHT+X+Y".
outer_geometry() {
    local wid=$1 x y w h l r t b
    eval "$(xwininfo -id "$wid" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4}
                                    /  Width:/{print "w="$2} /  Height:/{print "h="$2}')"
    read -r l r t b < <(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

outer_width_is() {
    local geometry
    geometry=$(outer_geometry "$1")
    echo "$geometry"
    [ "${geometry%%x*}" = "$2" ]
}

geometry_is() {
    local geometry
    geometry=$(outer_geometry "$1")
    echo "$geometry"
    [ "$geometry" = "$2" ]
}

# Colour of one screen pixel as "#RRGGBB".
screen_pixel() {
    xwd -root -silent | convert xwd:- -crop "1x1+$1+$2" -depth 8 txt:- | awk 'NR==2{print $3}'
}

screenshot() {
    xwd -root -silent | convert xwd:- "$1"
}

# Says what was waited for and what was seen: the windows, a screenshot, the program's own output
# (in $work/app.log) and, while it still runs (pid in $app), where it is. Then ends the script.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "all named windows (id, name, map state, WM_STATE, _NET_WM_STATE):" >&2
        window_report >&2
        screenshot /tmp/folionix-e2e-failure.png 2>/dev/null && echo "screenshot: /tmp/folionix-e2e-failure.png" >&2
    fi
    [ -s "${work:-}/app.log" ] && { echo "the program said:" >&2; cat "$work/app.log" >&2; }
    if [ -n "${app:-}" ] && kill -0 "$app" 2>/dev/null; then
        echo "the program is running; where it is:" >&2
        command -v gdb >/dev/null && timeout 60 gdb -p "$app" -batch -ex "thread apply all bt" 2>&1 | grep -E '^#|^Thread' >&2
    fi
    exit 1
}

# The book the launcher scripts use, in a folder: three manuscripts, an address, and a
# recording xdg-open in <folder>/bin that writes what it is handed to <folder>/opened.log.
write_test_book() {
    cat >"$1/folionix.INI" <<'INI'
[UserFormSettings]
FormCaption=E2E Tales
LabelCaption=Write to me
EmailOrURL=author@example.org
Button1=One
Button2=Two words
Button3=Three
Manuscript1=One.pdf
Manuscript2=Fog Bell.rtf
Manuscript3=Three.txt
INI
    touch "$1/One.pdf" "$1/Fog Bell.rtf" "$1/Three.txt"
    mkdir -p "$1/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >> "%s/opened.log"\n' "$1" >"$1/bin/xdg-open"
    chmod +x "$1/bin/xdg-open"
}
