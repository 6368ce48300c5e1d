#!/usr/bin/env bash
# The one-file Linux programs run on an x86-64 Linux desktop with glibc 2.34 or later: they ask
# for no glibc symbol version newer than 2.34 and for no libstdc++ at all (no GLIBCXX_ or
# CXXABI_ version: that runtime is linked in), they load only glibc's, libgcc_s, libX11, libxcb,
# xkbcommon, fontconfig and FreeType, which every X11 desktop has, and libxcb-xkb, which
# xkbcommon-x11 needs itself (the xcb utility libraries are linked in), and no run path of theirs
# points into the folder they are started from (run_paths.sh).
#   glibc_floor.sh <program>...
set -uo pipefail
floor=2.34
command -v objdump >/dev/null && command -v readelf >/dev/null ||
    { echo "SKIP: objdump or readelf (binutils) is not installed"; exit 77; }
system_library='^(libc\.so\.6|libm\.so\.6|libgcc_s\.so\.1|ld-linux-x86-64\.so\.2|libX11\.so\.6|libxcb\.so\.1|libxcb-xkb\.so\.1|libxkbcommon(-x11)?\.so\.0|libfontconfig\.so\.1|libfreetype\.so\.6)$'

status=0
for program in "$@"; do
    name=$(basename "$program")
    # The versions the program requires, as the loader checks them, with the library that has each.
    required=$(objdump -p "$program" | awk '
        /^Version References:/ { on = 1; next }
        on && /required from/ { library = $3; sub(/:$/, "", library); next }
        on && $1 ~ /^0x/ { print $NF, library; next }
        on && NF == 0 { on = 0 }') || { echo "FAIL: objdump cannot read $program"; status=1; continue; }
    [ -n "$required" ] || { echo "FAIL: $program names no symbol versions: is it a dynamic program?"; status=1; continue; }
    newest=
    while read -r version library; do
        case $version in
        GLIBC_[0-9]*)
            number=${version#GLIBC_}
            [ -z "$newest" ] || [ "$(printf '%s\n%s\n' "$newest" "$number" | sort -V | tail -n 1)" = "$number" ] && newest=$number
            if [ "$(printf '%s\n%s\n' "$floor" "$number" | sort -V | tail -n 1)" != "$floor" ]; then
                echo "FAIL: $name needs $version of $library, newer than glibc $floor, for:" \
                    "$(objdump -T "$program" | grep -F "($version)" | awk '{ print $NF }' | head -n 5 | tr '\n' ' ')"
                status=1
            fi ;;
        GLIBCXX_* | CXXABI_*)
            echo "FAIL: $name needs $version of $library (the system's C++ runtime), for:" \
                "$(objdump -T "$program" | grep -F "($version)" | awk '{ print $NF }' | head -n 3 | tr '\n' ' ')"
            status=1 ;;
        esac
    done <<<"$required"
    echo "$name: newest glibc version required: GLIBC_$newest"

    for library in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
        [[ $library =~ $system_library ]] ||
            { echo "FAIL: $name loads $library, which an X11 desktop need not have"; status=1; }
    done
done
bash "$(dirname "$0")/run_paths.sh" "$@" || status=1
exit $status
