#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace folionix::platform::detail {

// Desktops without a shell of their own: Qt asks the desktop's opener (xdg-open on Linux).
bool systemOpen(const QString &target, bool isFile)
{
    return QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(target)
                                            : QUrl(target, QUrl::TolerantMode));
}

} // namespace folionix::platform::detail
