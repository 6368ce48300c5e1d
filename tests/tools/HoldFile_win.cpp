#include "tools/HoldFile.h"

#include <QDir>

#include <windows.h>

// As an editor or a sync client may: opened with share mode 0.
std::optional<bool> folionix::test::holdExclusively(const QString &path,
                                                    const std::function<void()> &whileHeld)
{
    const HANDLE file =
        CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ, 0, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    whileHeld();
    CloseHandle(file);
    return true;
}
