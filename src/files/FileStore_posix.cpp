#include "files/FileStore.h"

#include "files/FileStoreDetail.h"
#include "files/Paths.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace folionix::files {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes it now and says whether the close reported the data as written.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

FileFailure failed(FileError error, int code = 0)
{
    return {error, code, {}};
}

// What an errno from writing a new file beside the old one means to the author.
FileFailure writeFailure(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return failed(FileError::DiskFull, code);
    case EFBIG:
        return failed(FileError::TooLarge, code);
    case EACCES:
    case EPERM:
        return failed(FileError::FolderNotWritable, code);
    case EROFS:
        return failed(FileError::ReadOnlyFile, code);
    default:
        return failed(FileError::Failed, code);
    }
}

bool hasWriteBit(const struct stat &info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

FileStamp stampOf(const struct stat &info)
{
    return {true, quint64(info.st_dev), quint64(info.st_ino), quint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

FileStamp stampAt(const QByteArray &native)
{
    struct stat info {};
    return ::stat(native.constData(), &info) == 0 ? stampOf(info) : FileStamp{};
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::optional<QByteArray> realFolder(const QByteArray &folder, int *code)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.constData(), nullptr),
                                                     &std::free);
    if (!real) {
        *code = errno;
        return std::nullopt;
    }
    return QByteArray(real.get());
}

bool writeAll(int fd, const QByteArray &bytes, int *code)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            *code = written < 0 ? errno : ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which ends the program unless
// it is handled; held back here, the write fails with EFBIG instead and the save is refused.
class FileSizeSignalHeld {
public:
    FileSizeSignalHeld()
    {
        sigemptyset(&m_signal);
        sigaddset(&m_signal, SIGXFSZ);
        pthread_sigmask(SIG_BLOCK, &m_signal, &m_previous);
    }
    ~FileSizeSignalHeld()
    {
        // The kernel sends it to this thread: take it before letting signals through again.
        const struct timespec now {};
        while (sigtimedwait(&m_signal, nullptr, &now) == SIGXFSZ) {
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    FileSizeSignalHeld(const FileSizeSignalHeld &) = delete;
    FileSizeSignalHeld &operator=(const FileSizeSignalHeld &) = delete;

private:
    sigset_t m_signal;
    sigset_t m_previous;
};

// The old file's extended attributes, its access list (system.posix_acl_access) among them,
// go to the new file; one that cannot be set there refuses the save rather than vanish.
FileFailure keepAttributes(const QByteArray &old, int fd)
{
    ssize_t size = ::llistxattr(old.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? FileFailure{} : failed(FileError::AttributesNotKept, errno);
    std::vector<char> names(size_t(size) + 1);
    size = ::llistxattr(old.constData(), names.data(), names.size());
    if (size < 0)
        return failed(FileError::AttributesNotKept, errno);
    for (const char *name = names.data(); name < names.data() + size; name += strlen(name) + 1) {
        const ssize_t length = ::lgetxattr(old.constData(), name, nullptr, 0);
        if (length < 0)
            return failed(FileError::AttributesNotKept, errno);
        std::vector<char> value(size_t(length) + 1), present(size_t(length) + 1);
        const ssize_t got = ::lgetxattr(old.constData(), name, value.data(), value.size());
        if (got < 0)
            return failed(FileError::AttributesNotKept, errno);
        // One the new file has already (a label the system gives) needs no setting.
        if (::fgetxattr(fd, name, present.data(), present.size()) == got &&
            std::equal(value.begin(), value.begin() + got, present.begin()))
            continue;
        if (::fsetxattr(fd, name, value.data(), size_t(got), 0) != 0)
            return failed(FileError::AttributesNotKept, errno);
    }
    return {};
}

// The new file takes the old one's owner and group where this account may set them, its
// attributes, then its mode (last: a change of owner clears set-user-id and set-group-id, and
// the mode brings an access list's mask back to the old file's).
FileFailure keepOwnership(const QByteArray &old, const struct stat &info, int fd)
{
    if (::fchown(fd, info.st_uid, info.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), info.st_gid);
    if (const FileFailure failure = keepAttributes(old, fd))
        return failure;
    if (::fchmod(fd, info.st_mode & 07777) != 0)
        return failed(FileError::AttributesNotKept, errno);
    return {};
}

void syncFolder(const QByteArray &path)
{
    // Makes the rename itself durable; a folder that cannot be synced changes nothing about the
    // file already in place.
    const int fd = ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

FileStamp lstampAt(const QByteArray &native)
{
    struct stat info {};
    return ::lstat(native.constData(), &info) == 0 ? stampOf(info) : FileStamp{};
}

bool unsupported(int code)
{
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP;
}

// Puts the new file in the old one's place if the old one is still the one expected. Linux swaps
// the two names in one step and then looks at what came out: another program's file written
// meanwhile goes straight back. Elsewhere (and on file systems that cannot swap) the check comes
// just before the rename.
enum class Swap { Done, Changed, Failed };
Swap swapIntoPlace(const QByteArray &temporary, const QByteArray &target, const FileStamp &expected)
{
#if defined(__linux__)
    if (!expected.exists) {
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                        RENAME_NOREPLACE) == 0)
            return Swap::Done;
        if (errno == EEXIST)
            return Swap::Changed;
        if (!unsupported(errno))
            return Swap::Failed;
    } else if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                           RENAME_EXCHANGE) == 0) {
        if (lstampAt(temporary) == expected) {
            ::unlink(temporary.constData());
            return Swap::Done;
        }
        // Back goes the other program's file; ours, under the temporary's name, is removed.
        if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                        RENAME_EXCHANGE) != 0)
            ::rename(temporary.constData(), target.constData());
        return Swap::Changed;
    } else if (!unsupported(errno)) {
        return Swap::Failed;
    }
