/*
 * Decodes one UTF-8 character at a byte offset. The lead byte fixes the length and the first
 * payload bits, and each continuation byte adds six more. The result is refused when the sequence
 * is cut short, overlong, above U+10FFFF, or a surrogate that is not allowed.
 */
#include "files/Utf8.h"

namespace folionix::files {

std::optional<Utf8Char> utf8CharAt(QByteArrayView bytes, qsizetype i, Surrogates surrogates)
{
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const unsigned char lead = byteAt(i);
    if (lead < 0x80)
        return Utf8Char{lead, 1};
    int length = 0;
    char32_t value = 0;
    char32_t least = 0; // the smallest value that needs this many bytes
    if ((lead & 0xE0) == 0xC0)
        length = 2, value = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, value = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, value = lead & 0x07, least = 0x10000;
    else
        return std::nullopt;
    if (i + length > bytes.size())
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        if ((byteAt(i + k) & 0xC0) != 0x80)
            return std::nullopt;
        // Example: for E2 82 AC the value starts at 0x2, becomes 0x82, then 0x20AC; that is at
        // least 0x800, so it is kept with length 3.
        value = (value << 6) | (byteAt(i + k) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < least || value > 0x10FFFF || (surrogate && surrogates == Surrogates::Invalid))
        return std::nullopt;
    return Utf8Char{value, length};
}

} // namespace folionix::files
