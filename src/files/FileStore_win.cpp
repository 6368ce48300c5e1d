/*
 * Reads and replaces regular files on Windows through the Win32 API. readRegularFile rejects
 * folders, devices, non-disk handles and oversized files, then returns the bytes with a stamp made
 * of the size and last-write time. writeReplacement writes the new contents to a fresh temporary
 * beside the target, flushes it, and copies over the old file's attributes and any access list of
 * its own. It then compares the target's current stamp with the expected one, and only if they
 * match renames the temporary over it, retrying while another program briefly holds the file.
 * Win32 error codes become FileError values, and the raw code is kept with each failure.
 */
#include "files/FileStore.h"

#include "files/FileStoreDetail.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <memory>
#include <thread>

#include <windows.h>

#include <aclapi.h>

namespace folionix::files {

namespace {

std::wstring nativePath(const QString &path)
{
    // Qt paths use '/'; the wide-character Win32 calls are given backslashes.
    return QDir::toNativeSeparators(path).toStdWString();
}

// Owns one Win32 handle and closes it on destruction; copying is deleted so two owners never close
// the same handle.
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
        // INVALID_HANDLE_VALUE is swapped in first, so a later close or the destructor does
        // nothing; closing an already closed handle reports success.
        const HANDLE handle = std::exchange(m_handle, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || CloseHandle(handle);
    }

private:
    HANDLE m_handle;
};

FileFailure failed(FileError error, DWORD code = 0)
{
    // The raw Win32 code travels with the failure as an int, 0 when there is none.
    return {error, int(code), {}};
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool isSharing(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

// Maps an error from creating, writing or renaming to what the user is told, for example
// ERROR_HANDLE_DISK_FULL to DiskFull, a sharing or lock violation to HeldByOtherProgram, and
// anything unlisted to Failed.
FileFailure writeFailure(DWORD code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return failed(FileError::DiskFull, code);
    case ERROR_FILE_TOO_LARGE:
        return failed(FileError::TooLarge, code);
    case ERROR_ACCESS_DENIED:
        return failed(FileError::FolderNotWritable, code);
    case ERROR_WRITE_PROTECT:
        return failed(FileError::ReadOnlyFile, code);
    default:
        return isSharing(code) ? failed(FileError::HeldByOtherProgram, code)
                               : failed(FileError::Failed, code);
    }
}

void pause()
{
    // 500 + bounded(2500) sleeps between 500 and 2999 microseconds, so repeated attempts do not
    // fall in step with the other program's.
    std::this_thread::sleep_for(
        std::chrono::microseconds(500 + QRandomGenerator::global()->bounded(2500)));
}

FileStamp stampAt(const std::wstring &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // When the attributes cannot be read, for instance because the file is gone, a default stamp
    // comes back and the caller's comparison decides.
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return {};
    // Size and last-write time are joined from their 32-bit halves, with the same layout as
    // readRegularFile's stamp, so an untouched file compares equal.
    return {true, 0, 0, (quint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
            (qint64(data.ftLastWriteTime.dwHighDateTime) << 32) |
                data.ftLastWriteTime.dwLowDateTime};
}

bool writeAll(HANDLE handle, const QByteArray &bytes, DWORD *code)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // WriteFile takes a DWORD count, so at most 16 MiB (1 << 24) goes per call; 40 MiB is
        // written as 16 + 16 + 8.
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 24));
        DWORD written = 0;
        if (!WriteFile(handle, data, chunk, &written, nullptr) || written == 0) {
            *code =
                written == 0 && GetLastError() == ERROR_SUCCESS ? ERROR_DISK_FULL : GetLastError();
            return false;
        }
        // Advances by what was actually written, which may be less than the chunk.
        data += written;
        left -= written;
    }
    return true;
}

