#pragma once

#include <QByteArrayView>

#include <optional>

// The one rule by which the program reads a UTF-8 character byte by byte. Where a whole text is
// valid, QByteArrayView::isValidUtf8() and QString::fromUtf8() do the same faster: they follow
// this rule on every sequence of up to four bytes (fromUtf8 also drops a U+FEFF at the start).
namespace folionix::files {

struct Utf8Char {
    char32_t code;
    int length; // in bytes, 1 to 4
};

// Whether a surrogate's code point, in the three bytes it would take, is a character: never in
// UTF-8, but in the generalized form ("WTF-8") that holds a UTF-16 text with a lone surrogate.
enum class Surrogates { Invalid, Valid };

// The valid character that starts at byte i, or nothing. None starts at a byte that leads no
// sequence (0x80..0xBF, 0xF8..0xFF), nor at a sequence that is cut short, written in more bytes
// than it needs (overlong), above U+10FFFF, or a surrogate unless allowed. Inline, because the
// text of a UTF-16 settings file goes through it character by character each way.
inline std::optional<Utf8Char> utf8CharAt(QByteArrayView bytes, qsizetype i,
                                          Surrogates surrogates = Surrogates::Invalid)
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
        value = (value << 6) | (byteAt(i + k) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < least || value > 0x10FFFF || (surrogate && surrogates == Surrogates::Invalid))
        return std::nullopt;
    return Utf8Char{value, length};
}

} // namespace folionix::files
