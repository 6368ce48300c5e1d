/*
 * Colour, title-bar, shortcut, tab-order and busy-cursor helpers for windows. Each free function
 * acts only on the widget it is given. Colours come from stored values through
 * platform::paintColor, and shortcuts come through shortcutFromStored. BusyCursor holds at most
 * one override cursor: show pushes it on the first call and pumps non-input events on every call,
 * and the destructor pops it only if it was pushed.
 */
#include "widgets/Widgets.h"

#include "widgets/Shortcuts.h"
#include "platform/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace folionix::widgets {

void setBackgroundColor(QWidget *widget, quint32 storedColor, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    // Only the one role given is replaced; every other role keeps its current colour.
    palette.setColor(role, platform::paintColor(storedColor));
    widget->setPalette(palette);
}

void useMinimisableTitleBar(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

QAction *addHiddenShortcut(QMenu *menu, QWidget *window, const QString &objectName,
                           const QString &caption, quint16 storedShortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setShortcut(shortcutFromStored(storedShortcut));
    window->addAction(action);
    return action;
}

void setTextColor(QWidget *widget, quint32 storedColor)
{
    const QColor color = platform::paintColor(storedColor);
    QPalette palette = widget->palette();
    // All three text roles take the same colour, covering plain window text, button captions and
    // the contents of edit boxes.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

void setWindowCaption(QWidget *window, const QString &caption)
{
    // A zero-width space is a title that shows nothing.
    const QString title = caption.isEmpty() ? QString(QChar(0x200B)) : caption;
    // The copy is taken because replace works in place and `title` is const.
    window->setWindowTitle(QString(title).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            stops << w;
    }
    return stops;
}

BusyCursor::~BusyCursor()
{
    // This matches the single setOverrideCursor in show, so the application's cursor stack stays
    // balanced however often show was called.
    if (m_shown)
        QApplication::restoreOverrideCursor();
}

void BusyCursor::show()
{
    if (!m_shown) {
        m_shown = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // This runs on every call, not only the first, so the windows keep painting while user input
    // stays queued until the wait ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace folionix::widgets
