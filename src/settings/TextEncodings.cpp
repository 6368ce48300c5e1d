#include "settings/TextEncodings.h"

#include "files/Utf8.h"

#include <array>

namespace folionix::ini {

bool isUtf8(QByteArrayView bytes)
{
    // Qt's check follows the same rule, and skips ASCII many bytes at a time.
    return bytes.isValidUtf8();
}

namespace {

// Windows-1252 bytes 0x80..0x9F; the five undefined ones map to the C1 controls.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The units of UTF-16 bytes in either byte order.
struct Utf16Units {
    const uchar *data;
    qsizetype count;
    bool bigEndian;

    char32_t at(qsizetype i) const
    {
        return bigEndian ? char32_t(data[2 * i] << 8 | data[2 * i + 1])
                         : char32_t(data[2 * i + 1] << 8 | data[2 * i]);
    }
    // Whether a surrogate pair starts at unit i.
    bool pairAt(qsizetype i) const
    {
        return QChar::isHighSurrogate(at(i)) && i + 1 < count && QChar::isLowSurrogate(at(i + 1));
    }
};

qsizetype wtf8Size(const Utf16Units &units)
{
    qsizetype size = 0;
    for (qsizetype i = 0; i < units.count; ++i) {
        const char32_t unit = units.at(i);
        if (units.pairAt(i)) {
            size += 4;
            ++i;
        } else {
            size += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        }
    }
    return size;
}

uchar *putWtf8(uchar *out, char32_t c)
{
    if (c < 0x80) {
        *out++ = uchar(c);
    } else if (c < 0x800) {
        *out++ = uchar(0xC0 | c >> 6);
        *out++ = uchar(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = uchar(0xE0 | c >> 12);
        *out++ = uchar(0x80 | (c >> 6 & 0x3F));
        *out++ = uchar(0x80 | (c & 0x3F));
    } else {
        *out++ = uchar(0xF0 | c >> 18);
        *out++ = uchar(0x80 | (c >> 12 & 0x3F));
        *out++ = uchar(0x80 | (c >> 6 & 0x3F));
        *out++ = uchar(0x80 | (c & 0x3F));
    }
    return out;
}

// The code point at i, a surrogate included, and i moved past it. The text is always well
// formed; a byte that starts nothing still reads as U+FFFD, one byte long, rather than overrun.
char32_t takeWtf8(QByteArrayView wtf8, qsizetype &i)
{
    const std::optional<files::Utf8Char> c = files::utf8CharAt(wtf8, i, files::Surrogates::Valid);
    i += c ? c->length : 1;
    return c ? c->code : 0xFFFD;
}

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? Cp1252High[b - 0x80] : char16_t(b);
    }
    return text;
}

QByteArray wtf8FromUtf16(QByteArrayView bytes, bool bigEndian)
{
    const Utf16Units units{reinterpret_cast<const uchar *>(bytes.data()), bytes.size() / 2,
                           bigEndian};
    // Measured first, so that a file of 64 MiB is not copied while it grows; with room to spare
    // for the lines a save adds, which would otherwise move the whole text.
    const qsizetype size = wtf8Size(units);
    QByteArray text;
    text.reserve(size + 4096);
    text.resize(size);
    auto *out = reinterpret_cast<uchar *>(text.data());
    for (qsizetype i = 0; i < units.count; ++i) {
        char32_t c = units.at(i);
        if (units.pairAt(i)) {
            c = QChar::surrogateToUcs4(char16_t(c), char16_t(units.at(i + 1)));
            ++i;
        }
        out = putWtf8(out, c);
    }
    return text;
}

void appendUtf16(QByteArray &bytes, QByteArrayView wtf8, bool bigEndian)
{
    // No code point takes more bytes in UTF-16 than in UTF-8, and an ASCII file (the usual one)
    // takes exactly twice as many.
    const qsizetype start = bytes.size();
    bytes.resize(start + 2 * wtf8.size());
    auto *out = reinterpret_cast<uchar *>(bytes.data()) + start;
    auto put = [&](char16_t unit) {
        *out++ = uchar(bigEndian ? unit >> 8 : unit);
        *out++ = uchar(bigEndian ? unit : unit >> 8);
    };
    for (qsizetype i = 0; i < wtf8.size();) {
        // ASCII, the usual text, without a call per byte.
        char32_t c = static_cast<unsigned char>(wtf8[i]);
        if (c < 0x80)
            ++i;
        else
            c = takeWtf8(wtf8, i);
        if (c >= 0x10000) {
            put(QChar::highSurrogate(c));
            put(QChar::lowSurrogate(c));
        } else {
            put(char16_t(c));
        }
    }
    bytes.truncate(reinterpret_cast<char *>(out) - bytes.data());
}

QString fromWtf8(QByteArrayView wtf8)
{
    QString text;
    text.reserve(wtf8.size());
    for (qsizetype i = 0; i < wtf8.size();) {
        const char32_t c = takeWtf8(wtf8, i);
        if (c >= 0x10000) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(QChar::isSurrogate(c) ? char16_t(0xFFFD) : char16_t(c));
        }
    }
    return text;
}

} // namespace folionix::ini
