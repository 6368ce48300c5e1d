#!/usr/bin/env bash
# The programs look for libraries only in absolute folders or beside themselves ($ORIGIN): an
# empty or relative run path entry means the folder the program is started in, from which a
# planted library would be loaded.
#   run_paths.sh <program, or a package (.tar.gz or .zip) whose every ELF program is checked>...
# A package that is not there is skipped (exit 77) once everything else has been checked.
set -uo pipefail
command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0 missing=()

check() {
    local program=$1 shown=$2 dynamic kind paths entries entry bad=0
    dynamic=$(readelf -d "$program") || { echo "FAIL: readelf cannot read $shown"; status=1; return; }
    while read -r kind paths; do
        IFS=: read -r -a entries <<<"$paths"
        # A trailing ':' leaves no field for read; it is an empty entry all the same.
        [[ $paths == *: || -z $paths ]] && entries+=("")
        for entry in "${entries[@]}"; do
            if [[ $entry != /* && $entry != '$ORIGIN' && $entry != '$ORIGIN/'* ]]; then
                echo "FAIL: $shown has the $kind entry '$entry' in [$paths]: the start folder's libraries would be loaded"
                status=1 bad=1
                break
            fi
        done
    done < <(echo "$dynamic" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 \2/p')
    [ $bad -eq 0 ] && echo "ok: $shown: $(echo "$dynamic" | grep -E 'RPATH|RUNPATH' | sed 's/.*: //' || echo 'no run path')"
}

for given in "$@"; do
    case $given in
    *.tar.gz | *.zip)
        [ -f "$given" ] || { missing+=("$given"); continue; }
        unpacked=$work/$(basename "$given")
        mkdir -p "$unpacked"
        archive=$(realpath "$given")
        (cd "$unpacked" && cmake -E tar xf "$archive") || { echo "FAIL: cannot unpack $given"; status=1; continue; }
        found=0
        while IFS= read -r -d '' file; do
            [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
            found=1
            check "$file" "$(basename "$given"): ${file#"$unpacked"/}"
        done < <(find "$unpacked" -type f -print0)
        [ $found -eq 1 ] || { echo "FAIL: $given holds no Linux program"; status=1; } ;;
    *) check "$given" "$given" ;;
    esac
done
[ $status -ne 0 ] && exit 1
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: not there: ${missing[*]} (./scripts/package all makes them)"
    exit 77
fi
exit 0