// Why the old file cannot be replaced: held by a program that shares it with no one, or not ours
// to delete.
FileFailure whyNotReplaced(const std::wstring &target, DWORD code)
{
    // Only access denied is ambiguous: the file may be held by a program or may not be ours to
    // delete.
    if (code != ERROR_ACCESS_DENIED)
        return writeFailure(code);
    // If the file opens with DELETE access and full sharing, the right is ours, so the rename
    // failed because a program holds the file without sharing it.
    const HANDLE probe =
        CreateFileW(target.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return failed(FileError::HeldByOtherProgram, code);
    }
    // A sharing error on the probe also means the file is held; any other refusal means delete
    // access is missing.
    return isSharing(GetLastError()) ? failed(FileError::HeldByOtherProgram, code)
                                     : failed(FileError::ReadOnlyFile, code);
}

// The old file's access list goes to the new file where it has entries of its own (shared with
// someone, or cut off from its folder's); a list that only inherits its folder's, the new file
// gets anyway. One that cannot be set refuses the save rather than vanish.
FileFailure keepAccessList(const std::wstring &old, HANDLE file)
{
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Only the DACL is asked for; the system allocates the descriptor, and owned frees it with
    // LocalFree.
    if (GetNamedSecurityInfoW(old.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                              nullptr, &list, nullptr, &descriptor) != ERROR_SUCCESS)
        return {}; // a file system without access lists
    const std::unique_ptr<void, decltype(&LocalFree)> owned(descriptor, &LocalFree);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    // If this call fails, control stays 0 and the list counts as not protected.
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    const bool cutOff = control & SE_DACL_PROTECTED;
    bool ownEntries = false;
    // Stops at the first entry without INHERITED_ACE; a null list skips the loop.
    for (DWORD i = 0; list && i < list->AceCount && !ownEntries; ++i) {
        void *entry = nullptr;
        ownEntries = GetAce(list, i, &entry) &&
                     !(static_cast<ACE_HEADER *>(entry)->AceFlags & INHERITED_ACE);
    }
    // A null list, or one that only inherits, is not copied: the temporary in the same folder
    // inherits the folder's entries.
    if (!list || (!cutOff && !ownEntries))
        return {};
    // Setting the list through the handle needs WRITE_DAC, which the temporary was opened with;
    // the protected flag is reproduced, so a cut-off list stays cut off.
    const DWORD set = SetSecurityInfo(
        file, SE_FILE_OBJECT,
        DACL_SECURITY_INFORMATION |
            (cutOff ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION),
        nullptr, nullptr, list, nullptr);
    return set == ERROR_SUCCESS ? FileFailure{} : failed(FileError::AttributesNotKept, set);
}

