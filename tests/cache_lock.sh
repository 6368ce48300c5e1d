#!/usr/bin/env bash
# The Qt cache that checkouts share: a checkout that finds another unpacking (or building) there
# waits for the cache's lock instead of removing that work mid-way, and a copy left half-made
# (no .complete) is made anew rather than used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir -p "$work/src/qt-fake/lib"
echo static >"$work/src/qt-fake/lib/libQt6Core.a"
tar -cJf "$work/qt-fake.tar.xz" -C "$work/src" qt-fake
export XDG_CACHE_HOME=$work/cache
source "$root/scripts/lib.sh"
cache=$(folionix_cache)
unpacked=$cache/prebuilt-qt-fake

# Another checkout holds the lock: this one waits and touches nothing until it is free.
flock "$cache/.lock" sh -c 'while [ ! -f "$1" ]; do sleep 0.05; done' holder "$work/release" &
holder=$!
for _ in $(seq 600); do
    flock -n "$cache/.lock" true || break
    sleep 0.05
done
flock -n "$cache/.lock" true && fail "waited 30 s for the other checkout to hold the cache's lock"
(unpacked_qt FOLIONIX_QT_LINUX "$work/qt-fake.tar.xz" >"$work/out" 2>"$work/err") &
waiter=$!
# The waiter's own flock is what it waits in.
for _ in $(seq 600); do
    pgrep -f "^flock 9$" >/dev/null && break
    sleep 0.05
done
pgrep -f "^flock 9$" >/dev/null || fail "waited 30 s for the second checkout to wait on the cache's lock; saw: $(ps -o pid,args --ppid $waiter)"
[ ! -e "$unpacked" ] || fail "the second checkout unpacked while another held the lock: $(ls -R "$unpacked")"
touch "$work/release"
wait $holder
wait $waiter || fail "unpacking failed: $(cat "$work/err")"
[ "$(cat "$work/out")" = "$unpacked/qt-fake" ] || fail "printed '$(cat "$work/out")', not $unpacked/qt-fake"
[ -f "$unpacked/.complete" ] || fail "no .complete after unpacking"

# Half-made (killed before .complete): made anew, the stray file gone.
rm "$unpacked/.complete"
echo stray >"$unpacked/qt-fake/stray"
[ "$(unpacked_qt FOLIONIX_QT_LINUX "$work/qt-fake.tar.xz" 2>/dev/null)" = "$unpacked/qt-fake" ] ||
    fail "a half-made copy was not unpacked again"
[ ! -e "$unpacked/qt-fake/stray" ] && [ -f "$unpacked/.complete" ] ||
    fail "a half-made copy was used as it was: $(ls -a "$unpacked" "$unpacked/qt-fake")"
echo "PASS: the Qt cache is made once under its lock, and a half-made copy is made anew"
