#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The encodings a settings file's lines come in, and the form the text is held in while it is
// edited: UTF-8 bytes as they are, Windows-1252 lines as they are, and a UTF-16 file as
// generalized UTF-8 ("WTF-8"), in which a lone surrogate, which UTF-8 cannot carry, takes the
// three bytes its code point would, so every unit goes back as it came.
namespace folionix::ini {

// Whether the bytes are valid UTF-8, by the rule of files::utf8CharAt.
bool isUtf8(QByteArrayView bytes);

// Inline: it runs on every key name of a section as it is indexed.
inline bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Windows-1252; the five bytes it leaves undefined read as the C1 controls.
QString fromCp1252(QByteArrayView bytes);

// The 16-bit units of a UTF-16 text (an even number of bytes), held as WTF-8.
QByteArray wtf8FromUtf16(QByteArrayView bytes, bool bigEndian);
// WTF-8 back to UTF-16 units, appended to bytes.
void appendUtf16(QByteArray &bytes, QByteArrayView wtf8, bool bigEndian);
// How WTF-8 reads: a lone surrogate is U+FFFD.
QString fromWtf8(QByteArrayView wtf8);

} // namespace folionix::ini
