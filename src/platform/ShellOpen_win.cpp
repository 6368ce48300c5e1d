#include "platform/ShellOpen.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>

#include <windows.h>

#include <shellapi.h>

namespace folionix::platform::detail {

// The shell's "open" with the program's window as owner, shown normally. Without
// SEE_MASK_FLAG_NO_UI the shell tells the reader itself when no program takes the document,
// so the program does not tell them a second time.
void systemHandOver(const QString &target, bool isFile, std::function<void(OpenFailure)>)
{
    const std::wstring file = (isFile ? QDir::toNativeSeparators(target) : target).toStdWString();
    const QWindow *owner = QGuiApplication::focusWindow();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC;
    info.hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&info);
}

int pendingSystemHandOvers()
{
    return 0;
}

} // namespace folionix::platform::detail