// Puts the new file in the old one's place, in one rename. (ReplaceFileW would also keep the
// old file's security, but it leaves temporaries behind when it fails, under Wine at least.)
// Another program (a virus scanner, an indexer) may hold the old file for a moment: tried
// again for a while.
FileFailure moveIntoPlace(const std::wstring &temporary, const std::wstring &target)
{
    // Attempts go on for up to two seconds.
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    for (;;) {
        // MOVEFILE_WRITE_THROUGH makes the call return only once the move has reached the disk.
        if (MoveFileExW(temporary.c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return {};
        const DWORD code = GetLastError();
        // Only sharing errors and access denied are retried, since both can come from a program
        // holding the file for a moment; anything else, or an expired deadline, is explained by
        // whyNotReplaced.
        if (!(isSharing(code) || code == ERROR_ACCESS_DENIED) || deadline.hasExpired())
            return whyNotReplaced(target, code);
        pause();
    }
}

} // namespace

FileContents readRegularFile(const QString &path, qint64 maxSize)
{
    using Status = FileContents::Status;
    const std::wstring native = nativePath(path);
    // An empty path gives the same default result as a missing file.
    if (path.isEmpty())
        return {};
    // Folders and devices are refused before opening; if the attributes cannot be read, the open
    // below reports why.
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)))
        return {Status::Unusable, failed(FileError::NotAFile), {}, {}};
    // Full sharing keeps the read from blocking other programs, including ones renaming or
    // deleting the file.
    Handle file(CreateFileW(native.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        const DWORD code = GetLastError();
        // A missing file or folder is not a failure: it gives the default result.
        if (isMissing(code))
            return {};
        const FileError error = isSharing(code)               ? FileError::HeldByOtherProgram
                                : code == ERROR_ACCESS_DENIED ? FileError::NotReadable
                                                              : FileError::Failed;
        return {Status::Unusable, failed(error, code), {}, {}};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // A name can pass the attribute check and still open as a pipe or console, which is not
    // FILE_TYPE_DISK.
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info))
        return {Status::Unusable, failed(FileError::NotAFile), {}, {}};
    // High 1 and low 0, for example, gives 4 GiB.
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // The size limit is checked before any byte is read.
    if (size > maxSize)
        return {Status::Unusable, failed(FileError::TooLarge), {}, {}};
    DWORD code = 0;
    // The reader returns the count read, or -1 with the Win32 error saved in code for the failure
    // below.
    const auto bytes = detail::readAtMost(size, [&file, &code](char *into, qint64 wanted) {
        DWORD n = 0;
        if (ReadFile(file.get(), into, DWORD(wanted), &n, nullptr))
            return qint64(n);
        code = GetLastError();
        return qint64(-1);
    });
    if (!bytes)
        return {Status::Unusable, failed(FileError::Failed, code), {}, {}};
    // The stamp comes from the same handle as the bytes, so it describes the file that was read;
    // writeReplacement compares against it before replacing.
    const FileStamp stamp{true, 0, 0, quint64(size),
                          (qint64(info.ftLastWriteTime.dwHighDateTime) << 32) |
                              info.ftLastWriteTime.dwLowDateTime};
    return {Status::Read, {}, *bytes, stamp};
}

QByteArray nativeLineBreak()
{
    return QByteArrayLiteral("\r\n");
}

namespace detail {

QString resolveFilePath(const QString &path, FileFailure *failure)
{
    // The same bound the kernel puts on a chain of links.
    constexpr int MaxLinks = 40;
    // Made absolute first so that each link is followed from a full path.
    QString current = QFileInfo(path).absoluteFilePath();
    // Follows links one hop at a time; a chain of 40, such as a loop, fails as NoSuchFolder.
    for (int hops = 0; QFileInfo(current).isSymLink(); ++hops) {
        if (hops == MaxLinks) {
            *failure = failed(FileError::NoSuchFolder);
            return QString();
        }
        current = QFileInfo(current).symLinkTarget();
    }
    const QFileInfo info(current);
    // Only the folder is made canonical, because the file itself may not exist yet; an empty
    // result means the folder does not exist.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty()) {
        *failure = failed(FileError::NoSuchFolder);
        return QString();
    }
    return QDir(folder).filePath(info.fileName());
}

FileFailure checkReplaceable(const QString &resolvedPath)
{
    const DWORD folder =
        GetFileAttributesW(nativePath(QFileInfo(resolvedPath).absolutePath()).c_str());
    // The folder must exist and be a folder.
    if (folder == INVALID_FILE_ATTRIBUTES || !(folder & FILE_ATTRIBUTE_DIRECTORY))
        return failed(FileError::NoSuchFolder, GetLastError());
    const DWORD file = GetFileAttributesW(nativePath(resolvedPath).c_str());
    if (file == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        // A missing file is no obstacle, since the save creates it.
        return isMissing(code) ? FileFailure{} : failed(FileError::Failed, code);
    }
    if (file & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return failed(FileError::NotAFile);
    // The read-only attribute is the user's "do not change this file"; a folder's read-only
    // attribute means nothing on Windows, and whether it may be written shows when we try.
    if (file & FILE_ATTRIBUTE_READONLY)
        return failed(FileError::ReadOnlyFile);
    return {};
}

void clearLeftoverTemporaries(const QString &resolvedPath)
{
    const QDir folder(QFileInfo(resolvedPath).absolutePath());
    // A match needs the prefix, exactly 8 characters, then the suffix; with a prefix of p
    // characters and a suffix of s, the name holds p + 8 + s (sizeof counts the terminator, hence
    // - 1).
    const QString prefix = temporaryPrefix(resolvedPath);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // Only temporaries older than AbandonedAge are removed, so a recent one that may still be
        // in use stays.
        if (name.startsWith(prefix) && name.endsWith(QLatin1String(TemporarySuffix)) &&
            name.size() == prefix.size() + 8 + qsizetype(sizeof(TemporarySuffix) - 1) &&
            entry.lastModified().msecsTo(now) > AbandonedAge.count())
            QFile::remove(folder.filePath(name));
    }
}

