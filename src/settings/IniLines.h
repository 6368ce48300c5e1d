#pragma once

#include "settings/TextEncodings.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How the lines of a settings file read, in the 8-bit form the document holds them in (see
// TextEncodings.h). A line ends at LF, CRLF or CR. Blanks are spaces and tabs. A line whose first
// non-blank is ";" or "#" is a comment; "[name]" starts a section; "name = value" is a key; any
// other line is none of these.
namespace folionix::ini {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Bytes [begin, end) of the text.
struct Range {
    qsizetype begin;
    qsizetype end;
};

// The range without the blanks at either end.
inline Range trimmed(QByteArrayView text, Range r)
{
    while (r.begin < r.end && isBlank(text[r.begin]))
        ++r.begin;
    while (r.end > r.begin && isBlank(text[r.end - 1]))
        --r.end;
    return r;
}

struct Line {
    qsizetype begin; // first byte
    qsizetype end;   // one past the last byte, line break excluded
    qsizetype next;  // start of the following line (== end when there is no line break)

    QByteArrayView in(QByteArrayView text) const { return text.sliced(begin, end - begin); }
    // A line is UTF-8 when it is valid UTF-8 as a whole; otherwise it is Windows-1252.
    bool isUtf8(QByteArrayView text) const { return ini::isUtf8(in(text)); }
};

// The line that starts at pos. Inline, as trimmed() above: they run on every line of a section
// as it is indexed.
inline Line lineAt(QByteArrayView text, qsizetype pos)
{
    const char *data = text.data();
    const qsizetype size = text.size();
    qsizetype i = pos;
    while (i < size && data[i] != '\n' && data[i] != '\r')
        ++i;
    qsizetype next = i;
    if (next < size)
        next += (data[next] == '\r' && next + 1 < size && data[next + 1] == '\n') ? 2 : 1;
    return {pos, i, next};
}

enum class LineKind { Other, Section, Key };

struct ParsedLine {
    LineKind kind = LineKind::Other;
    Range name{0, 0};         // section or key name, trimmed
    qsizetype valueBegin = 0; // first byte after "=" and its blanks
};

ParsedLine parseLine(QByteArrayView text, const Line &line);

// Calls visit(line, parsed) for each line in order from the one at pos until it returns false;
// returns where the line after the last one visited starts.
template<typename Visit> qsizetype forEachLine(QByteArrayView text, qsizetype pos, Visit visit)
{
    while (pos < text.size()) {
        const Line line = lineAt(text, pos);
        pos = line.next;
        if (!visit(line, parseLine(text, line)))
            break;
    }
    return pos;
}

// The text of bytes within a line. In a UTF-16 file no line is Windows-1252: there a line that
// is not valid UTF-8 holds a lone surrogate.
QString decodeText(QByteArrayView text, const Line &line, Range bytes, bool utf16);
// A section or key name as it reads.
QString nameText(QByteArrayView text, const Line &line, Range name, bool utf16);
// Whether the name reads as the wanted one, without regard to case.
bool sameName(QByteArrayView text, const Line &line, Range name, QStringView wanted, bool utf16);

} // namespace folionix::ini