#endif
    if (!(stampAt(target) == expected))
        return Swap::Changed;
    return ::rename(temporary.constData(), target.constData()) == 0 ? Swap::Done : Swap::Failed;
}

} // namespace

FileContents readRegularFile(const QString &path, qint64 maxSize)
{
    using Status = FileContents::Status;
    const QByteArray native = encodePath(path);
    if (native.isEmpty())
        return {};
    struct stat info {};
    // Looked at before opening: opening a pipe or a device can block or have effects of its own.
    if (::stat(native.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return {Status::Unusable,
                failed(errno == EACCES ? FileError::NotReadable : FileError::Failed, errno),
                {},
                {}};
    }
    if (!S_ISREG(info.st_mode))
        return {Status::Unusable, failed(FileError::NotAFile), {}, {}};
    if (info.st_size > maxSize)
        return {Status::Unusable, failed(FileError::TooLarge), {}, {}};
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return {};
        return {
            Status::Unusable,
            failed(errno == EACCES || errno == EPERM ? FileError::NotReadable : FileError::Failed,
                   errno),
            {},
            {}};
    }
    if (::fstat(fd.get(), &info) != 0)
        return {Status::Unusable, failed(FileError::Failed, errno), {}, {}};
    if (!S_ISREG(info.st_mode))
        return {Status::Unusable, failed(FileError::NotAFile), {}, {}};
    if (info.st_size > maxSize)
        return {Status::Unusable, failed(FileError::TooLarge), {}, {}};

    // Never past the reported size: a pseudo-file that reports none may never end.
    int code = 0;
    const auto bytes = detail::readAtMost(info.st_size, [&fd, &code](char *into, qint64 wanted) {
        ssize_t n = 0;
        do {
            n = ::read(fd.get(), into, size_t(wanted));
        } while (n < 0 && errno == EINTR);
        if (n < 0)
            code = errno;
        return qint64(n);
    });
    if (!bytes)
        return {Status::Unusable, failed(FileError::Failed, code), {}, {}};
    return {Status::Read, {}, *bytes, stampOf(info)};
}

QByteArray nativeLineBreak()
{
    return QByteArrayLiteral("\n");
}

