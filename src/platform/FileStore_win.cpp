#include "platform/FileStore.h"

#include "platform/FileStoreDetail.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <thread>

#include <windows.h>

namespace folionix::platform {

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

class Handle {
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle() { close(); }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool close()
    {
        const HANDLE handle = std::exchange(m_handle, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

private:
    HANDLE m_handle;
};

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Another program (a virus scanner, an indexer, an editor) may hold the file open for a
// moment; a replacement is tried again for a while before it counts as refused.
bool isTransient(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED;
}

void pause()
{
    std::this_thread::sleep_for(
        std::chrono::microseconds(500 + QRandomGenerator::global()->bounded(2500)));
}

bool writeAll(HANDLE handle, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 24));
        DWORD written = 0;
        if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// Puts the new file in the old one's place, in one rename. (ReplaceFileW would also keep the
// old file's security, but it leaves temporaries behind when it fails, under Wine at least;
// the new file takes its folder's security, as any new file there does.)
bool moveIntoPlace(const std::wstring &temporary, const std::wstring &target)
{
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    for (;;) {
        if (MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        if (!isTransient(GetLastError()) || deadline.hasExpired())
            return false;
        pause();
    }
}

} // namespace

FileContents readRegularFile(const QString &path, qint64 maxSize)
{
    using Status = FileContents::Status;
    Handle file(CreateFileW(nativePath(path).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return {isMissing(GetLastError()) ? Status::Missing : Status::Unusable, {}};
    LARGE_INTEGER size{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
        size.QuadPart > maxSize)
        return {Status::Unusable, {}};
    const auto bytes = detail::readAtMost(size.QuadPart, [&file](char *into, qint64 wanted) {
        DWORD n = 0;
        return ReadFile(file.get(), into, DWORD(wanted), &n, nullptr) ? qint64(n) : qint64(-1);
    });
    if (!bytes)
        return {Status::Unusable, {}};
    return {Status::Read, *bytes};
}

bool mayReplaceFile(const QString &resolvedPath)
{
    const DWORD folder = GetFileAttributesW(nativePath(QFileInfo(resolvedPath).absolutePath()).c_str());
    if (folder == INVALID_FILE_ATTRIBUTES || !(folder & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const DWORD file = GetFileAttributesW(nativePath(resolvedPath).c_str());
    if (file == INVALID_FILE_ATTRIBUTES)
        return isMissing(GetLastError());
    // The read-only attribute is the user's "do not change this file"; a folder's read-only
    // attribute means nothing on Windows, and whether it may be written shows when we try.
    return !(file & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE));
}

SaveLock::SaveLock(const QString &resolvedPath) : m_lockPath(resolvedPath + QLatin1String(".lock"))
{
}

SaveLock::~SaveLock()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle)); // deletes the lock file
}

bool SaveLock::acquire(std::chrono::milliseconds timeout)
{
    // Opened without sharing and deleted on close: Windows closes it, and so releases the
    // lock, when its holder ends in any way.
    const std::wstring path = nativePath(m_lockPath);
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        const HANDLE handle =
            CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = reinterpret_cast<qintptr>(handle);
            return true;
        }
        if (!isTransient(GetLastError()))
            return true; // no lock file can exist here (read-only media): the save decides
        if (deadline.hasExpired())
            return false;
        pause();
    }
}

bool replaceFile(const QString &resolvedPath, const QByteArray &bytes)
{
    detail::clearLeftoverTemporaries(resolvedPath);
    const std::wstring target = nativePath(resolvedPath);
    // The new file keeps the old one's attributes (hidden, archive, not indexed, ...).
    constexpr DWORD Kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD old = GetFileAttributesW(target.c_str());
    const DWORD attributes = old == INVALID_FILE_ATTRIBUTES || !(old & Kept) ? FILE_ATTRIBUTE_NORMAL
                                                                            : old & Kept;

    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = nativePath(detail::newTemporaryPath(resolvedPath));
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              attributes, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    Handle file(created);
    if (!file.valid())
        return false;
    bool ok = writeAll(file.get(), bytes) && FlushFileBuffers(file.get());
    ok = file.close() && ok;
    ok = ok && moveIntoPlace(temporary, target);
    if (!ok)
        DeleteFileW(temporary.c_str());
    return ok;
}

} // namespace folionix::platform
