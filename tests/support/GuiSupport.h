#pragma once

#include "platform/FrameExtents.h"
#include "support/FileSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// What the tests of windows share: message boxes answered as they open, the outer geometry of
// windows, context menus chosen from.
namespace folionix::test {

// Answers every modal message box that opens while it lives, from inside the box's own event
// loop, and records what the box said. Tests assert on the record afterwards.
class MessageBoxWatcher : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        int buttonCount;
        bool okIsDefaultAndEscape;
        QString defaultButton; // the text of the button Enter presses
        Qt::TextFormat format; // plain, so that markup in a name or a message shows as written
    };

    MessageBoxWatcher()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QList<Box> boxes;
    // Runs while a box is open, before it is closed (to look at the window behind it).
    std::function<void(QMessageBox *)> whileOpen;
    // Runs once for each other modal window (a dialog, the settings editor); it must close it.
    std::function<void(QWidget *)> onOtherModal;
    // The button to press in a box of several; by default OK, else the box's escape button.
    std::function<QAbstractButton *(QMessageBox *)> answer;

    QStringList texts() const
    {
        QStringList out;
        for (const Box &box : boxes)
            out << box.text;
        return out;
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            if (onOtherModal && modal != m_lastOther) {
                m_lastOther = modal;
                onOtherModal(modal);
            }
            return;
        }
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        // The text as the reader reads it: without the invisible break points long words get.
        boxes.append({box->windowTitle(), QString(box->text()).remove(QChar(0x200B)), box->icon(),
                      int(box->buttons().size()),
                      ok && box->defaultButton() == ok && box->escapeButton() == ok,
                      box->defaultButton() ? box->defaultButton()->text() : QString(),
                      box->textFormat()});
        if (whileOpen)
            whileOpen(box);
        if (QAbstractButton *chosen = answer ? answer(box) : nullptr)
            chosen->click();
        else if (ok)
            box->done(QMessageBox::Ok);
        else if (box->escapeButton())
            box->escapeButton()->click();
    }

    QTimer m_timer;
    QPointer<QWidget> m_lastOther;
};

// Qt's offscreen platform warns each time a window's size limits change; those lines would bury
// real warnings. Call from initTestCase(), after Qt Test has installed its own handler.
inline void silenceOffscreenSizeHintWarnings()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support propagateSizeHints")))
                previous(type, context, message);
        });
}

// A window's outer rectangle as the desktop has it: Qt's frame geometry, but on Windows the
// whole window rectangle, which Qt reports without the borders Windows 10 draws invisible.
inline QRect outerGeometry(QWidget *window)
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        return window->geometry().marginsAdded(
            platform::expectedFrameMargins(window->windowHandle()).toMargins());
    return window->frameGeometry();
}

// Opens a widget's context menu as the menu key does and chooses the item whose text (before its
// shortcut) is `item`; false when the menu has no such item, or it is disabled.
inline bool chooseFromContextMenu(QWidget *widget, const QString &item)
{
    bool chosen = false;
    QTimer choose; // gone with this call, should no menu wait for it
    choose.setSingleShot(true);
    QObject::connect(&choose, &QTimer::timeout, widget, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction *found = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == item)
                found = action;
        }
        menu->close();
        if (found && found->isEnabled()) {
            chosen = true;
            found->trigger();
        }
    });
    choose.start(0);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    return chosen;
}

} // namespace folionix::test
