#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace folionix::widgets {

// A stored shortcut: the Windows virtual-key code in the low byte, plus 0x2000 for Shift,
// 0x4000 for Ctrl and 0x8000 for Alt (49239 is Ctrl+Alt+W, 112 is F1). A key without a Qt
// counterpart gives an empty sequence.
QKeySequence shortcutFromStored(quint16 value);

// An item of a menu that never opens, whose stored shortcut works anywhere in the window.
QAction *addHiddenShortcut(QMenu *menu, QWidget *window, const QString &objectName,
                           const QString &caption, quint16 storedShortcut);

} // namespace folionix::widgets
