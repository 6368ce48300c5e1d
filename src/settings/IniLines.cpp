/*
 * Classifies one line of the document's 8-bit text and turns name bytes into text for matching.
 * Every position taken and returned is an offset into the whole text, not into the line, so
 * callers can slice names and values straight out of the document.
 */
#include "settings/IniLines.h"

namespace folionix::ini {

ParsedLine parseLine(QByteArrayView text, const Line &line)
{
    qsizetype i = line.begin;
    while (i < line.end && isBlank(text[i]))
        ++i;
    if (i == line.end || text[i] == ';' || text[i] == '#')
        return {};
    // Searching this prefix keeps a "]" or "=" on a later line from being found, while the offsets
    // stay absolute.
    const QByteArrayView content = text.sliced(0, line.end);
    if (text[i] == '[') {
        const qsizetype close = content.indexOf(']', i + 1);
        // With no "]" the name runs to the line end. Anything after the first "]" is ignored.
        const qsizetype stop = close < 0 ? line.end : close;
        return {LineKind::Section, trimmed(text, {i + 1, stop}), 0};
    }
    // A line with no "=" is neither section nor key. For "  Color = 12" starting at 0, the name is
    // bytes 2 to 7 and the value starts at 10.
    const qsizetype eq = content.indexOf('=', i);
    if (eq < 0)
        return {};
    qsizetype v = eq + 1;
    while (v < line.end && isBlank(text[v]))
        ++v;
    return {LineKind::Key, trimmed(text, {i, eq}), v};
}

QString decodeText(QByteArrayView text, const Line &line, Range bytes, bool utf16)
{
    const QByteArrayView slice = text.sliced(bytes.begin, bytes.end - bytes.begin);
    // In a UTF-16 document a line that is not valid UTF-8 holds a lone surrogate, so it needs the
    // generalized decoding.
    if (utf16)
        return fromWtf8(slice);
    return line.isUtf8(text) ? QString::fromUtf8(slice) : fromCp1252(slice);
}

QString nameText(QByteArrayView text, const Line &line, Range name, bool utf16)
{
    const QByteArrayView bytes = text.sliced(name.begin, name.end - name.begin);
    // ASCII names skip the per-line UTF-8 check and decoding.
    return isAscii(bytes) ? QString::fromLatin1(bytes) : decodeText(text, line, name, utf16);
}

bool sameName(QByteArrayView text, const Line &line, Range name, QStringView wanted, bool utf16)
{
    const QByteArrayView bytes = text.sliced(name.begin, name.end - name.begin);
    // The ASCII path compares without building a QString, since this runs on every line of an
    // indexed section.
    if (isAscii(bytes))
        return QLatin1StringView(bytes).compare(wanted, Qt::CaseInsensitive) == 0;
    return QStringView(nameText(text, line, name, utf16)).compare(wanted, Qt::CaseInsensitive) == 0;
}

} // namespace folionix::ini
