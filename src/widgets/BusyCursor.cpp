/*
 * Sets the wait cursor at most once per object and restores it only if it was set; show also
 * handles pending events except user input, so windows repaint.
 */
#include "widgets/BusyCursor.h"

#include <QApplication>

namespace folionix::widgets {

BusyCursor::~BusyCursor()
{
    if (m_shown)
        QApplication::restoreOverrideCursor();
}

void BusyCursor::show()
{
    if (!m_shown) {
        m_shown = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace folionix::widgets
