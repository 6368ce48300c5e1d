#!/usr/bin/env bash
# folionix.exe loads no DLL from its own folder. Windows takes a KnownDLL from the system folder
# always, but looks for any other DLL a program asks for in the program's folder first: a DLL
# named after each of those the program uses is planted beside a copy of it, each leaving a mark
# there when it is loaded. The program, started from that folder as Explorer starts it, must show
# its launcher and its editor with no mark left, and the DLLs of those names it loaded must be the
# system's (Wine says which file it loaded each DLL from).
#   planted_windows.sh <folionix.exe>     (WINEPREFIX: a prefix made by scripts/lib.sh's wine_prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
have_x_tools && command -v wine >/dev/null || { echo "SKIP: Wine, Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
[ -f "${WINEPREFIX:-}/system.reg" ] || { echo "SKIP: no Wine prefix (run it through ./scripts/test windows)"; exit 77; }
for tool in x86_64-w64-mingw32-gcc x86_64-w64-mingw32-objdump; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool to build the planted DLLs and read the imports"; exit 77; }
done
[ -f "$1" ] || { echo "SKIP: no $1 (./scripts/windows builds it)"; exit 77; }

# The DLLs the program uses that are not KnownDLLs (its import table named these before they were
# delay-loaded); and Windows 10's KnownDLLs, for any other DLL the import table names.
others=(authz d3d11 d3d9 dwmapi dxgi netapi32 userenv uxtheme version winmm wtsapi32)
known=(advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32 msctf
       msvcrt normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32 shlwapi user32
       wldap32 ws2_32)
imports=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)\.dll$/\1/Ip' | tr '[:upper:]' '[:lower:]')
[ -n "$imports" ] || fail "objdump named no imported DLL in $1"
for dll in $imports; do
    # API sets (api-ms-win-...) are names the loader maps to system DLLs, never files it looks for.
    [[ " ${known[*]} " == *" $dll "* || $dll == api-ms-win-* || " ${others[*]} " == *" $dll "* ]] || others+=("$dll")
done

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; wineserver -k 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT
ship=$work/ship
mkdir -p "$ship"
cp "$1" "$ship/folionix.exe"
write_test_book "$ship"

# One DLL, copied under each name: loaded, it writes "<its own file name>.loaded" beside itself.
cat >"$work/planted.c" <<'C'
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    char mark[MAX_PATH + 8];
    DWORD length = GetModuleFileNameA(self, mark, MAX_PATH);
    if (reason == DLL_PROCESS_ATTACH && length > 0 && length < MAX_PATH) {
        lstrcatA(mark, ".loaded");
        CloseHandle(CreateFileA(mark, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL));
    }
    return TRUE;
}
C
x86_64-w64-mingw32-gcc -shared -s -o "$work/planted.dll" "$work/planted.c" 2>"$work/gcc.log" ||
    fail "could not build the planted DLL: $(cat "$work/gcc.log")"
for dll in "${others[@]}"; do
    cp "$work/planted.dll" "$ship/$dll.dll"
done
echo "planted beside the program: ${others[*]}"

start_x || fail "no X server with a window manager (see above)"
# Wine would rather use its own copy of some DLLs than one it finds beside the program; Windows
# has no copy of its own and takes the first file it finds, so the planted DLLs come first here
# too. All but two that Wine's own user32.dll loads before any code of the program runs (Windows'
# does not): version.dll, which it imports, and uxtheme.dll, when Wine's comctl32.dll starts.
# +loaddll: Wine says which file each DLL was loaded from.
first=()
for dll in "${others[@]}"; do
    [[ $dll == version || $dll == uxtheme ]] || first+=("$dll")
done
overrides="$WINEDLLOVERRIDES;$(tr ' ' ',' <<<"${first[*]}")=n,b"
(cd "$ship" && WINEDLLOVERRIDES=$overrides WINEDEBUG=+loaddll WINEQT_FORCE_STDERR_LOGGING=1 \
    exec wine "$ship/folionix.exe" >"$work/app.log" 2>&1) &
app=$!
ship_windows=$(winepath -w "$ship" 2>/dev/null | tr '[:upper:]' '[:lower:]')
# Every DLL Wine loaded, in lower case: its file, then "native" (that file's code) or "builtin"
# (Wine's own code in its place).
wine_loaded() {
    tr -d '\r' <"$work/app.log" | sed -n 's/.*Loaded L"\([^"]*\)" at [0-9A-Fa-f]*: \([a-z]*\).*/\1 \2/p' |
        sed 's/\\\\/\\/g' | tr '[:upper:]' '[:lower:]'
}
marks() { (cd "$ship" && ls -- *.loaded 2>/dev/null | tr '\n' ' ') || true; }
beside() { wine_loaded | grep -F "$ship_windows\\" | grep -v -F "\\folionix.exe " | grep ' native$' | sed 's/.*\\//; s/ native$//' | tr '\n' ' ' || true; }
planted_loaded() { echo "marks left: $(marks); DLLs loaded from beside the program: $(beside)"; }
shown_or_ended() {
    if xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; then
        echo "the window showed"
    elif ! kill -0 "$app" 2>/dev/null; then
        echo "the program ended"
    elif grep -q 'starting debugger' "$work/app.log"; then
        echo "the program crashed"
    else
        echo "no window yet"
        return 1
    fi
}
wait_until "$E2E_DEADLINE" shown_or_ended 'E2E Tales' && [ "$WAIT_SAW" = "the window showed" ] ||
    fail "waited (up to ${E2E_DEADLINE}s) for the window 'E2E Tales' of the program beside planted DLLs; saw: $WAIT_SAW; $(planted_loaded)"
# The editor brings more of Qt's Windows code in.
wid=$(xdotool search --onlyvisible --name '^E2E Tales$' | head -n 1)
wait_until "$E2E_DEADLINE" is_active "$wid" || fail "waited for the launcher to be active; saw $WAIT_SAW"
xdotool key --clearmodifiers ctrl+alt+w
wait_until "$E2E_DEADLINE" shown_or_ended 'Custom Settings' && [ "$WAIT_SAW" = "the window showed" ] ||
    fail "waited (up to ${E2E_DEADLINE}s) for Ctrl+Alt+W to open 'Custom Settings'; saw: $WAIT_SAW; $(planted_loaded)"

[ -z "$(marks)$(beside)" ] || fail "planted DLLs beside the program were loaded: $(planted_loaded)"
# If the program had asked for none of the DLLs planted first, this would prove nothing.
loaded=$(wine_loaded)
system=()
for dll in "${first[@]}"; do
    ! grep -q -F "c:\\windows\\system32\\$dll.dll " <<<"$loaded" || system+=("$dll")
done
[ ${#system[@]} -gt 0 ] ||
    fail "none of ${first[*]} was loaded from the system folder, so nothing was tested; Wine loaded: $(tr '\n' ' ' <<<"$loaded")"
echo "ok: both windows showed, no planted DLL ran; from the system folder came: ${system[*]}"
