#include "platform/ShellOpen.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>

#include <windows.h>

#include <shellapi.h>

namespace folionix::platform::detail {

// The shell's "open" with the program's window as owner, shown normally. Without
// SEE_MASK_FLAG_NO_UI Windows offers the reader a program itself when none is registered; where
// the shell shows nothing and only fails (Wine, some locked-down desktops), the reader is told.
void systemHandOver(const QString &target, bool isFile, std::function<void(OpenFailure)> failed)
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
    if (ShellExecuteExW(&info) || !failed)
        return;
    const DWORD error = GetLastError();
    const auto code = reinterpret_cast<INT_PTR>(info.hInstApp);
    if (error == ERROR_NO_ASSOCIATION || code == SE_ERR_NOASSOC)
        failed({OpenFailure::NoProgram, int(error)});
    else if (error == ERROR_FILENAME_EXCED_RANGE)
        failed({OpenFailure::TooLong, int(error)});
    // Anything else (the reader cancelled the shell's own question, or the shell reported it)
    // has been shown already.
}

int pendingSystemHandOvers()
{
    return 0;
}

} // namespace folionix::platform::detail