namespace detail {

// The kernel's way: each folder of the path is taken as it really is, so ".." after a linked
// folder goes up from where that link leads; a link's relative target starts from the real
// folder the link lies in. In a world-writable sticky folder (/tmp) a link that another account
// owns is not followed, as the kernel's protected-symlinks rule has it.
QString resolveFilePath(const QString &path, FileFailure *failure)
{
    constexpr int MaxLinks = 40; // the kernel's own bound
    QByteArray current = encodePath(path);
    if (current.isEmpty()) {
        *failure = failed(FileError::NoSuchFolder);
        return QString();
    }
    if (!current.startsWith('/'))
        current = joined(encodePath(currentFolder()), current);
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        int code = 0;
        const QByteArray name = nameOf(current);
        if (name.isEmpty() || name == "." || name == "..") {
            *failure = failed(FileError::NotAFile);
            return QString();
        }
        const std::optional<QByteArray> folder = realFolder(folderOf(current), &code);
        if (!folder) {
            *failure = failed(
                code == EACCES ? FileError::FolderNotWritable : FileError::NoSuchFolder, code);
            return QString();
        }
        const QByteArray full = joined(*folder, name);
        struct stat link {};
        if (::lstat(full.constData(), &link) != 0 || !S_ISLNK(link.st_mode))
            return decodePath(full);
        struct stat shared {};
        if (::stat(folder->constData(), &shared) == 0 && (shared.st_mode & S_ISVTX) &&
            (shared.st_mode & S_IWOTH) && link.st_uid != ::geteuid() &&
            link.st_uid != shared.st_uid) {
            *failure = failed(FileError::UnsafeLink);
            return QString();
        }
        std::vector<char> target(size_t(link.st_size > 0 ? link.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(full.constData(), target.data(), target.size());
        if (n < 0 || size_t(n) >= target.size()) {
            *failure = failed(FileError::Failed, n < 0 ? errno : ENAMETOOLONG);
            return QString();
        }
        const QByteArray next(target.data(), qsizetype(n));
        current = next.startsWith('/') ? next : joined(*folder, next);
    }
    *failure = failed(FileError::NoSuchFolder, ELOOP);
    return QString();
}

FileFailure checkReplaceable(const QString &resolvedPath)
{
    const QByteArray file = encodePath(resolvedPath);
    const QByteArray folder = folderOf(file);
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return failed(FileError::NoSuchFolder, errno);
    if (!hasWriteBit(info) || ::access(folder.constData(), W_OK | X_OK) != 0)
        return failed(errno == EROFS ? FileError::ReadOnlyFile : FileError::FolderNotWritable);
    if (::lstat(file.constData(), &info) != 0)
        return errno == ENOENT ? FileFailure{} : failed(FileError::Failed, errno);
    if (!S_ISREG(info.st_mode))
        return failed(FileError::NotAFile);
    if (!hasWriteBit(info) || ::access(file.constData(), W_OK) != 0)
        return failed(FileError::ReadOnlyFile, errno);
    return {};
}

void clearLeftoverTemporaries(const QString &resolvedPath)
{
    const QByteArray folder = folderOf(encodePath(resolvedPath));
    const QByteArray prefix = encodePath(temporaryPrefix(resolvedPath));
    const qsizetype length = prefix.size() + 8 + qsizetype(sizeof(TemporarySuffix) - 1);
    struct CloseDir {
        void operator()(DIR *dir) const { ::closedir(dir); }
    };
    std::unique_ptr<DIR, CloseDir> dir(::opendir(folder.constData()));
    if (!dir)
        return;
    std::vector<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (name.size() == length && name.startsWith(prefix) && name.endsWith(TemporarySuffix) &&
            ::fstatat(::dirfd(dir.get()), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            msSince(info.st_mtim) > AbandonedAge.count())
            leftovers.push_back(name);
    }
    for (const QByteArray &name : leftovers)
        ::unlink(joined(folder, name).constData());
}

qint64 msSince(const struct timespec &changed)
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qMax<qint64>(0, (qint64(now.tv_sec) - changed.tv_sec) * 1000 +
                               (now.tv_nsec - changed.tv_nsec) / 1000000);
}

NameHolds whatIsAt(const QString &path)
{
    struct stat info {};
    if (::lstat(encodePath(path).constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? NameHolds::Nothing : NameHolds::Other;
    return S_ISREG(info.st_mode) && info.st_nlink == 1 ? NameHolds::SingleFile : NameHolds::Other;
}

FileFailure writeReplacement(const QString &resolvedPath, const QByteArray &bytes,
                             const FileStamp &expected, bool *changed)
{
    const QByteArray target = encodePath(resolvedPath);
    struct stat old {};
    const bool existed = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);

    QByteArray temporary;
    FileDescriptor fd;
    for (int attempt = 0; attempt < 16 && fd.get() < 0; ++attempt) {
        temporary = encodePath(newTemporaryPath(resolvedPath));
        fd.reset(::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0666));
        if (fd.get() < 0 && errno != EEXIST)
            return writeFailure(errno);
    }
    if (fd.get() < 0)
        return writeFailure(EEXIST);
    auto removeTemporary = [&](FileFailure failure) {
        fd.close();
        ::unlink(temporary.constData());
        return failure;
    };

    int code = 0;
    {
        const FileSizeSignalHeld held;
        if (!writeAll(fd.get(), bytes, &code))
            return removeTemporary(writeFailure(code));
    }
    if (existed) {
        if (const FileFailure failure = keepOwnership(target, old, fd.get()))
            return removeTemporary(failure);
    }
    if (::fsync(fd.get()) != 0)
        return removeTemporary(writeFailure(errno));
    if (!fd.close())
        return removeTemporary(writeFailure(errno));
    switch (swapIntoPlace(temporary, target, expected)) {
    case Swap::Done:
        break;
    case Swap::Changed:
        *changed = true;
        return removeTemporary({});
    case Swap::Failed: {
        // An immutable or append-only file may not be replaced.
        const int error = errno;
        return removeTemporary(error == EPERM ? failed(FileError::ReadOnlyFile, error)
                                              : writeFailure(error));
    }
    }
    syncFolder(target);
    return {};
}

} // namespace detail

} // namespace folionix::files
