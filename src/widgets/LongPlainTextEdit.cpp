#include "widgets/LongTextFields.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

namespace folionix::widgets {

namespace {

// A paragraph longer than this keeps its layout between changes.
constexpr int LongParagraphLength = 10000;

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

} // namespace

LongPlainTextEdit::LongPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent), m_wrap(wordWrapMode())
{
    // Before Qt lays out the changed text, so that it is laid out once, in the right way.
    connect(document(), &QTextDocument::contentsChange, this, &LongPlainTextEdit::contentsChangedAt);
}

void LongPlainTextEdit::setWholeText(const QString &text)
{
    const bool anywhere = longestRun(text) >= LongRunLength;
    if (anywhere)
        setWordWrapMode(QTextOption::WrapAnywhere);
    setPlainText(text);
    // Word wrapping comes back only on the new text: laid out again that way, the old one's run
    // would take half a minute.
    if (!anywhere && wordWrapMode() != m_wrap)
        setWordWrapMode(m_wrap);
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
    const bool anywhere = wordWrapMode() == QTextOption::WrapAnywhere && m_wrap != QTextOption::WrapAnywhere;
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
            const qsizetype end = qMin(text.size(), from + added - block.position() + LongRunLength);
            if (start < end && longestRun(QStringView(text).mid(start, end - start)) >= LongRunLength) {
                setWordWrapMode(QTextOption::WrapAnywhere);
                return;
            }
        }
        if (block == last)
            break;
    }
}


} // namespace folionix::widgets
