#!/usr/bin/env bash
# The programs look for libraries only in absolute folders or beside themselves ($ORIGIN): an
# empty or relative run path entry means the folder the program is started in, from which a
# planted library would be loaded.
#   run_paths.sh <program>...
set -uo pipefail
command -v readelf >/dev/null || { echo "SKIP: readelf is not installed"; exit 77; }
status=0
for program in "$@"; do
    dynamic=$(readelf -d "$program") || { echo "FAIL: readelf cannot read $program"; exit 1; }
    while read -r kind paths; do
        IFS=: read -r -a entries <<<"$paths"
        # A trailing ':' leaves no field for read; it is an empty entry all the same.
        [[ $paths == *: || -z $paths ]] && entries+=("")
        for entry in "${entries[@]}"; do
            if [[ $entry != /* && $entry != '$ORIGIN' && $entry != '$ORIGIN/'* ]]; then
                echo "FAIL: $program has the $kind entry '$entry' in [$paths]: the start folder's libraries would be loaded"
                status=1
                break
            fi
        done
    done < <(echo "$dynamic" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\1 \2/p')
    [ $status -eq 0 ] && echo "ok: $program: $(echo "$dynamic" | grep -E 'RPATH|RUNPATH' | sed 's/.*: //' || echo 'no run path')"
done
exit $status
