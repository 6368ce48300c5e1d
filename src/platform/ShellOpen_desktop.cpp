#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace folionix::platform::detail {

// Desktops with a shell of their own (macOS): Qt asks it, and it tells the reader itself.
void systemHandOver(const QString &target, bool isFile, std::function<void(OpenFailure)>)
{
    QDesktopServices::openUrl(isFile ? QUrl::fromLocalFile(target)
                                     : QUrl(target, QUrl::TolerantMode));
}

int pendingSystemHandOvers()
{
    return 0;
}

} // namespace folionix::platform::detail
