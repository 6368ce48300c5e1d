/*
 * Sets the flags and title of a top-level window. The flag call replaces every flag with a
 * customised set that has no maximise button. The caption call swaps an empty caption for a
 * zero-width space and doubles each "[*]" so that Qt shows it literally.
 */
#include "widgets/TitleBar.h"

#include <QWidget>

namespace folionix::widgets {

void useMinimisableTitleBar(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
}

void setWindowCaption(QWidget *window, const QString &caption)
{
    // A zero-width space is a title that shows nothing.
    const QString title = caption.isEmpty() ? QString(QChar(0x200B)) : caption;
    window->setWindowTitle(QString(title).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

} // namespace folionix::widgets
