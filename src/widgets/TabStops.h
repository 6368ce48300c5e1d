#pragma once

#include <QList>

class QWidget;

namespace folionix::widgets {

// The window's controls that Tab reaches, in the order it reaches them.
QList<QWidget *> tabStops(QWidget *window);

} // namespace folionix::widgets
