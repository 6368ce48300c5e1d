#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace folionix {

// The text of an INI file, read leniently and written minimally.
//
// Reading: LF, CRLF or CR line ends; section and key names match without regard to case,
// blanks around names, "=" and values are ignored, and the first occurrence of a section or key
// wins. Lines starting with ";" or "#" are comments. A value in double quotes loses its quotes,
// and when every backslash in it starts one of the escapes we write (backslash, quote, n, r, t,
// xHH) those are decoded; any other value is taken as it is, so backslashes in paths stay
// literal.
//
// Encodings: each line is UTF-8 when it is valid UTF-8 and Windows-1252 otherwise, so one stray
// byte garbles nothing else. Any UTF-8 byte-order marks at the start are kept. A file with a
// UTF-16 byte-order mark is read as UTF-16 and written back in it.
//
// Writing: a key's value is replaced where it stands, a new key goes after the last line of its
// section, a new section goes at the end; every other line keeps its bytes. A value that would
// not survive as it is (outer blanks, control characters, surrounding quotes) is written quoted.
class IniDocument {
public:
    static IniDocument fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    std::optional<QString> value(QStringView section, QStringView key) const;
    void setValue(QStringView section, QStringView key, QStringView value);

    // The stored form of a value and its inverse; exposed for the format tests.
    static QString encodeValue(QStringView value);
    static QString decodeValue(QStringView stored);

private:
    struct Location;
    Location locate(QStringView section, QStringView key) const;
    QByteArray lineBreak() const;
    void buildIndex() const;
    QString valueAt(qsizetype begin, qsizetype end, bool utf8) const;

    enum class Encoding { EightBit, Utf16LE, Utf16BE };
    Encoding m_encoding = Encoding::EightBit;
    QByteArray m_marks; // the byte-order marks the file starts with, kept as they were
    QByteArray m_text;  // the lines, in the 8-bit form above (UTF-16 files as UTF-8)

    // Where each key's value stands, by case-folded section and key, built on the second read so
    // that a dozen reads of a large file cost one pass; a write drops it.
    struct ValueRange {
        qsizetype begin;
        qsizetype end;
        bool utf8;
    };
    mutable QHash<std::pair<QString, QString>, ValueRange> m_index;
    mutable bool m_indexed = false;
    mutable bool m_scannedOnce = false;
};

} // namespace folionix
