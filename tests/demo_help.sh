#!/usr/bin/env bash
# The help F1 opens is for readers: what the window's parts do and what to do when a document
# does not open; the author's part (the hidden shortcut, the editor) is in the README, where
# readers do not look.
#   demo_help.sh <FolionixHelp.rtf>
set -uo pipefail
help=$1
[ -f "$help" ] || { echo "FAIL: no $help"; exit 1; }
status=0
fail() { echo "FAIL: $*"; status=1; }

# The text as a reader sees it: control words, braces and line breaks of the RTF gone.
text=$(tr '\n' ' ' <"$help" | sed -e 's/\\[a-z][a-z]*-\{0,1\}[0-9]* \{0,1\}//g' -e 's/[{}]//g')
opening=$(tr -cd '{' <"$help" | wc -c) closing=$(tr -cd '}' <"$help" | wc -c)
[ "$opening" -eq "$closing" ] || fail "$help has $opening { and $closing }: a word processor may refuse it"

lower=${text,,}
for words in 'Ctrl+Alt' 'editor' 'Assign'; do
    before=${lower%%"${words,,}"*}
    if [ "$before" != "$lower" ]; then
        start=$((${#before} > 60 ? ${#before} - 60 : 0))
        fail "the help tells readers about '$words', which is the author's: ...${text:start:130}..."
    fi
done
for words in 'button' 'underlined line' 'Info' 'F1' 'does not open' 'Extract' 'folionix.html'; do
    grep -qiF -- "$words" <<<"$text" || fail "the help does not say '$words'; it says: ${text:0:300}..."
done
[ $status -eq 0 ] && echo "ok: $help speaks to readers alone"
exit $status
