#include "widgets/LongPlainTextEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <array>
#include <limits>

namespace folionix::widgets {

namespace {

// A paragraph longer than this keeps its layout between changes.
constexpr int LongParagraphLength = 10000;
// The line break before a block, in its block format; none stands for LF.
constexpr int BreakBefore = QTextFormat::UserProperty + 1;

// The longest stretch of the text with nowhere to break a line.
qsizetype longestRun(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0, last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        longest = qMax(longest, at - last);
        last = at;
    }
    return qMax(longest, text.size() - last);
}

bool hasLongRun(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.length() > LongRunLength && longestRun(block.text()) >= LongRunLength)
            return true;
    }
    return false;
}

// How many characters of a line break start at `at` (a CRLF is one break), or 0: exactly the
// characters Qt's document makes a block boundary of.
qsizetype breakAt(QStringView text, qsizetype at)
{
    switch (text.at(at).unicode()) {
    case u'\r':
        return at + 1 < text.size() && text.at(at + 1) == u'\n' ? 2 : 1;
    case u'\n':
    case QChar::ParagraphSeparator:
    case 0xFDD0: // Qt's marks for the start and the end of a frame
    case 0xFDD1:
        return 1;
    default:
        return 0;
    }
}

// The line break a text mostly uses: LF, CRLF or CR; on a tie the one it uses first, and LF for
// a text without any.
QString usualBreak(QStringView text)
{
    const std::array<QString, 3> kinds{QStringLiteral("\n"), QStringLiteral("\r\n"),
                                       QStringLiteral("\r")};
    std::array<qsizetype, 3> counts{};
    std::array<qsizetype, 3> first;
    first.fill(std::numeric_limits<qsizetype>::max());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = breakAt(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        for (size_t kind = 0; kind < kinds.size(); ++kind) {
            if (text.mid(at, length) == kinds[kind]) {
                ++counts[kind];
                first[kind] = qMin(first[kind], at);
            }
        }
        at += length;
    }
    size_t usual = 0;
    for (size_t kind = 1; kind < kinds.size(); ++kind) {
        const bool tieFirst = counts[kind] == counts[usual] && first[kind] < first[usual];
        if (counts[kind] > counts[usual] || tieFirst)
            usual = kind;
    }
    return kinds[usual];
}

void setBreakBefore(QTextBlockFormat &format, QStringView lineBreak)
{
    if (lineBreak == u"\n")
        format.clearProperty(BreakBefore);
    else
        format.setProperty(BreakBefore, lineBreak.toString());
}

// Qt has made a block of each line of the text and knows only that a line ended there: each
// block after a break other than LF is told which it was. Not a step to undo.
void markBreaks(QTextDocument *document, QStringView text)
{
    QTextBlock block = document->begin();
    QTextCursor cursor(document);
    const bool undo = document->isUndoRedoEnabled();
    bool marking = false;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = breakAt(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        block = block.next();
        const QStringView lineBreak = text.mid(at, length);
        at += length;
        if (lineBreak == u"\n")
            continue;
        if (!marking) {
            marking = true;
            document->setUndoRedoEnabled(false);
            cursor.beginEditBlock();
        }
        QTextBlockFormat format = block.blockFormat();
        setBreakBefore(format, lineBreak);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    if (marking) {
        cursor.endEditBlock();
        document->setUndoRedoEnabled(undo);
    }
}

// The text from one position of the document to another, each line break as it was.
QString textBetween(const QTextDocument *document, int from, int to)
{
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from) {
            QString lineBreak = block.blockFormat().stringProperty(BreakBefore);
            if (lineBreak.isEmpty())
                lineBreak = QStringLiteral("\n");
            // A CR, an empty line and an LF would read back as one CRLF, one line fewer than the
            // author sees: that LF is written as a CRLF.
            if (lineBreak.startsWith(u'\n') && text.endsWith(u'\r'))
                lineBreak.prepend(u'\r');
            text += lineBreak;
        }
        const int start = qMax(0, from - block.position());
        const int end = qMin(to - block.position(), block.length() - 1);
        text += QStringView(block.text()).mid(start, end - start);
    }
    return text;
}

// Inserts a text at the cursor, in place of its selection, as one step to undo; each of its line
// breaks starts a block marked with it.
void insertWhole(QTextCursor &cursor, QStringView text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = breakAt(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        if (at > start)
            cursor.insertText(text.mid(start, at - start).toString());
        QTextBlockFormat format = cursor.blockFormat();
        setBreakBefore(format, text.mid(at, length));
        cursor.insertBlock(format);
        start = at += length;
    }
    if (start < text.size())
        cursor.insertText(text.mid(start).toString());
    cursor.endEditBlock();
}

} // namespace

LongPlainTextEdit::LongPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent), m_wrap(wordWrapMode())
{
    // Before Qt lays out the changed text, so that it is laid out once, in the right way.
    connect(document(), &QTextDocument::contentsChange, this,
            &LongPlainTextEdit::contentsChangedAt);
}

void LongPlainTextEdit::setWholeText(const QString &text)
{
    const bool anywhere = longestRun(text) >= LongRunLength;
    if (anywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    m_typedBreak = usualBreak(text);
    setPlainText(text);
    markBreaks(document(), text);
    // Word wrapping comes back only on the new text: laid out again that way, the old one's run
    // would take half a minute.
    if (!anywhere && wordWrapMode() != m_wrap)
        setWordWrapMode(m_wrap);
}

QString LongPlainTextEdit::wholeText() const
{
    return textBetween(document(), 0, document()->characterCount() - 1);
}

void LongPlainTextEdit::insertAtCursor(const QString &text)
{
    QTextCursor cursor = textCursor();
    insertWhole(cursor, text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void LongPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Qt's Enter would give the new line the break of the line it splits.
    if (!isReadOnly() && event == QKeySequence::InsertParagraphSeparator) {
        insertAtCursor(m_typedBreak);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A copy holds the selection as it is (Qt's has no-break spaces as spaces and every break as LF).
QMimeData *LongPlainTextEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *data = new QMimeData;
    data->setText(textBetween(document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

void LongPlainTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    insertAtCursor(source->text());
}

void LongPlainTextEdit::contentsChangedAt(int from, int, int added)
{
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(from + added);
    // A long paragraph keeps its layout: without it Qt analyses the whole paragraph again for
    // every cursor position it asks for (several each key press).
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block.length() > LongParagraphLength)
            block.layout()->setCacheEnabled(true);
        if (block == last)
            break;
    }
    const bool anywhere =
        wordWrapMode() == QTextOption::WrapAnywhere && m_wrap != QTextOption::WrapAnywhere;
    if (anywhere) {
        // The long run may be gone: the whole text is looked at, a few milliseconds a megabyte.
        if (!hasLongRun(document()))
            setWordWrapMode(m_wrap);
        return;
    }
    // Only a run through the change can be new; it shows within LongRunLength of it.
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block.length() > LongRunLength) {
            const QString text = block.text();
            const qsizetype start = qMax(0, from - block.position() - int(LongRunLength));
            const qsizetype end =
                qMin(text.size(), from + added - block.position() + LongRunLength);
            if (start < end &&
                longestRun(QStringView(text).mid(start, end - start)) >= LongRunLength) {
                setWordWrapMode(QTextOption::WrapAnywhere);
                return;
            }
        }
        if (block == last)
            break;
    }
}

} // namespace folionix::widgets
