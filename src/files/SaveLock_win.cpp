#include "files/SaveLock.h"

#include "files/FileStoreDetail.h"

#include <QDir>
#include <QRandomGenerator>

#include <vector>

#include <windows.h>

namespace folionix::files::detail {

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

OVERLAPPED rangeStart()
{
    OVERLAPPED at{};
    at.Offset = DWORD(LockOffset & 0xFFFFFFFF);
    at.OffsetHigh = DWORD(LockOffset >> 32);
    return at;
}

// A byte-range lock, as on Linux: Wine passes it on to the Linux programs beside it as a record
// lock, and Samba to the Linux programs on the server.
enum class Range { Locked, HeldElsewhere, Unsupported };
Range takeRange(HANDLE file)
{
    OVERLAPPED at = rangeStart();
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return Range::Locked;
    return GetLastError() == ERROR_LOCK_VIOLATION ? Range::HeldElsewhere : Range::Unsupported;
}

void letGoOfRange(HANDLE file)
{
    OVERLAPPED at = rangeStart();
    UnlockFileEx(file, 0, 1, 0, &at);
}

// Moves a lock left behind out of the lock's name, then deletes it under its new name: the
// lock's name is free at once, whoever still has the file open. Deleting it under the lock's name
// would not do: Wine removes a deleted file by the name it had when it was opened, which by then
// may be a new holder's lock. False when it could not be moved.
bool removeOpen(HANDLE file, const QString &lockPath)
{
    const std::wstring gone = nativePath(
        lockPath + QStringLiteral(".%1.gone")
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + gone.size() * sizeof(wchar_t));
    auto *rename = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    rename->ReplaceIfExists = FALSE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = DWORD(gone.size() * sizeof(wchar_t));
    std::copy(gone.begin(), gone.end(), rename->FileName);
    if (!SetFileInformationByHandle(file, FileRenameInfo, rename, DWORD(buffer.size())))
        return false;
    DeleteFileW(gone.c_str());
    return true;
}

// Whether anyone holds the lock's range: Windows has no way to ask but to take it, and let go.
SeenLock::Holder holderOf(HANDLE file)
{
    switch (takeRange(file)) {
    case Range::Locked:
        letGoOfRange(file);
        return SeenLock::Holder::None;
    case Range::HeldElsewhere:
        return SeenLock::Holder::Live;
    case Range::Unsupported:
        break;
    }
    return SeenLock::Holder::Unknown;
}

qint64 ageMs(const FILETIME &written)
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME &time) {
        return (qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime; // 100 ns
    };
    return qMax<qint64>(0, (ticks(now) - ticks(written)) / 10000);
}

// Whether this account may create files in the folder at all: a lock's name that is denied may
// also be one that its last holder is still deleting.
bool folderRefusesNewFiles(const QString &lockPath)
{
    const std::wstring probe = nativePath(newTemporaryPath(lockPath));
    const HANDLE handle = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(handle);
    return false;
}

// Whether the name still leads to the open file (and not to one put there since).
bool stillNamed(HANDLE file, const std::wstring &path)
{
    const HANDLE named = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool same = GetFileInformationByHandle(file, &a) &&
                      GetFileInformationByHandle(named, &b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

FileFailure createFailure(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {FileError::DiskFull, int(code), {}};
    case ERROR_ACCESS_DENIED:
        return {FileError::FolderNotWritable, int(code), {}};
    case ERROR_WRITE_PROTECT:
        return {FileError::ReadOnlyFile, int(code), {}};
    default:
        return {FileError::Failed, int(code), {}};
    }
}

} // namespace

