#include "settings/IniDocument.h"

#include "settings/IniLines.h"
#include "settings/TextEncodings.h"
#include "settings/ValueQuoting.h"

#include <map>

namespace folionix {

// The text layer's parts: encodings, lines, value quoting.
using namespace ini;

namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView Utf16LEMark("\xFF\xFE");
constexpr QByteArrayView Utf16BEMark("\xFE\xFF");

} // namespace

IniDocument IniDocument::fromBytes(const QByteArray &bytes)
{
    IniDocument doc;
    QByteArrayView view(bytes);
    for (const auto &[mark, encoding] : {std::pair{Utf16LEMark, Encoding::Utf16LE},
                                         std::pair{Utf16BEMark, Encoding::Utf16BE}}) {
        if (view.startsWith(mark)) {
            doc.m_encoding = encoding;
            // A second mark right after the first is no text either, as for Qt's UTF-16
            // decoder; it is kept with the first. Units start after them, an odd byte aside.
            const qsizetype marks =
                view.sliced(mark.size()).startsWith(mark) ? 2 * mark.size() : mark.size();
            doc.m_marks = view.first(marks).toByteArray();
            const QByteArrayView units = view.sliced(marks, (view.size() - marks) & ~qsizetype(1));
            doc.m_tail = view.sliced(marks + units.size()).toByteArray();
            doc.m_text = wtf8FromUtf16(units, encoding == Encoding::Utf16BE);
            return doc;
        }
    }
    while (view.startsWith(Utf8Mark)) {
        doc.m_marks += Utf8Mark;
        view = view.sliced(Utf8Mark.size());
    }
    // With room to spare for the lines a save adds, which would otherwise move the whole text.
    doc.m_text.reserve(view.size() + 4096);
    doc.m_text.append(view);
    return doc;
}

QByteArray IniDocument::toBytes() const
{
    if (m_encoding == Encoding::EightBit)
        return m_marks + m_text;
    QByteArray bytes;
    bytes.reserve(m_marks.size() + 2 * m_text.size() + m_tail.size());
    bytes += m_marks;
    appendUtf16(bytes, m_text, m_encoding == Encoding::Utf16BE);
    return bytes + m_tail;
}

IniDocument::SectionIndex &IniDocument::section(QStringView name) const
{
    const QString folded = name.toString().toCaseFolded();
    const auto known = m_sections.find(folded);
    if (known != m_sections.end())
        return *known;
    // The first block of that name counts; its keys are indexed as lookups need them.
    const QByteArrayView text(m_text);
    SectionIndex index;
    forEachLine(text, 0, [&](const Line &line, const ParsedLine &parsed) {
        const bool utf16 = m_encoding != Encoding::EightBit;
        if (parsed.kind != LineKind::Section || !sameName(text, line, parsed.name, name, utf16))
            return true;
        index.found = true;
        index.end = line.next; // new keys go right after the header at least
        index.endBreak = line.end;
        index.cursor = line.next;
        return false;
    });
    index.complete = !index.found;
    return *m_sections.insert(folded, std::move(index));
}

