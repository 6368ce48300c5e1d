/*
 * Applies stored colour values to a widget's palette through platform::paintColor: either one role
 * for the background, or the three text roles together. Each call copies the palette, changes it
 * and sets it back.
 */
#include "widgets/WindowColors.h"

#include "platform/SystemColors.h"

#include <QWidget>

namespace folionix::widgets {

void setBackgroundColor(QWidget *widget, quint32 storedColor, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, platform::paintColor(storedColor));
    widget->setPalette(palette);
}

void setTextColor(QWidget *widget, quint32 storedColor)
{
    const QColor color = platform::paintColor(storedColor);
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace folionix::widgets
