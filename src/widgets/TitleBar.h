#pragma once

#include <QString>

class QWidget;

namespace folionix::widgets {

// A title bar with the system menu, minimise and close, and no maximise.
void useMinimisableTitleBar(QWidget *window);

// The window's caption, shown as it is (cut beforehand where it may be long: shownText): an empty
// caption gives an empty title bar (Qt would show the program's name instead), and "[*]" is no
// placeholder.
void setWindowCaption(QWidget *window, const QString &caption);

} // namespace folionix::widgets