LockSystem::Created LockSystem::create(const QString &lockPath, qintptr *handle,
                                       FileFailure *failure)
{
    const std::wstring path = nativePath(lockPath);
    // Others open it too (to see whether anyone holds it), so it is shared; the range is the lock
    // the Linux program sees. Windows deletes it when its holder closes it, however the holder
    // ends, so no Windows program's lock is ever left behind.
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, ShareAll, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS ||
            code == ERROR_SHARING_VIOLATION)
            return Created::Exists;
        // Denied is also what a lock being deleted gives; a folder that takes no new file at all
        // (as under Program Files) is refused at once.
        if (code == ERROR_ACCESS_DENIED && !folderRefusesNewFiles(lockPath))
            return Created::Exists;
        *failure = createFailure(code);
        return Created::Failed;
    }
    // Windows has no way to ask whether a range is held but to take it, so one who looks at the
    // lock holds its range for a moment; one who clears it holds it while it does, and moves it
    // out of the name. The range is ours once we hold it and the name still leads to our file.
    Range range = takeRange(file);
    for (int attempt = 0; range == Range::HeldElsewhere && attempt < 50; ++attempt) {
        Sleep(1);
        range = takeRange(file);
    }
    if (range == Range::HeldElsewhere || !stillNamed(file, path)) {
        CloseHandle(file);
        return Created::Exists;
    }
    const QByteArray identity = lockIdentity();
    DWORD written = 0;
    WriteFile(file, identity.constData(), DWORD(identity.size()), &written, nullptr);
    *handle = reinterpret_cast<qintptr>(file);
    return Created::Yes;
}

SeenLock LockSystem::look(const QString &lockPath)
{
    const std::wstring path = nativePath(lockPath);
    SeenLock seen;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return seen;
        seen.kind = SeenLock::Kind::Lock; // being deleted: a lock on its way out
        seen.holder = SeenLock::Holder::Live;
        return seen;
    }
    seen.kind = SeenLock::Kind::NotOurs;
    if (attributes &
        (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT))
        return seen;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED) {
            // Held with no sharing (a copy of an earlier version), or being deleted.
            seen.kind = SeenLock::Kind::Lock;
            seen.holder = SeenLock::Holder::Live;
        } else {
            seen.kind = SeenLock::Kind::Gone; // went away meanwhile: look again
        }
        return seen;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info) || info.nNumberOfLinks != 1) {
        CloseHandle(file);
        if (info.nNumberOfLinks <= 1)
            seen.kind = SeenLock::Kind::Gone; // went away meanwhile: look again
        return seen;
    }
    seen.kind = SeenLock::Kind::Lock;
    seen.holder = holderOf(file);
    char identity[256];
    DWORD n = 0;
    if (ReadFile(file, identity, sizeof identity, &n, nullptr))
        seen.identity = QByteArray(identity, qsizetype(n));
    CloseHandle(file);
    seen.ageMs = ageMs(info.ftLastWriteTime);
    return seen;
}

LockSystem::Removal LockSystem::removeLeftBehind(const QString &lockPath)
{
    const std::wstring path = nativePath(lockPath);
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | DELETE, ShareAll, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code != ERROR_ACCESS_DENIED)
            return Removal::Held; // gone, held with no sharing, or changing: look again
        // One we may read but not delete is not ours to clear; one we may not open at all is
        // being deleted.
        const HANDLE readable =
            CreateFileW(path.c_str(), GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
        if (readable == INVALID_HANDLE_VALUE)
            return Removal::Held;
        CloseHandle(readable);
        return Removal::NotAllowed;
    }
    beforeClearing();
    // Held while it is removed, so that no other clearer removes a lock made after it; one that
    // cannot be held or moved is left for the next look. Moved only while the name still leads
    // to it: Wine moves a file by the name it was opened by, which may be a new holder's lock now.
    const bool removed =
        takeRange(file) == Range::Locked && stillNamed(file, path) && removeOpen(file, lockPath);
    CloseHandle(file);
    return removed ? Removal::Removed : Removal::Held;
}

void LockSystem::release(const QString &lockPath, qintptr handle)
{
    Q_UNUSED(lockPath);
    // Closed, it is deleted (and its range let go of) by the system.
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

bool LockSystem::processRunning(qint64 process)
{
    const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    if (!handle)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
}

QByteArray LockSystem::machine()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    QByteArray id = GetComputerNameW(name, &size)
                        ? QString::fromWCharArray(name, int(size)).toUtf8()
                        : QByteArray();
    id.replace(' ', '_');
    return id.isEmpty() ? QByteArray("-") : id;
}

} // namespace folionix::files::detail
