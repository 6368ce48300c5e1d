#include "platform/ShellOpen.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>

#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace folionix::platform::detail {

namespace {

// Windows' own choice of a program for a document type nobody has chosen one for yet. True when
// the reader was shown it (whether they chose or cancelled); false where the system has none.
bool offerOpenWith(HWND owner, const std::wstring &file)
{
    OPENASINFO info{};
    info.pcszFile = file.c_str();
    info.oaifInFlags = OAIF_ALLOW_REGISTRATION | OAIF_EXEC;
    const HRESULT result = SHOpenWithDialog(owner, &info);
    return SUCCEEDED(result) || result == HRESULT_FROM_WIN32(ERROR_CANCELLED);
}

} // namespace

// The shell's "open" with the program's window as owner, shown normally. The shell's own error
// boxes stay off, so the reader is told once and in the program's words (the shell's boxes
// block the program and name no document); a document type with no program still gets
// Windows' "Open with" choice.
void systemHandOver(const QString &target, bool isFile, std::function<void(OpenFailure)> failed)
{
    const std::wstring file = (isFile ? QDir::toNativeSeparators(target) : target).toStdWString();
    const QWindow *owner = QGuiApplication::focusWindow();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.hwnd = owner ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExW(&info))
        return;
    const DWORD error = GetLastError();
    // hInstApp says "no association" even where the error code does not (Wine).
    const auto code = reinterpret_cast<INT_PTR>(info.hInstApp);
    if (error == ERROR_CANCELLED)
        return;
    if (error == ERROR_NO_ASSOCIATION || code == SE_ERR_NOASSOC) {
        if (!isFile || !offerOpenWith(info.hwnd, file))
            failed({OpenFailure::NoProgram});
    } else if (error == ERROR_FILENAME_EXCED_RANGE) {
        failed({OpenFailure::TooLong});
    } else {
        failed({OpenFailure::Refused, int(error)});
    }
}

int pendingSystemHandOvers()
{
    return 0;
}

} // namespace folionix::platform::detail
