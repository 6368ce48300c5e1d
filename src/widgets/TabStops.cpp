/*
 * Walks the focus chain once around, from the window back to itself, keeping the widgets that
 * accept Tab focus.
 */
#include "widgets/TabStops.h"

#include <QWidget>

namespace folionix::widgets {

QList<QWidget *> tabStops(QWidget *window)
{
    QList<QWidget *> stops;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            stops << w;
    }
    return stops;
}

} // namespace folionix::widgets
