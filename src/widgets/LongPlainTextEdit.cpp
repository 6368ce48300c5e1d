#include "widgets/LongPlainTextEdit.h"

#include <QKeyEvent>
#include <QMetaEnum>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace folionix::widgets {

namespace {

// The line break before a block, in its block format; none stands for LF.
constexpr int BreakBefore = QTextFormat::UserProperty + 1;
// Set on a block that goes on with the paragraph of the block before it, with no break between.
constexpr int Joined = QTextFormat::UserProperty + 2;

bool joined(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().boolProperty(Joined);
}

// Where a paragraph is cut into pieces: each cut at most PieceLength after the one before, at the
// last place in the second half of that stretch where a line may wrap, so that a piece ends as
// a wrapped line would; in a run with no such place, after the last whole character.
QList<qsizetype> cuts(QStringView paragraph)
{
    QList<qsizetype> at;
    if (paragraph.size() <= SplitLength)
        return at;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, paragraph);
    std::optional<QTextBoundaryFinder> characters;
    for (qsizetype start = 0; paragraph.size() - start > PieceLength;) {
        const qsizetype limit = start + PieceLength;
        lines.setPosition(limit + 1);
        qsizetype cut = lines.toPreviousBoundary();
        if (cut <= start + PieceLength / 2) {
            if (!characters)
                characters.emplace(QTextBoundaryFinder::Grapheme, paragraph);
            characters->setPosition(limit + 1);
            cut = characters->toPreviousBoundary();
            if (cut <= start)
                cut = limit;
        }
        at.append(cut);
        start = cut;
    }
    return at;
}

