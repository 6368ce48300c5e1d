#include "widgets/LongLineEdit.h"

#include "widgets/TextSteps.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolButton>

// The long line edit's display: the slice of its text around the first character shown, laid
// out alone, drawn with the selection and the blinking cursor, and scrolled as Qt scrolls.
namespace folionix::widgets {

namespace {

// Characters laid out around the first one shown: more than the widest field shows.
constexpr int SliceLength = 1024;
// Qt's own margins inside a line edit's contents (QLineEditPrivate).
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;

} // namespace

// Where the text is drawn, as Qt's line edit places it: inside the frame, the text margins and
// the icons of its actions.
QRect LongLineEdit::lineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()
                  ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                  .marginsRemoved(textMargins());
    for (const QToolButton *button :
         findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->isVisibleTo(this))
            continue;
        if (button->geometry().center().x() < width() / 2)
            r.setLeft(qMax(r.left(), button->geometry().right() + 1));
        else
            r.setRight(qMin(r.right(), button->geometry().left() - 1));
    }
    const int height = fontMetrics().height();
    const int top = r.y() + (r.height() - height + 1) / 2;
    return QRect(r.x() + HorizontalMargin, qMax(r.y() + VerticalMargin - 1, top),
                 r.width() - 2 * HorizontalMargin, height);
}

void LongLineEdit::layoutSlice(QTextLayout &layout, int from) const
{
    QString shown = text().mid(from, SliceLength);
    // As Qt shows them: control characters and separators as spaces, not boxes.
    for (QChar &c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// As Qt scrolls a line edit: a cursor that leaves on the left stands at the left edge, one that
// leaves on the right at the right edge, and the end of the text never leaves space behind it.
void LongLineEdit::scrollToCursor()
{
    const QString all = text();
    const int cursor = cursorPosition();
    const int size = int(all.size());
    const qreal room =
        lineRect().width() - style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    m_first = characterStart(all, qBound(0, m_first, cursor));
    QTextLayout slice;
    layoutSlice(slice, m_first);
    const int sliceEnd = m_first + int(slice.text().size());
    const bool fits = cursor <= sliceEnd && slice.lineAt(0).cursorToX(cursor - m_first) <= room;
    const bool toEnd = sliceEnd == size && m_first > 0 && slice.lineAt(0).naturalTextWidth() < room;
    if (fits && !toEnd)
        return;
    // The cursor at the right edge (or the end of the text there): the first character is the
    // one that leaves it in the room.
    const int right = toEnd && fits ? size : cursor;
    const int from = characterStart(all, qMax(0, right - SliceLength));
    QTextLayout back;
    layoutSlice(back, from);
    const QTextLine line = back.lineAt(0);
    const qreal edge = line.cursorToX(right - from) - room;
    int first = line.xToCursor(qMax<qreal>(0, edge), QTextLine::CursorBetweenCharacters);
    if (line.cursorToX(first) < edge)
        first = back.nextCursorPosition(first);
    m_first = characterStart(all, qMin(cursor, from + first));
}

int LongLineEdit::positionAt(qreal x) const
{
    QTextLayout slice;
    layoutSlice(slice, m_first);
    return m_first + slice.lineAt(0).xToCursor(x - lineRect().x());
}

QRect LongLineEdit::cursorRectangle() const
{
    QTextLayout slice;
    layoutSlice(slice, m_first);
    const int at = qBound(0, cursorPosition() - m_first, int(slice.text().size()));
    const QRect line = lineRect();
    const int x = line.x() + qRound(slice.lineAt(0).cursorToX(at));
    return QRect(x, line.y(), style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) + 1,
                 line.height());
}

void LongLineEdit::showCursor()
{
    m_cursorOn = true;
    if (hasFocus())
        m_blink.start(qMax(1, QApplication::cursorFlashTime() / 2), this);
    update();
}

void LongLineEdit::paintEvent(QPaintEvent *event)
{
    if (!m_long) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    scrollToCursor();
    const QRect line = lineRect();
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    QTextLayout slice;
    layoutSlice(slice, m_first);
    const int shown = int(slice.text().size());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int start = qBound(0, selectionStart() - m_first, shown);
        const int end = qBound(0, selectionEnd() - m_first, shown);
        if (end > start) {
            QTextLayout::FormatRange range;
            range.start = start;
            range.length = end - start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections << range;
        }
    }
    const QTextLine first = slice.lineAt(0);
    const QPointF topLeft(line.x(), line.y() - (first.ascent() - fontMetrics().ascent()));
    painter.setPen(palette().color(QPalette::Text));
    slice.draw(&painter, topLeft, selections, line);
    const int cursor = cursorPosition() - m_first;
    if (hasFocus() && m_cursorOn && !isReadOnly() && cursor >= 0 && cursor <= shown)
        slice.drawCursor(&painter, topLeft, cursor,
                         style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

void LongLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_long)
        showCursor();
}

void LongLineEdit::focusOutEvent(QFocusEvent *event)
{
    m_blink.stop();
    QLineEdit::focusOutEvent(event);
}

void LongLineEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    update(cursorRectangle());
}

} // namespace folionix::widgets
