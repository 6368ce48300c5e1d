#!/usr/bin/env bash
# Every C++ file of the tree is formatted as the committed .clang-format says: the check lists the
# files that differ (run clang-format -i on them to mend).
#   format.sh <clang-format> <source folder>
set -uo pipefail
tool=$1 root=$2
command -v "$tool" >/dev/null || { echo "SKIP: no $tool (scripts/test installs clang-format)"; exit 77; }
cd "$root" || exit 1
mapfile -t files < <(find src tests bench fuzz docs -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
[ ${#files[@]} -gt 0 ] || { echo "FAIL: no C++ files found under $root"; exit 1; }
# One run over all of them; it names each file that differs in its warnings.
mapfile -t differ < <("$tool" --style=file --dry-run "${files[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: .*/\1/p' | sort -u)
if [ ${#differ[@]} -gt 0 ]; then
    echo "FAIL: ${#differ[@]} of ${#files[@]} files differ from .clang-format ($("$tool" --version)):"
    printf '  %s\n' "${differ[@]}"
    echo "Mend them with: $tool -i <file>..."
    exit 1
fi
echo "ok: all ${#files[@]} C++ files are formatted as .clang-format says"
