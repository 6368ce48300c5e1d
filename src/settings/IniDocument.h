#pragma once

#include "settings/KeyIndex.h"

#include <QByteArray>
#include <QHash>
#include <QList>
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
// UTF-16 byte-order mark is read as UTF-16 and written back in it, unit for unit: a lone
// surrogate reads as U+FFFD but stays in the file, and so does an odd last byte.
//
// Writing: a key's value is replaced where it stands, unless the line already reads as the new
// value; a new key goes after the last line of its section, a new section goes at the end; every
// other line keeps its bytes. A value that would not survive as it is (outer blanks, control
// characters, surrounding quotes) is written quoted.
class IniDocument {
public:
    static IniDocument fromBytes(const QByteArray &bytes);
    // How the lines a write adds end where the text has no line break of its own yet (an empty
    // or new file); a file that has one keeps its own. LF unless set.
    void setNewLineBreak(const QByteArray &lineBreak) { m_newLineBreak = lineBreak; }
    QByteArray toBytes() const;

    std::optional<QString> value(QStringView section, QStringView key) const;
    void setValue(QStringView section, QStringView key, QStringView value);
    // Several keys of one section at once: one pass over the file, whatever its size.
    using KeyValues = QList<std::pair<QString, QString>>;
    void setValues(QStringView section, const KeyValues &values);

private:
    // Built for a section the first time it is asked for, as far as lookups need: keys are
    // indexed in file order until the one asked for turns up, so the usual file, whose own keys
    // come first, is hardly scanned at all. The other sections of a large file cost one pass over
    // their lines and nothing kept. Only the first block of a section's name counts.
    // Where a section's last non-blank line ends: new keys go after it.
    struct SectionEnd {
        bool found = false;     // the section is in the text
        qsizetype at = -1;      // after that line and its line break
        qsizetype lineEnd = -1; // where that line's own line break starts
    };
    struct SectionIndex {
        SectionEnd end;
        qsizetype cursor = -1; // the next line to index
        bool complete = false; // every line of the section is indexed
        ini::KeyIndex keys;
    };
    SectionIndex &section(QStringView name) const;
    // Indexes further lines of the section, up to the key named (all of them for an empty name).
    void advance(SectionIndex &index, QStringView until) const;
    const ini::KeyRange *find(SectionIndex &index, QStringView key) const;
    QString valueAt(const ini::KeyRange &range) const;
    QByteArray lineBreak() const;

    // The steps of a write (IniDocument.cpp): what changes, worked out before any byte moves;
    // the new keys; the values replaced.
    struct Replacement;
    struct Edits;
    Edits plannedEdits(SectionIndex &index, const KeyValues &values) const;
    Replacement replacement(const ini::KeyRange &key, QStringView value) const;
    void insertNewKeys(QStringView sectionName, const SectionEnd &end, const Edits &edits);

    enum class Encoding { EightBit, Utf16LE, Utf16BE };
    Encoding m_encoding = Encoding::EightBit;
    QByteArray m_marks; // the byte-order marks the file starts with, kept as they were
    // The lines, in the 8-bit form above; UTF-16 files as generalized UTF-8, in which a lone
    // surrogate takes the three bytes of its code point.
    QByteArray m_text;
    QByteArray m_tail; // the odd last byte of a UTF-16 file, which ends it again when written
    QByteArray m_newLineBreak = "\n"; // for a document without a line break of its own
    mutable QHash<QString, SectionIndex> m_sections; // a write drops them
};

} // namespace folionix
