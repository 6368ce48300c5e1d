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
    for (const auto &[mark, encoding] :
         {std::pair{Utf16LEMark, Encoding::Utf16LE}, std::pair{Utf16BEMark, Encoding::Utf16BE}}) {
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
        index.end = {true, line.next, line.end}; // new keys go right after the header at least
        index.cursor = line.next;
        return false;
    });
    index.complete = !index.end.found;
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
        if (content.begin < content.end)
            index.end = {true, line.next, line.end};
        if (parsed.kind != LineKind::Key)
            return true;
        const QByteArrayView bytes =
            text.sliced(parsed.name.begin, parsed.name.end - parsed.name.begin);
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
    return first.next > first.end ? m_text.sliced(first.end, first.next - first.end)
                                  : m_newLineBreak;
}

void IniDocument::setValue(QStringView sectionName, QStringView key, QStringView value)
{
    setValues(sectionName, {{key.toString(), value.toString()}});
}

// A value replaced where it stands.
struct IniDocument::Replacement {
    qsizetype begin;
    qsizetype end;
    QByteArray bytes;
};

struct IniDocument::Edits {
    // Values of keys that are there, by the line's first byte; a later value of a key wins.
    std::map<qsizetype, Replacement> replacements;
    // Keys that are not there become new lines, in the order first given, with the last value
    // given.
    QList<QString> newKeys; // case-folded
    QHash<QString, QByteArray> newLines;

    void addNewKey(const QString &key, QStringView value)
    {
        const QString folded = key.toCaseFolded();
        if (!newLines.contains(folded))
            newKeys.append(folded);
        newLines.insert(folded, key.toUtf8() + '=' + encodeValue(value).toUtf8());
    }
};

void IniDocument::setValues(QStringView sectionName, const KeyValues &values)
{
    SectionIndex &index = section(sectionName);
    advance(index, {}); // where the section ends, and every key in it
    const Edits edits = plannedEdits(index, values);
    const SectionEnd end = index.end;
    m_sections.clear(); // the index goes with the text it describes
    // From the end of the file backwards, so that no edit moves the places of those to come:
    // new keys go below every line of their section.
    if (!edits.newKeys.isEmpty())
        insertNewKeys(sectionName, end, edits);
    for (auto edit = edits.replacements.crbegin(); edit != edits.replacements.crend(); ++edit)
        m_text.replace(edit->second.begin, edit->second.end - edit->second.begin,
                       edit->second.bytes);
}

IniDocument::Edits IniDocument::plannedEdits(SectionIndex &index, const KeyValues &values) const
{
    Edits edits;
    for (const auto &[key, value] : values) {
        const KeyRange *found = find(index, key);
        // Every key is written at every save: a line that already reads as the value keeps its
        // bytes, so that its encoding and someone else's quoting survive.
        if (!found)
            edits.addNewKey(key, value);
        else if (valueAt(*found) == value)
            edits.replacements.erase(found->lineBegin);
        else
            edits.replacements.insert_or_assign(found->lineBegin, replacement(*found, value));
    }
    return edits;
}

IniDocument::Replacement IniDocument::replacement(const KeyRange &key, QStringView value) const
{
    const QByteArray stored = encodeValue(value).toUtf8();
    // The new value is UTF-8; a Windows-1252 line keeps its meaning by becoming UTF-8.
    const QByteArrayView prefix =
        QByteArrayView(m_text).sliced(key.lineBegin, key.valueBegin - key.lineBegin);
    if (m_encoding != Encoding::EightBit || isAscii(prefix) ||
        Line{key.lineBegin, key.valueEnd, 0}.isUtf8(m_text))
        return {key.valueBegin, key.valueEnd, stored};
    return {key.lineBegin, key.valueEnd, fromCp1252(prefix).toUtf8() + stored};
}

void IniDocument::insertNewKeys(QStringView sectionName, const SectionEnd &end, const Edits &edits)
{
    const QByteArray eol = lineBreak();
    // A new line ends like the line before it, so a lone CR never meets a following LF and turns
    // two lines into one.
    const QByteArray before =
        end.found ? m_text.sliced(end.lineEnd, end.at - end.lineEnd) : QByteArray();
    const QByteArray separator = before.isEmpty() ? eol : before;
    QByteArray block;
    for (const QString &key : edits.newKeys)
        block += edits.newLines.value(key) + separator;
    if (end.found && before.isEmpty()) {
        m_text.insert(end.at, eol + block); // after the file's last line, which has no break
    } else if (end.found) {
        m_text.insert(end.at, block);
    } else {
        if (!m_text.isEmpty() && !m_text.endsWith('\n') && !m_text.endsWith('\r'))
            m_text += eol;
        m_text += '[' + sectionName.toUtf8() + ']' + eol + block;
    }
}

} // namespace folionix
