#pragma once

#include <QByteArrayView>

#include <optional>

// The one rule by which the program reads a UTF-8 character byte by byte. Where a whole text is
// valid, QByteArrayView::isValidUtf8() and QString::fromUtf8() do the same faster: they follow
// this rule on every sequence of up to four bytes.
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
// than it needs (overlong), above U+10FFFF, or a surrogate unless allowed.
std::optional<Utf8Char> utf8CharAt(QByteArrayView bytes, qsizetype i,
                                   Surrogates surrogates = Surrogates::Invalid);

} // namespace folionix::files
