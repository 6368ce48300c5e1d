#!/usr/bin/env bash
# The committed icons are what the drawing gives (scripts/icons makes them).
#   icons.sh <render_artwork> <resources folder>
set -euo pipefail
command -v compare >/dev/null || { echo "SKIP: ImageMagick missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$1" "$work" 2>/dev/null
# Anti-aliased edges round one level differently on different processors (the raster engine
# picks its code path by the CPU), so a pixel counts as different only beyond that.
for size in 16 24 32 48 64 128 256; do
    differing=$(compare -metric AE -fuzz 1% "$2/icons/folionix-$size.png" "$work/folionix-$size.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || { echo "FAIL: folionix-$size.png differs from the drawing in $differing pixels; run scripts/icons"; exit 1; }
done
[ "$(identify -format '%w ' "$2/folionix.ico")" = "16 24 32 48 64 128 256 " ] ||
    { echo "FAIL: folionix.ico holds $(identify -format '%w ' "$2/folionix.ico")"; exit 1; }
echo "PASS: the icons are the drawing's"
