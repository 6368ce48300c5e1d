#!/usr/bin/env bash
# The Linux package carries its notices: installed from this build the way scripts/package's
# CPack does it, every shared library and plugin in the folder has the copyright file of the
# Debian package it came from in licences/ (found here by file name and contents, not by the
# list the install kept), with the common licence texts those files point to.
#   licences_linux.sh <cmake> <build folder> <the repository's LICENSE>
set -uo pipefail
cmake=$1 build=$2 license=$3
command -v dpkg-query >/dev/null || { echo "SKIP: no dpkg-query: the libraries' Debian packages cannot be named"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/folionix
"$cmake" --install "$build" --prefix "$folder" >"$work/install.log" 2>&1 ||
    { echo "FAIL: cmake --install $build failed:"; tail -n 30 "$work/install.log"; exit 1; }
licences=$folder/licences
status=0
[ -d "$licences" ] || { echo "FAIL: the installed folder has no licences/: $(ls "$folder" | tr '\n' ' ')"; exit 1; }
cmp -s "$licences/Folionix-LICENSE.txt" "$license" ||
    { echo "FAIL: licences/Folionix-LICENSE.txt is not $license"; status=1; }
[ -s "$licences/README.txt" ] || { echo "FAIL: licences/README.txt (versions, sources) is missing"; status=1; }

mapfile -d '' files < <(find "$folder/lib" "$folder/plugins" -name '*.so*' -type f -print0 2>/dev/null)
[ "${#files[@]}" -gt 0 ] || { echo "FAIL: no libraries in $folder/lib or plugins"; exit 1; }
# Every Debian package file of the same names, asked for at once (one database read).
patterns=()
for file in "${files[@]}"; do patterns+=("*/$(basename "$file")"); done
dpkg-query -S "${patterns[@]}" 2>/dev/null | grep -v '^diversion' >"$work/owners"

# The package whose file has this name and these very bytes.
debian_package() {
    local line path
    while read -r line; do
        path=${line#*: }
        [ -f "$path" ] && cmp -s "$path" "$1" && { line=${line%%: *}; echo "${line%%:*}"; return; }
    done < <(grep -F "/$(basename "$1")" "$work/owners")
    return 1
}

for file in "${files[@]}"; do
    shipped=${file#"$folder"/}
    if ! package=$(debian_package "$file"); then
        echo "FAIL: $shipped is no Debian package's file: who licenses it?"
        status=1
        continue
    fi
    copyright=$(realpath "/usr/share/doc/$package/copyright")
    notice=debian/$(basename "$(dirname "$copyright")")/copyright
    if cmp -s "$copyright" "$licences/$notice"; then
        echo "ok: $shipped ($package) -> licences/$notice"
    else
        echo "FAIL: $shipped comes from $package, but licences/$notice is not its $copyright"
        status=1
    fi
done

# A copyright file that points to /usr/share/common-licenses needs that text beside it.
for text in $(cat "$licences"/debian/*/copyright 2>/dev/null |
    grep -o '/usr/share/common-licenses/[A-Za-z0-9._+-]*' | sed 's/\.$//' | sort -u); do
    [ -f "$text" ] || continue
    cmp -s "$text" "$licences/common-licenses/$(basename "$text")" ||
        { echo "FAIL: a copyright file in licences/ points to $text, which licences/common-licenses/ lacks"; status=1; }
done
exit $status
