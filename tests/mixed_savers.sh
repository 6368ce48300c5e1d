#!/usr/bin/env bash
# The Linux program and the Windows program (under Wine) take one save lock: while either holds
# it, the other's save waits (and, waiting in vain, says that another copy is saving). Saving one
# settings file at the same time, 1500 keys each, one save per key, every save that says it is
# done is in the file afterwards, none is refused, none is torn, and nothing is left behind.
#   mixed_savers.sh <Linux settings_writer> <settings_writer.exe>
#   (WINEPREFIX: a prefix made by scripts/lib.sh's wine_prefix)
set -euo pipefail
linux=$1 windows=$2
count=${MIXED_SAVERS_COUNT:-1500}
command -v wine >/dev/null || { echo "SKIP: no Wine"; exit 77; }
[ -f "${WINEPREFIX:-}/system.reg" ] || { echo "SKIP: no Wine prefix (run it through ./scripts/test windows)"; exit 77; }
[ -x "$linux" ] || { echo "SKIP: no Linux build of the second program at $linux (./scripts/test plain builds it)"; exit 77; }
[ -f "$windows" ] || { echo "SKIP: no $windows"; exit 77; }

work=$(mktemp -d)
wine_saver() { WINEQT_FORCE_STDERR_LOGGING=1 wine "$windows" "$@"; }
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
file=$work/Reader.INI
status=0

# One holds the lock; the other's save waits 1.5 s in vain and says why.
busy="Another copy of the program is saving it; try again in a moment."
held_by() {
    local holder=$1 saver=$2 name=$3 out deadline=$((SECONDS + 60)) pid
    rm -f "$work/release" && mkfifo "$work/release"
    "${@:4}" <"$work/release" >"$work/hold.log" 2>&1 &
    pid=$!
    exec 7>"$work/release"
    until grep -q locked "$work/hold.log"; do
        if [ $SECONDS -ge $deadline ] || ! kill -0 $pid 2>/dev/null; then
            echo "FAIL: waited 60 s for the $holder program to take the lock; it said: $(cat "$work/hold.log")"
            exec 7>&-
            return 1
        fi
        sleep 0.05
    done
    out=$("$saver" keys "$name" K 1 1500 2>&1 | tr -d '\r' || true)
    echo >&7
    exec 7>&-
    wait $pid || true
    [[ $out == *"$busy"* ]] || { echo "FAIL: while the $holder program held the lock, the other saved; it said: $out"; return 1; }
    echo "ok: the $holder program's lock made the other wait"
}
held_by Windows "$linux" "$file" wine "$windows" hold "$(winepath -w "$file")" || status=1
held_by Linux wine_saver "$(winepath -w "$file")" "$linux" hold "$file" || status=1
rm -f "$file" "$work/release" "$work/hold.log"

started=$SECONDS
"$linux" keys "$file" L "$count" >"$work/linux.log" 2>&1 &
native=$!
WINEQT_FORCE_STDERR_LOGGING=1 wine "$windows" keys "$(winepath -w "$file")" W "$count" >"$work/windows.log" 2>&1 &
emulated=$!
wait "$native" || { echo "FAIL: the Linux saver ended with $?: $(cat "$work/linux.log")"; status=1; }
wait "$emulated" || { echo "FAIL: the Windows saver ended with $?: $(cat "$work/windows.log")"; status=1; }
echo "$((2 * count)) saves by the Linux and the Windows program took $((SECONDS - started)) s"

lost=()
for prefix in L W; do
    for ((n = 1; n <= count; ++n)); do
        grep -qx "$prefix$n=$n\r\?" "$file" || lost+=("$prefix$n")
    done
done
if [ ${#lost[@]} -gt 0 ]; then
    echo "FAIL: ${#lost[@]} of $((2 * count)) keys lost, among them: ${lost[*]:0:20}"
    status=1
fi
lines=$(wc -l <"$file")
[ "$lines" -eq $((2 * count + 1)) ] || { echo "FAIL: the file has $lines lines, not $((2 * count + 1))"; status=1; }
left=$(cd "$work" && ls -A | grep -v -x -e Reader.INI -e linux.log -e windows.log || true)
[ -z "$left" ] || { echo "FAIL: left behind: $left"; status=1; }
[ $status -eq 0 ] && echo "ok: all $((2 * count)) keys are there, and nothing else"
exit $status