namespace {

bool sameAsciiKey(QByteArrayView name, QStringView key)
{
    return QLatin1StringView(name).compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

void IniDocument::advance(SectionIndex &index, QStringView until) const
{
    if (index.complete)
        return;
    const QByteArrayView text(m_text);
    index.cursor = forEachLine(text, index.cursor, [&](const Line &line, const ParsedLine &parsed) {
        if (parsed.kind == LineKind::Section) {
            index.complete = true;
            return false;
        }
        const Range content = trimmed(text, {line.begin, line.end});
        if (content.begin < content.end) {
            index.end = line.next;
            index.endBreak = line.end;
        }
        if (parsed.kind != LineKind::Key)
            return true;
        const QByteArrayView bytes = text.sliced(parsed.name.begin, parsed.name.end - parsed.name.begin);
        const KeyRange range{line.begin, parsed.valueBegin, line.end};
        if (isAscii(bytes)) {
            index.keys.addAscii(text, parsed.name.begin, parsed.name.end, range);
            return until.isEmpty() || !sameAsciiKey(bytes, until);
        }
        const bool utf16 = m_encoding != Encoding::EightBit;
        const QString name = nameText(text, line, parsed.name, utf16).toCaseFolded();
        index.keys.addFolded(name, range);
        return until.isEmpty() || name != until.toString().toCaseFolded();
    });
    if (index.cursor >= text.size())
        index.complete = true;
}

const KeyRange *IniDocument::find(SectionIndex &index, QStringView key) const
{
    if (const KeyRange *found = index.keys.find(m_text, key))
        return found;
    if (index.complete)
        return nullptr;
    advance(index, key);
    return index.keys.find(m_text, key);
}

std::optional<QString> IniDocument::value(QStringView sectionName, QStringView key) const
{
    const KeyRange *found = find(section(sectionName), key);
    if (!found)
        return std::nullopt;
    return valueAt(*found);
}

QString IniDocument::valueAt(const KeyRange &range) const
{
    const Line line{range.lineBegin, range.valueEnd, range.valueEnd};
    const Range stored = trimmed(m_text, {range.valueBegin, range.valueEnd});
    return decodeValue(decodeText(m_text, line, stored, m_encoding != Encoding::EightBit));
}

QByteArray IniDocument::lineBreak() const
{
    // New lines follow the file's first line break; a document without one, its own.
    const Line first = lineAt(m_text, 0);
    return first.next > first.end ? m_text.sliced(first.end, first.next - first.end) : m_newLineBreak;
}

void IniDocument::setValue(QStringView sectionName, QStringView key, QStringView value)
{
    setValues(sectionName, {{key.toString(), value.toString()}});
}

void IniDocument::setValues(QStringView sectionName, const KeyValues &values)
{
    SectionIndex &index = section(sectionName);
    advance(index, {}); // where the section ends, and every key in it

    // Values of keys that are there are replaced where they stand (by line; a later value of the
    // same key wins); the others become new lines, in the order given.
    struct Replacement {
        qsizetype begin;
        qsizetype end;
        QByteArray bytes;
    };
    std::map<qsizetype, Replacement> replacements; // by the line's first byte
    QList<QString> newKeys;
    QHash<QString, QByteArray> newLines;
    for (const auto &[key, value] : values) {
        const QString folded = key.toCaseFolded();
        const KeyRange *found = find(index, key);
        if (!found) {
            if (!newLines.contains(folded))
                newKeys.append(folded);
            newLines.insert(folded, key.toUtf8() + '=' + encodeValue(value).toUtf8());
            continue;
        }
        // Every key is written at every save: a line that already reads as the value keeps its
        // bytes, so that its encoding and someone else's quoting survive.
        if (valueAt(*found) == value) {
            replacements.erase(found->lineBegin);
            continue;
        }
        const QByteArray stored = encodeValue(value).toUtf8();
        // The new value is UTF-8; a Windows-1252 line keeps its meaning by becoming UTF-8.
        const QByteArrayView prefix =
            QByteArrayView(m_text).sliced(found->lineBegin, found->valueBegin - found->lineBegin);
        if (m_encoding != Encoding::EightBit || isAscii(prefix) ||
            Line{found->lineBegin, found->valueEnd, 0}.isUtf8(m_text))
            replacements[found->lineBegin] = {found->valueBegin, found->valueEnd, stored};
        else
            replacements[found->lineBegin] = {found->lineBegin, found->valueEnd,
                                              fromCp1252(prefix).toUtf8() + stored};
    }

    // From the end of the file backwards, so that no edit moves the places of those to come.
    const bool found = index.found;
    const qsizetype end = index.end;
    const qsizetype endBreak = index.endBreak;
    m_sections.clear(); // the index goes with the text it describes
    if (!newKeys.isEmpty()) {
        const QByteArray eol = lineBreak();
        // A new line ends like the line before it, so a lone CR never meets a following LF and
        // turns two lines into one.
        const QByteArray before = found ? m_text.sliced(endBreak, end - endBreak) : QByteArray();
        const QByteArray separator = before.isEmpty() ? eol : before;
        QByteArray block;
        for (const QString &key : newKeys)
            block += newLines.value(key) + separator;
        if (found && before.isEmpty()) {
            m_text.insert(end, eol + block);
        } else if (found) {
            m_text.insert(end, block);
        } else {
            if (!m_text.isEmpty() && !m_text.endsWith('\n') && !m_text.endsWith('\r'))
                m_text += eol;
            m_text += '[' + sectionName.toUtf8() + ']' + eol + block;
        }
    }
    for (auto edit = replacements.crbegin(); edit != replacements.crend(); ++edit)
        m_text.replace(edit->second.begin, edit->second.end - edit->second.begin,
                       edit->second.bytes);
}

} // namespace folionix
