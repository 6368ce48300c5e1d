/*
 * Draws the label's text itself, elided to one line. A left click, or Enter or Space without
 * Shift, Ctrl or Alt, becomes the clicked signal.
 */
#include "launcher/LinkLabel.h"

#include "launcher/CaptionButton.h"

#include "widgets/Accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace folionix {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    // Tab focus only, so a mouse click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    widgets::setAccessibleRole(this, QAccessible::Link);
}

void LinkLabel::click()
{
    Q_EMIT clicked();
}

void LinkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const QString shown = fittedCaption(text(), fontMetrics(), contentsRect().width());
    const int flags = int(alignment()) | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.drawText(contentsRect(), flags, shown);
    if (hasFocus()) {
        // Dotted, in the text's own colour: the style's frame vanishes on a dark window, while
        // the text's colour is chosen to read on whatever colour the author gave the window.
        const QRect frame =
            painter.boundingRect(contentsRect(), flags, shown).adjusted(-1, 0, 1, 0) & rect();
        painter.setClipping(false);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // The rectangle is shrunk by one so the 1-pixel pen's right and bottom edges fall inside
        // the frame.
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // KeypadModifier lets the keypad's Enter through; with Shift, Ctrl or Alt the key goes on
        // to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release inside the label, so dragging out before
    // releasing cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    // clicked is emitted after the base handler returns, with m_pressed already cleared.
    if (click)
        Q_EMIT clicked();
}

} // namespace folionix
