#pragma once

#include <QIcon>
#include <QList>
#include <QPalette>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace folionix::widgets {

// The window's background colour, as the stored colour value paints; children that keep a
// background of their own (panels, edit boxes, buttons) are not touched. Edit boxes take theirs
// with the Base role.
void setBackgroundColor(QWidget *widget, quint32 storedColor,
                        QPalette::ColorRole role = QPalette::Window);

// A title bar with the system menu, minimise and close, and no maximise.
void useMinimisableTitleBar(QWidget *window);

// An item of a menu that never opens, whose stored shortcut works anywhere in the window.
QAction *addHiddenShortcut(QMenu *menu, QWidget *window, const QString &objectName,
                           const QString &caption, quint16 storedShortcut);

// The colour of every text the widget and its children draw with the inherited font.
void setTextColor(QWidget *widget, quint32 storedColor);

// The window's controls that Tab reaches, in the order it reaches them.
QList<QWidget *> tabStops(QWidget *window);

// While something the program must wait for holds it up (another copy's save): a busy cursor,
// and the windows keep painting, taking no input. Undone when it goes.
class BusyCursor {
public:
    BusyCursor() = default;
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    // Call now and then while waiting.
    void show();

private:
    bool m_shown = false;
};

// The window's caption, shown as it is (cut beforehand where it may be long: shownText): an empty
// caption gives an empty title bar (Qt would show the program's name instead), and "[*]" is no
// placeholder.
void setWindowCaption(QWidget *window, const QString &caption);

} // namespace folionix::widgets
