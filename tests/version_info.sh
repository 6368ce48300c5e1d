#!/usr/bin/env bash
# folionix.exe as it ships names its copyright and licences in its version information (the
# file's Properties > Details in Explorer): the UTF-16 string that follows LegalCopyright. Its
# manifest declares the DPI awareness Qt sets, per monitor (v2, else v1), before Qt starts.
#   version_info.sh <folionix.exe>
set -uo pipefail
strings=$(command -v x86_64-w64-mingw32-strings || command -v strings) ||
    { echo "SKIP: no strings (binutils) to read the version information"; exit 77; }
[ -f "$1" ] || { echo "FAIL: no program at $1"; exit 1; }
value=$("$strings" -el "$1" | grep -A1 -x LegalCopyright | sed -n 2p)
expected='^Copyright \(C\) [0-9]{4} the Folionix authors\. GPL-3\.0-or-later; Qt under LGPL-3\.0\.$'
if [[ $value =~ $expected ]]; then
    echo "ok: LegalCopyright \"$value\""
else
    echo "FAIL: wanted LegalCopyright matching /$expected/; $1 has: '${value:-no LegalCopyright}'"
    echo "its version strings: $("$strings" -el "$1" | grep -A1 -E '^(CompanyName|FileDescription|ProductName|LegalCopyright)$' | tr '\n' '|')"
    exit 1
fi
manifest=$("$strings" -a "$1" | sed -n '/<assembly/,/<\/assembly>/p')
awareness=$(sed -n 's/.*<dpiAwareness[^>]*>\(.*\)<\/dpiAwareness>.*/\1/p' <<<"$manifest")
aware=$(sed -n 's/.*<dpiAware [^>]*>\(.*\)<\/dpiAware>.*/\1/p' <<<"$manifest")
if [ "$awareness" = "PerMonitorV2, PerMonitor" ] && [ "$aware" = "true/pm" ]; then
    echo "ok: manifest dpiAwareness \"$awareness\", dpiAware \"$aware\""
else
    echo "FAIL: wanted the manifest to declare dpiAwareness \"PerMonitorV2, PerMonitor\" and dpiAware \"true/pm\"; saw \"${awareness:-none}\" and \"${aware:-none}\""
    exit 1
fi
