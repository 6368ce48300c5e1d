#pragma once

#include <QPalette>

class QWidget;

// The colours a window paints with, from the stored colour values of its settings (system
// colours included).
namespace folionix::widgets {

// The window's background colour, as the stored colour value paints; children that keep a
// background of their own (panels, edit boxes, buttons) are not touched. Edit boxes take theirs
// with the Base role.
void setBackgroundColor(QWidget *widget, quint32 storedColor,
                        QPalette::ColorRole role = QPalette::Window);

// The colour of every text the widget and its children draw with the inherited font.
void setTextColor(QWidget *widget, quint32 storedColor);

} // namespace folionix::widgets
