#!/usr/bin/env bash
# The Windows zip carries the notice of every library whose code is in folionix.exe: what is
# linked in is read from the build's unstripped program (its symbols), not from the list the
# packaging script keeps, so a library that comes in without a notice is caught.
#   licences_windows.sh <folder with the zip (build-windows/package)> <build-windows/src/folionix.exe>
set -uo pipefail
package_dir=$1 exe=$2
nm=x86_64-w64-mingw32-nm
command -v "$nm" >/dev/null || { echo "SKIP: $nm (mingw-w64) is not installed"; exit 77; }
zip=$(ls "$package_dir"/folionix-*-windows-x86_64.zip 2>/dev/null | head -n 1)
[ -n "$zip" ] || { echo "SKIP: no Windows zip in $package_dir (./scripts/package windows makes it)"; exit 77; }
[ -f "$exe" ] || { echo "SKIP: no $exe (./scripts/windows builds it)"; exit 77; }
[ "$zip" -nt "$exe" ] || { echo "SKIP: $zip is older than $exe (./scripts/package windows renews it)"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zip=$(realpath "$zip")
(cd "$work" && cmake -E tar xf "$zip") || { echo "FAIL: cannot unpack $zip"; exit 1; }
licences=$(ls -d "$work"/*/licences 2>/dev/null)
[ -d "$licences" ] || { echo "FAIL: $zip has no licences/ folder; it holds: $(cd "$work" && find . -maxdepth 2 | sort | tr '\n' ' ')"; exit 1; }
"$nm" --defined-only "$exe" | awk '{ print $NF }' | sort -u >"$work/symbols" ||
    { echo "FAIL: $nm cannot read $exe"; exit 1; }

status=0
symbols=$work/symbols program=folionix.exe
source "$(dirname "$0")/licences_lib.sh"
check_qt_notices "$(dirname "$0")/../LICENSE"
if has '__gxx_personality_seh0|^_Unwind_'; then
    notice_text 'GCC RUNTIME LIBRARY EXCEPTION' "GCC's runtime (libstdc++, libgcc)"
fi
if has '^__mingw_'; then notice_text 'Files: mingw-w64-crt/' "the mingw-w64 C runtime"; fi
if has '^pthread_create$'; then notice_text 'Files: mingw-w64-libraries/winpthreads/' "mingw-w64's winpthreads"; fi
exit $status
