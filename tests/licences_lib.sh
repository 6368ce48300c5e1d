# What licences_linux.sh and licences_windows.sh share: the notice of every library whose code
# a program holds, found by the symbols that code defines (not by the list the packaging script
# keeps), so a library that comes in without its notice is caught.
# The caller sets: licences (the package's licences/ folder), symbols (a file of the program's
# defined symbols, one a line), program (its name in messages), status (0, set to 1 on a failure).
# shellcheck shell=bash

has() { grep -qE "$1" "$symbols"; }

# A notice file that names the licence: Debian's "License:" paragraphs or a licence text (the
# X11 libraries' files give the MIT text alone).
notice() {
    local file=$licences/$1
    if [ ! -s "$file" ]; then
        echo "FAIL: $program holds $2 ($3), but the package has no licences/$1"
        status=1
    elif ! grep -qiE '^License:|GNU (LESSER )?GENERAL PUBLIC LICENSE|Creative Commons|Permission is hereby granted' "$file"; then
        echo "FAIL: licences/$1 names no licence: $(head -c 300 "$file")"
        status=1
    else
        echo "ok: $2 -> licences/$1"
    fi
}

# Some notice file in licences/ holds this text.
notice_text() {
    if grep -rqF "$1" "$licences"; then
        echo "ok: $2 -> $(grep -rlF "$1" "$licences" | sed "s|^$licences/|licences/|" | head -n 1)"
    else
        echo "FAIL: $program holds $2, but no file in licences/ has '$1'"
        status=1
    fi
}

# The package's README.txt gives a credit a licence asks for.
credit_in_readme() {
    if grep -qF "$1" "$licences/README.txt" 2>/dev/null; then
        echo "ok: the credit for $2 is in licences/README.txt"
    else
        echo "FAIL: $program holds $2, but licences/README.txt lacks its credit ('$1')"
        status=1
    fi
}

# Folionix's own licence, the README, Qt under the LGPL-3.0 and each library Qt bundles.
check_qt_notices() {
    local repository_licence=$1 folder pattern
    cmp -s "$licences/Folionix-LICENSE.txt" "$repository_licence" ||
        { echo "FAIL: licences/Folionix-LICENSE.txt is not $repository_licence"; status=1; }
    [ -s "$licences/README.txt" ] || { echo "FAIL: licences/README.txt (sources, relinking) is missing"; status=1; }
    while read -r folder pattern; do
        if has "$pattern"; then notice "Qt-3rdparty/$folder.txt" "Qt's bundled $folder" "symbols like /$pattern/"; fi
    done <<'LIBRARIES'
zlib ^z_(in|de)flate
libpng ^png_
libjpeg ^jpeg_
freetype ^FT_
harfbuzz-ng ^hb_
pcre2 pcre2_real_code
double-conversion double_conversion
md4c ^md_parse$
blake2 blake2b
md4 md4_context
md5 MD5Transform
sha1 sha1ProcessChunk
rfc6234 SHA224Reset
easing easeInOutCirc
xcb ^xcb_input_
forkfd forkfd_fork_fallback
LIBRARIES
    # Qt's own code taken from elsewhere, as Qt's attribution files outside src/3rdparty name it
    # (src/gui/painting, src/gui/text, src/corelib/tools; the MIME database in src/corelib/mimetypes).
    while read -r name pattern; do
        if has "$pattern"; then notice "Qt-attributions/$name.txt" "Qt's $name" "symbols like /$pattern/"; fi
    done <<'PIECES'
grayraster ^qt_ft_grays_raster$
smooth-scaling qSmoothScaleImage
x-server-helper miRegionOp
mime-database mimetype_database
aglfn unicode_to_agl_map
siphash _ZL7siphash
PIECES
    # The sentences FreeType's and the IJG's licences ask for in the documentation.
    if has '^FT_|^qt_ft_grays_raster$'; then credit_in_readme 'The FreeType Project (www.freetype.org)' "FreeType's code"; fi
    if has '^jpeg_'; then credit_in_readme 'the work of the Independent JPEG Group' "the IJG's libjpeg"; fi
    has '^_ZN7QString' || { echo "FAIL: no Qt in $program? (no QString symbols)"; status=1; }
    notice Qt-LGPL-3.0.txt "Qt" "QString"
    grep -q 'Version 3, 29 June 2007' "$licences/Qt-LGPL-3.0.txt" 2>/dev/null ||
        { echo "FAIL: licences/Qt-LGPL-3.0.txt is not the LGPL version 3"; status=1; }
}