// Whether two positions are the same place in the text: only joins lie between them.
bool samePlace(const QTextDocument *document, int a, int b)
{
    if (a > b)
        std::swap(a, b);
    for (QTextBlock block = document->findBlock(a);
         a < b && a == block.position() + block.length() - 1;) {
        block = block.next();
        if (!joined(block))
            return false;
        a = block.position();
    }
    return a == b;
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

// Calls paragraph() for each paragraph of a text and lineBreak() for each line break between two,
// in order (a text without a break is one paragraph).
template<typename Paragraph, typename LineBreak>
void walkParagraphs(QStringView text, Paragraph paragraph, LineBreak lineBreak)
{
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = breakAt(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        paragraph(text.mid(start, at - start));
        lineBreak(text.mid(at, length));
        start = at += length;
    }
    paragraph(text.mid(start));
}

// Calls piece() for each piece of a paragraph and join() between two, in order.
template<typename Piece, typename Join>
void walkPieces(QStringView paragraph, Piece piece, Join join)
{
    qsizetype start = 0;
    for (const qsizetype cut : cuts(paragraph)) {
        piece(paragraph.mid(start, cut - start));
        join();
        start = cut;
    }
    piece(paragraph.mid(start));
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
    qsizetype seen = 0; // breaks so far
    walkParagraphs(
        text, [](QStringView) {},
        [&](QStringView lineBreak) {
            for (size_t kind = 0; kind < kinds.size(); ++kind) {
                if (lineBreak == kinds[kind]) {
                    ++counts[kind];
                    first[kind] = qMin(first[kind], seen);
                }
            }
            ++seen;
        });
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
    format.clearProperty(Joined);
    if (lineBreak == u"\n")
        format.clearProperty(BreakBefore);
    else
        format.setProperty(BreakBefore, lineBreak.toString());
}

void setJoined(QTextBlockFormat &format)
{
    format.clearProperty(BreakBefore);
    format.setProperty(Joined, true);
}

// A block of the text as Qt is given it, and what goes before it in the text: a line break other
// than LF, or nothing (a join).
struct Mark {
    int block;
    QString before;
};

// The text with each line break an LF and each cut of a long paragraph one more, as Qt is to
// make its blocks of it, and what each block that is not after an LF is to be marked with.
struct Shown {
    QString text;
    QList<Mark> marks;
};

Shown shownText(QStringView text)
{
    Shown shown;
    shown.text.reserve(text.size());
    int block = 0;
    const auto newBlock = [&](const QString &before) {
        shown.text += u'\n';
        ++block;
        if (before != u"\n")
            shown.marks.append({block, before});
    };
    walkParagraphs(
        text,
        [&](QStringView paragraph) {
            walkPieces(
                paragraph, [&](QStringView piece) { shown.text += piece; },
                [&] { newBlock(QString()); });
        },
        [&](QStringView lineBreak) { newBlock(lineBreak.toString()); });
    return shown;
}

// Marks the blocks Qt has made, in order. Not a step to undo.
void markBlocks(QTextDocument *document, const QList<Mark> &marks)
{
    if (marks.isEmpty())
        return;
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    QTextBlock block = document->begin();
    int number = 0;
    for (const Mark &mark : marks) {
        for (; number < mark.block; ++number)
            block = block.next();
        QTextBlockFormat format = block.blockFormat();
        if (mark.before.isEmpty())
            setJoined(format);
        else
            setBreakBefore(format, mark.before);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

// The text from one position of the document to another, each line break as it was.
QString textBetween(const QTextDocument *document, int from, int to)
{
    QString text;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        if (block.position() > from && !joined(block)) {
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
// breaks starts a block marked with it, and a long paragraph goes in in pieces.
void insertWhole(QTextCursor &cursor, QStringView text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const auto newBlock = [&cursor](QStringView before) {
        QTextBlockFormat format = cursor.blockFormat();
        if (before.isEmpty())
            setJoined(format);
        else
            setBreakBefore(format, before);
        cursor.insertBlock(format);
    };
    walkParagraphs(
        text,
        [&](QStringView paragraph) {
            walkPieces(
                paragraph,
                [&cursor](QStringView piece) {
                    if (!piece.isEmpty())
                        cursor.insertText(piece.toString());
                },
                [&] { newBlock({}); });
        },
        newBlock);
    cursor.endEditBlock();
}

bool isBackspace(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) ||
           event->matches(QKeySequence::Backspace);
}

// Whether Qt types the key's text: it has some to type and is none of the commands.
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || !(text.front().isPrint() || text.front() == u'\t'))
        return false;
    const QMetaEnum commands = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int i = 0; i < commands.keyCount(); ++i) {
        const auto command = QKeySequence::StandardKey(commands.value(i));
        if (command != QKeySequence::UnknownKey && event->matches(command))
            return false;
    }
    return true;
}

bool isStep(const QKeyEvent *event)
{
    static const QKeySequence::StandardKey steps[] = {
        QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
        QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
    };
    return std::any_of(std::begin(steps), std::end(steps),
                       [event](QKeySequence::StandardKey key) { return event->matches(key); });
}

} // namespace

LongPlainTextEdit::LongPlainTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this,
            &LongPlainTextEdit::contentsChangedAt);
}

void LongPlainTextEdit::setWholeText(const QString &text)
{
    m_typedBreak = usualBreak(text);
    const Shown shown = shownText(text);
    setPlainText(shown.text);
    markBlocks(document(), shown.marks);
    m_changedFrom = m_changedTo = -1;
}

QString LongPlainTextEdit::wholeText() const
{
    return textBetween(document(), 0, document()->characterCount() - 1);
}

void LongPlainTextEdit::insertAtCursor(const QString &text)
{
    asOneStep([&text](QTextCursor &cursor) { insertWhole(cursor, text); });
}

bool LongPlainTextEdit::event(QEvent *event)
{
    const bool handled = QPlainTextEdit::event(event);
    // Whatever the event changed (a key, a drop, a menu's command) is cut before it is painted.
    cutChangedPieces();
    return handled;
}

void LongPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (isStep(event)) {
        // A step that crossed only a join is still where it was in the text: it steps on.
        const int before = textCursor().position();
        for (int at = -1; at != textCursor().position() &&
                          (at < 0 || samePlace(document(), before, textCursor().position()));) {
            at = textCursor().position();
            QPlainTextEdit::keyPressEvent(event);
        }
        return;
    }
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Qt's Enter would give the new line the break of the line it splits.
    if (event == QKeySequence::InsertParagraphSeparator) {
        insertAtCursor(m_typedBreak);
        event->accept();
        return;
    }
    QTextCursor cursor = textCursor();
    int grown = cursor.block().length() - 1; // the block's length after the key
    if (!cursor.hasSelection()) {
        // A key that deletes takes the character beyond a join, not the join.
        const int at = cursor.position();
        if (isBackspace(event) || event->matches(QKeySequence::DeleteStartOfWord)) {
            while (cursor.atBlockStart() && joined(cursor.block()))
                cursor.setPosition(cursor.position() - 1);
        } else if (event->matches(QKeySequence::Delete) ||
                   event->matches(QKeySequence::DeleteEndOfWord)) {
            while (cursor.atBlockEnd() && joined(cursor.block().next()))
                cursor.setPosition(cursor.position() + 1);
        }
        if (cursor.position() != at)
            setTextCursor(cursor);
        if (isBackspace(event) && cursor.atBlockStart())
            grown = cursor.block().previous().length() + cursor.block().length() - 2;
        else if (event->matches(QKeySequence::Delete) && cursor.atBlockEnd())
            grown = cursor.block().length() + cursor.block().next().length() - 2;
        else if (event->matches(QKeySequence::InsertLineSeparator))
            grown += 1;
        else if (grown + event->text().size() > SplitLength && typesText(event))
            grown += int(event->text().size());
    }
    // Qt makes a typed letter or a deleted break no step of its own; one that leaves its block to
    // be cut is made one, with the cut, so that undo never takes back the cut alone.
    if (grown > SplitLength) {
        asOneStep([event](QTextCursor &cursor) {
            if (isBackspace(event))
                cursor.deletePreviousChar();
            else if (event->matches(QKeySequence::Delete))
                cursor.deleteChar();
            else if (event->matches(QKeySequence::InsertLineSeparator))
                cursor.insertText(QString(QChar::LineSeparator));
            else
                cursor.insertText(event->text());
        });
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// Makes a change and the cuts it needs one step to undo.
void LongPlainTextEdit::asOneStep(const std::function<void(QTextCursor &)> &change)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    change(cursor);
    cursor.endEditBlock();
    setTextCursor(cursor);
    cutChangedPieces();
    ensureCursorVisible();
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

void LongPlainTextEdit::contentsChangedAt(int from, int removed, int added)
{
    if (m_changedFrom < 0) {
        m_changedFrom = from;
        m_changedTo = from + added;
        return;
    }
    // What changed before moves with this change where it lies after it.
    if (m_changedTo > from)
        m_changedTo = qMax(from + added, m_changedTo + added - removed);
    m_changedFrom = qMin(m_changedFrom, from);
    m_changedTo = qMax(m_changedTo, from + added);
}

// Cuts each changed block longer than SplitLength into pieces, as part of the step to undo that
// made it so long.
void LongPlainTextEdit::cutChangedPieces()
{
    if (m_changedFrom < 0)
        return;
    struct Block {
        int position;
        QString text;
        QTextBlockFormat format;
    };
    QList<Block> tooLong;
    for (QTextBlock block = document()->findBlock(m_changedFrom);
         block.isValid() && block.position() <= m_changedTo; block = block.next()) {
        if (block.length() - 1 > SplitLength)
            tooLong.append({block.position(), block.text(), block.blockFormat()});
    }
    if (!tooLong.isEmpty()) {
        // From the end, so that each cut leaves the positions of those still to make.
        QTextCursor cursor(document());
        cursor.joinPreviousEditBlock();
        for (auto block = tooLong.crbegin(); block != tooLong.crend(); ++block) {
            QTextBlockFormat format = block->format;
            setJoined(format);
            const QList<qsizetype> at = cuts(block->text);
            for (auto cut = at.crbegin(); cut != at.crend(); ++cut) {
                cursor.setPosition(block->position + int(*cut));
                cursor.insertBlock(format);
            }
        }
        cursor.endEditBlock();
    }
    m_changedFrom = m_changedTo = -1;
}

} // namespace folionix::widgets
