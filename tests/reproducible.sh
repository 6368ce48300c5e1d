#!/usr/bin/env bash
# One commit builds to the same bytes in another folder at another time: configures a second
# build like the given one (same Qt, compiler, build type, the time the scripts gave it) in a
# folder of another name, builds the program there and compares it byte for byte. For the Linux
# build, both are then installed at different times and packed as the packages are (scripts/lib.sh's
# tar_folder, the folionix-zip tool), and those archives must be the same bytes too.
#   reproducible.sh <build folder> <the program in it, relative to it>
set -uo pipefail
build=$(cd "$1" && pwd) program=$2
root=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$build/$program" ] || { echo "SKIP: no $build/$program (the build has not made it)"; exit 77; }
[ -f "$build/source-date-epoch" ] ||
    { echo "SKIP: $build was not built by the scripts, which give it the commit's time"; exit 77; }
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(cat "$build/source-date-epoch")
source "$root/scripts/lib.sh"

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# The second folder on the other side of /usr from the first: the Windows linker once ordered
# import tables by the libraries' paths, which only shows where the two sort apart from /usr/lib.
base=/tmp
[[ $build > /usr ]] || base=/var/tmp
[ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
work=$(mktemp -d -p "$base")
trap 'rm -rf "$work"' EXIT
other="$work/another place"
options=(-G "$(cached CMAKE_GENERATOR)" -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)"
         -DCMAKE_PREFIX_PATH="$(cached CMAKE_PREFIX_PATH)")
toolchain=$(cached CMAKE_TOOLCHAIN_FILE)
[ -z "$toolchain" ] || options+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain")
cmake -S "$root" -B "$other" "${options[@]}" >"$work/configure.log" 2>&1 ||
    { echo "FAIL: configuring the second build failed:"; tail -n 30 "$work/configure.log"; exit 1; }
target=$(basename "$program")
target=${target%.exe}
started=$SECONDS
cmake --build "$other" --target "$target" >"$work/build.log" 2>&1 ||
    { echo "FAIL: the second build of $target failed:"; tail -n 30 "$work/build.log"; exit 1; }
echo "built $target a second time in \"$other\" ($((SECONDS - started)) s)"

status=0
same() {
    if cmp -s "$2" "$3"; then
        echo "ok: $1 is the same bytes ($(sha256sum <"$2" | cut -c1-16)…, $(stat -c %s "$2") bytes)"
    else
        echo "FAIL: $1 differs between the two builds in $(cmp -l "$2" "$3" 2>/dev/null | wc -l) bytes" \
            "(sizes $(stat -c %s "$2") and $(stat -c %s "$3")): $2 and $3"
        status=1
    fi
}
same "$program" "$build/$program" "$other/$program"

# The packages: each build installed at its own time, packed as scripts/package packs them.
if [ -z "$toolchain" ]; then
    # What the install takes, and the zip writer.
    cmake --build "$other" --target folionix-caption folionix-zip >>"$work/build.log" 2>&1 ||
        { echo "FAIL: building folionix-caption and folionix-zip failed:"; tail -n 30 "$work/build.log"; exit 1; }
    for side in first second; do
        from=$build
        [ $side = first ] || from=$other
        cmake --install "$from" --prefix "$work/$side/folionix" --strip >"$work/install.log" 2>&1 ||
            { echo "FAIL: cmake --install $from failed:"; tail -n 30 "$work/install.log"; exit 1; }
        # The first an hour back, so that the files' own times differ between the two.
        [ $side = second ] || touch -d "@$(($(date +%s) - 3600))" "$work/$side/folionix"/*
        tar_folder "$work/$side.tar.gz" "$work/$side/folionix" || { echo "FAIL: tar_folder failed"; exit 1; }
        "$other/src/tools/folionix-zip" "$work/$side.zip" "$work/$side/folionix" ||
            { echo "FAIL: folionix-zip failed"; exit 1; }
    done
    same "the installed folder's .tar.gz" "$work/first.tar.gz" "$work/second.tar.gz"
    same "the installed folder's zip" "$work/first.zip" "$work/second.zip"
fi
exit $status
