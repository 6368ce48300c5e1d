#include "settings/IniDocument.h"

#include "settings/HexDigit.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace folionix {

namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView Utf16LEMark("\xFF\xFE");
constexpr QByteArrayView Utf16BEMark("\xFE\xFF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

struct Range {
    qsizetype begin;
    qsizetype end;
};

Range trimmed(QByteArrayView text, Range r)
{
    while (r.begin < r.end && isBlank(text[r.begin]))
        ++r.begin;
    while (r.end > r.begin && isBlank(text[r.end - 1]))
        --r.end;
    return r;
}

// Windows-1252 bytes 0x80..0x9F; the five undefined ones map to the C1 controls.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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

QString decodeText(QByteArrayView bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

struct Line {
    qsizetype begin; // first byte
    qsizetype end;   // one past the last byte, line break excluded
    qsizetype next;  // start of the following line (== end when there is no line break)

    QByteArrayView in(QByteArrayView text) const { return text.sliced(begin, end - begin); }
    // A line is UTF-8 when it is valid UTF-8 as a whole; otherwise it is Windows-1252.
    bool isUtf8(QByteArrayView text) const { return in(text).isValidUtf8(); }
};

Line lineAt(QByteArrayView text, qsizetype pos)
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

ParsedLine parseLine(QByteArrayView text, const Line &line)
{
    qsizetype i = line.begin;
    while (i < line.end && isBlank(text[i]))
        ++i;
    if (i == line.end || text[i] == ';' || text[i] == '#')
        return {};
    const QByteArrayView content = text.sliced(0, line.end);
    if (text[i] == '[') {
        const qsizetype close = content.indexOf(']', i + 1);
        const qsizetype stop = close < 0 ? line.end : close;
        return {LineKind::Section, trimmed(text, {i + 1, stop}), 0};
    }
    const qsizetype eq = content.indexOf('=', i);
    if (eq < 0)
        return {};
    qsizetype v = eq + 1;
    while (v < line.end && isBlank(text[v]))
        ++v;
    return {LineKind::Key, trimmed(text, {i, eq}), v};
}

// Calls visit(line, parsed) for each line in order until it returns false.
template<typename Visit> void forEachLine(QByteArrayView text, Visit visit)
{
    for (qsizetype pos = 0; pos < text.size();) {
        const Line line = lineAt(text, pos);
        if (!visit(line, parseLine(text, line)))
            return;
        pos = line.next;
    }
}

QString nameText(QByteArrayView text, const Line &line, Range name)
{
    const QByteArrayView bytes = text.sliced(name.begin, name.end - name.begin);
    return isAscii(bytes) ? QString::fromLatin1(bytes) : decodeText(bytes, line.isUtf8(text));
}

bool sameName(QByteArrayView text, const Line &line, Range name, QStringView wanted)
{
    const QByteArrayView bytes = text.sliced(name.begin, name.end - name.begin);
    if (isAscii(bytes))
        return QLatin1StringView(bytes).compare(wanted, Qt::CaseInsensitive) == 0;
    return QStringView(nameText(text, line, name)).compare(wanted, Qt::CaseInsensitive) == 0;
}

bool needsQuotes(QStringView value)
{
    if (value.isEmpty())
        return false;
    if (value.front() == u' ' || value.front() == u'\t' || value.back() == u' ' ||
        value.back() == u'\t')
        return true;
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return true;
    for (const QChar c : value) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

} // namespace

struct IniDocument::Location {
    qsizetype sectionEnd = -1;      // insertion point after the section's last non-blank line
    qsizetype sectionEndBreak = -1; // where that line's own line break starts
    qsizetype lineBegin = -1;       // the key's line, when found
    qsizetype valueBegin = -1;      // and its value
    qsizetype valueEnd = -1;
    bool utf8 = true;
};

IniDocument IniDocument::fromBytes(const QByteArray &bytes)
{
    IniDocument doc;
    QByteArrayView view(bytes);
    for (const auto &[mark, encoding] : {std::pair{Utf16LEMark, Encoding::Utf16LE},
                                         std::pair{Utf16BEMark, Encoding::Utf16BE}}) {
        if (view.startsWith(mark)) {
            doc.m_encoding = encoding;
            doc.m_marks = mark.toByteArray();
            QStringDecoder decode(encoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                : QStringDecoder::Utf16BE);
            doc.m_text = QString(decode(view.sliced(mark.size()))).toUtf8();
            return doc;
        }
    }
    while (view.startsWith(Utf8Mark)) {
        doc.m_marks += Utf8Mark;
        view = view.sliced(Utf8Mark.size());
    }
    doc.m_text = view.toByteArray();
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    if (m_encoding == Encoding::EightBit)
        return m_marks + m_text;
    QStringEncoder encode(m_encoding == Encoding::Utf16LE ? QStringEncoder::Utf16LE
                                                          : QStringEncoder::Utf16BE);
    return m_marks + QByteArray(encode(QString::fromUtf8(m_text)));
}

IniDocument::Location IniDocument::locate(QStringView section, QStringView key) const
{
    const QByteArrayView text(m_text);
    Location loc;
    bool inSection = false;
    forEachLine(text, [&](const Line &line, const ParsedLine &parsed) {
        if (parsed.kind == LineKind::Section) {
            if (inSection)
                return false; // only the first section of that name counts
            inSection = sameName(text, line, parsed.name, section);
        }
        if (!inSection)
            return true;
        const Range content = trimmed(text, {line.begin, line.end});
        if (content.begin < content.end) {
            loc.sectionEnd = line.next;
            loc.sectionEndBreak = line.end;
        }
        if (parsed.kind == LineKind::Key && sameName(text, line, parsed.name, key)) {
            loc.lineBegin = line.begin;
            loc.valueBegin = parsed.valueBegin;
            loc.valueEnd = line.end;
            loc.utf8 = line.isUtf8(text);
            return false;
        }
        return true;
    });
    return loc;
}

void IniDocument::buildIndex() const
{
    m_index.clear();
    const QByteArrayView text(m_text);
    QSet<QString> seenSections;
    QString current;
    bool inFirstOccurrence = false;
    forEachLine(text, [&](const Line &line, const ParsedLine &parsed) {
        if (parsed.kind == LineKind::Section) {
            current = nameText(text, line, parsed.name).toCaseFolded();
            inFirstOccurrence = !seenSections.contains(current);
            seenSections.insert(current);
        } else if (parsed.kind == LineKind::Key && inFirstOccurrence) {
            std::pair<QString, QString> name{current,
                                             nameText(text, line, parsed.name).toCaseFolded()};
            if (!m_index.contains(name)) // the first key of a name wins
                m_index.insert(std::move(name), {parsed.valueBegin, line.end, line.isUtf8(text)});
        }
        return true;
    });
    m_indexed = true;
}

QString IniDocument::valueAt(qsizetype begin, qsizetype end, bool utf8) const
{
    const Range value = trimmed(m_text, {begin, end});
    return decodeValue(decodeText(QByteArrayView(m_text).sliced(value.begin, value.end - value.begin), utf8));
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    // One read scans; a second one builds the index that serves every read after it.
    if (!m_indexed && !m_scannedOnce) {
        m_scannedOnce = true;
        const Location loc = locate(section, key);
        if (loc.valueBegin < 0)
            return std::nullopt;
        return valueAt(loc.valueBegin, loc.valueEnd, loc.utf8);
    }
    if (!m_indexed)
        buildIndex();
    const auto found =
        m_index.constFind({section.toString().toCaseFolded(), key.toString().toCaseFolded()});
    if (found == m_index.cend())
        return std::nullopt;
    return valueAt(found->begin, found->end, found->utf8);
}

QByteArray IniDocument::lineBreak() const
{
    // New lines follow the file's first line break; a new file gets LF.
    const Line first = lineAt(m_text, 0);
    return first.next > first.end ? m_text.sliced(first.end, first.next - first.end)
                                  : QByteArray("\n");
}

void IniDocument::setValue(QStringView section, QStringView key, QStringView value)
{
    m_indexed = false;
    m_scannedOnce = false;
    m_index.clear();
    const QByteArray stored = encodeValue(value).toUtf8();
    const Location loc = locate(section, key);
    if (loc.valueBegin >= 0) {
        // The new value is UTF-8; a Windows-1252 line keeps its meaning by becoming UTF-8 whole.
        const QByteArrayView prefix =
            QByteArrayView(m_text).sliced(loc.lineBegin, loc.valueBegin - loc.lineBegin);
        if (loc.utf8 || isAscii(prefix)) {
            m_text.replace(loc.valueBegin, loc.valueEnd - loc.valueBegin, stored);
        } else {
            m_text.replace(loc.lineBegin, loc.valueEnd - loc.lineBegin,
                           fromCp1252(prefix).toUtf8() + stored);
        }
        return;
    }
    const QByteArray eol = lineBreak();
    const QByteArray keyLine = key.toUtf8() + '=' + stored;
    if (loc.sectionEnd >= 0) {
        // The new line ends like the line before it, so a lone CR never meets a following LF
        // and turns two lines into one.
        const QByteArray before =
            m_text.sliced(loc.sectionEndBreak, loc.sectionEnd - loc.sectionEndBreak);
        if (before.isEmpty())
            m_text.insert(loc.sectionEnd, eol + keyLine + eol);
        else
            m_text.insert(loc.sectionEnd, keyLine + before);
        return;
    }
    if (!m_text.isEmpty() && !m_text.endsWith('\n') && !m_text.endsWith('\r'))
        m_text += eol;
    m_text += '[' + section.toUtf8() + ']' + eol + keyLine + eol;
}

QString IniDocument::encodeValue(QStringView value)
{
    if (!needsQuotes(value))
        return value.toString();
    QString out;
    out.reserve(value.size() + 8);
    out += u'"';
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

QString IniDocument::decodeValue(QStringView stored)
{
    if (stored.size() < 2 || stored.front() != u'"' || stored.back() != u'"')
        return stored.toString();
    const QStringView inner = stored.mid(1, stored.size() - 2);

    // Length of the escape at i, or 0 when the backslash there starts none of ours.
    auto escapeLength = [&](qsizetype i) -> qsizetype {
        if (i + 1 >= inner.size())
            return 0;
        switch (inner[i + 1].unicode()) {
        case u'\\':
        case u'"':
        case u'n':
        case u'r':
        case u't':
            return 2;
        case u'x':
            return (i + 3 < inner.size() && hexDigitValue(inner[i + 2]) >= 0 &&
                    hexDigitValue(inner[i + 3]) >= 0)
                       ? 4
                       : 0;
        default:
            return 0;
        }
    };
    // We escape every backslash we write. A quoted value with a backslash that starts no escape
    // was written by someone else (say, a quoted Windows path): only its quotes come off.
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == u'\\') {
            const qsizetype length = escapeLength(i);
            if (length == 0)
                return inner.toString();
            i += length - 1;
        }
    }

    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != u'\\') {
            out += inner[i];
            continue;
        }
        const QChar e = inner[i + 1];
        switch (e.unicode()) {
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        case u't':
            out += u'\t';
            break;
        case u'x':
            out += QChar(hexDigitValue(inner[i + 2]) * 16 + hexDigitValue(inner[i + 3]));
            i += 2;
            break;
        default:
            out += e; // a backslash or a quote
        }
        ++i;
    }
    return out;
}

} // namespace folionix
