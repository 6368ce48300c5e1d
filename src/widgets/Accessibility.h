#pragma once

#include <QAccessible>

class QWidget;

namespace folionix::widgets {

// What assistive technology (screen readers, AT-SPI on Linux, UI Automation on Windows) is told a
// widget is, where Qt's guess is wrong: a top-level QWidget is a "filler" to it, and a label that
// acts as a link is no link. A widget given the Link role offers the "press" action, which calls
// its click() slot.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace folionix::widgets
