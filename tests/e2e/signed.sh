#!/usr/bin/env bash
# A copy of folionix.exe signed the way scripts/package signs it (sign_windows_exe, with a
# throwaway self-signed code-signing certificate) carries a signature that verifies against
# that certificate, and still starts under Wine on Xvfb + openbox: its window appears.
#   signed.sh <folionix.exe>     (WINEPREFIX: a prefix made by scripts/lib.sh's wine_prefix)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
source "$here/../../scripts/lib.sh"
for tool in osslsigncode openssl wine; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
have_x_tools || { echo "SKIP: Xvfb, openbox, xdotool or ImageMagick missing"; exit 77; }
[ -f "${WINEPREFIX:-}/system.reg" ] || { echo "SKIP: no Wine prefix (run it through ./scripts/test windows)"; exit 77; }
[ -f "$1" ] || { echo "SKIP: no $1 (./scripts/windows builds it)"; exit 77; }

work=$(mktemp -d)
cleanup() { [ -z "${app:-}" ] || kill "$app" 2>/dev/null || true; wineserver -k 2>/dev/null || true; stop_x; rm -rf "$work"; }
trap cleanup EXIT

# The throwaway certificate, its key and password, as an author's .pfx would hold them.
printf 'throwaway-%s\n' "$RANDOM$RANDOM" >"$work/password"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Folionix test signer" \
    -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=critical,codeSigning" \
    -keyout "$work/key.pem" -out "$work/cert.pem" 2>"$work/openssl.log" ||
    fail "openssl could not make a certificate: $(cat "$work/openssl.log")"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout "file:$work/password" \
    -out "$work/signer.pfx" 2>>"$work/openssl.log" || fail "openssl could not write the .pfx: $(cat "$work/openssl.log")"

ship=$work/ship
mkdir -p "$ship"
cp "$1" "$ship/folionix.exe"
cp "$here/../../demo/"* "$ship/"
sign_windows_exe "$ship/folionix.exe" "$work/signer.pfx" "$work/password" || fail "sign_windows_exe failed"
cmp -s "$1" "$ship/folionix.exe" && fail "sign_windows_exe left folionix.exe as it was"

verify=$(osslsigncode verify -in "$ship/folionix.exe" -CAfile "$work/cert.pem" 2>&1) ||
    fail "osslsigncode verify against the test certificate failed: $verify"
grep -q 'Signature verification: ok' <<<"$verify" || fail "no 'Signature verification: ok' in: $verify"
grep -q 'Folionix test signer' <<<"$verify" || fail "the signer is not the test certificate: $verify"
echo "ok: signature verifies ($(grep -m1 'Message digest algorithm' <<<"$verify" | sed 's/^[[:space:]]*//'))"

caption=$(sed -n 's/^FormCaption=//p' "$ship/folionix.INI" | tr -d '\r')
start_x || fail "no X server with a window manager (see above)"
(cd "$ship" && WINEQT_FORCE_STDERR_LOGGING=1 exec wine "$ship/folionix.exe" >"$work/app.log" 2>&1) &
app=$!
find_window "^${caption}\$" >/dev/null || fail "waited ${E2E_DEADLINE}s for the signed program's window '$caption'; saw: $(visible_windows)"
echo "PASS: the signed folionix.exe verifies and starts under Wine"