NameHolds whatIsAt(const QString &path)
{
    const std::wstring native = nativePath(path);
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return isMissing(GetLastError()) ? NameHolds::Nothing : NameHolds::Other;
    if (attributes &
        (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT))
        return NameHolds::Other;
    // FILE_FLAG_OPEN_REPARSE_POINT opens the name itself, not what it leads to, and
    // FILE_READ_ATTRIBUTES is enough to read the link count.
    Handle file(CreateFileW(native.c_str(), FILE_READ_ATTRIBUTES,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || !GetFileInformationByHandle(file.get(), &info))
        return NameHolds::Other;
    // With more than one hard link, renaming a new file over this name would split it from the
    // others, so only a single link counts as a plain file.
    return info.nNumberOfLinks == 1 ? NameHolds::SingleFile : NameHolds::Other;
}

FileFailure writeReplacement(const QString &resolvedPath, const QByteArray &bytes,
                             const FileStamp &expected, bool *changed)
{
    const std::wstring target = nativePath(resolvedPath);
    // The new file keeps the old one's attributes (hidden, archive, not indexed, ...).
    constexpr DWORD Kept = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    // INVALID_FILE_ATTRIBUTES here means the target does not exist yet.
    const DWORD old = GetFileAttributesW(target.c_str());
    // READONLY | HIDDEN | ARCHIVE becomes HIDDEN | ARCHIVE; with none of Kept, the file is created
    // NORMAL.
    const DWORD attributes =
        old == INVALID_FILE_ATTRIBUTES || !(old & Kept) ? FILE_ATTRIBUTE_NORMAL : old & Kept;

    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    // Up to 16 names are tried: CREATE_NEW fails with ERROR_FILE_EXISTS on a clash, and a new name
    // is drawn; any other error ends the save.
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = nativePath(newTemporaryPath(resolvedPath));
        // Share mode 0 keeps others out of the temporary while it is written, and WRITE_DAC lets
        // keepAccessList set its list.
        created = CreateFileW(temporary.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
                              attributes, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return writeFailure(GetLastError());
    }
    Handle file(created);
    // All 16 names were taken.
    if (!file.valid())
        return writeFailure(ERROR_FILE_EXISTS);
    DWORD code = 0;
    FileFailure failure;
    // The flush puts the contents on disk before the rename; code comes from writeAll, otherwise
    // from the failed flush.
    if (!writeAll(file.get(), bytes, &code) || !FlushFileBuffers(file.get()))
        failure = writeFailure(code ? code : GetLastError());
    // The access list is copied only when there was an old file.
    if (!failure && old != INVALID_FILE_ATTRIBUTES)
        failure = keepAccessList(target, file.get());
    // Closing can report a write error too.
    if (!file.close() && !failure)
        failure = writeFailure(GetLastError());
    // A differing stamp means the file changed since it was read: no failure is returned, nothing
    // is replaced and the temporary is deleted; *changed is read below, so the caller must set it
    // to false.
    if (!failure && !(stampAt(target) == expected))
        *changed = true;
    if (!failure && !*changed)
        failure = moveIntoPlace(temporary, target);
    // After a successful move the temporary's name no longer exists, so only a failed or abandoned
    // save deletes it.
    if (failure || *changed)
        DeleteFileW(temporary.c_str());
    return failure;
}

} // namespace detail

} // namespace folionix::files
