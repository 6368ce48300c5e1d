#include "platform/FileStore.h"

#include "platform/FileStoreDetail.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folionix::platform {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    // Closes it now and says whether the close reported the data as written.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool hasWriteBit(const struct stat &info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The new file takes the old one's owner and group where this account may set them, then its
// mode (after the owner, since a change of owner clears set-user-id and set-group-id).
bool keepOwnerAndMode(int fd, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void syncFolder(const QString &resolvedPath)
{
    // Makes the rename itself durable; a folder that cannot be synced changes nothing about the
    // file already in place.
    const int fd = ::open(QFile::encodeName(QFileInfo(resolvedPath).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileContents readRegularFile(const QString &path, qint64 maxSize)
{
    using Status = FileContents::Status;
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    // Looked at before opening: opening a pipe or a device can block or have effects of its own.
    if (::stat(native.constData(), &info) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unusable, {}};
    if (!S_ISREG(info.st_mode) || info.st_size > maxSize)
        return {Status::Unusable, {}};
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {errno == ENOENT ? Status::Missing : Status::Unusable, {}};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxSize)
        return {Status::Unusable, {}};

    // Never past the reported size: a pseudo-file that reports none may never end.
    const auto bytes = detail::readAtMost(info.st_size, [&fd](char *into, qint64 wanted) {
        ssize_t n = 0;
        do {
            n = ::read(fd.get(), into, size_t(wanted));
        } while (n < 0 && errno == EINTR);
        return qint64(n);
    });
    if (!bytes)
        return {Status::Unusable, {}};
    return {Status::Read, *bytes};
}

bool mayReplaceFile(const QString &resolvedPath)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(resolvedPath).absolutePath());
    struct stat info {};
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || !hasWriteBit(info) ||
        ::access(folder.constData(), W_OK | X_OK) != 0)
        return false;
    const QByteArray file = QFile::encodeName(resolvedPath);
    if (::lstat(file.constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode) && hasWriteBit(info) && ::access(file.constData(), W_OK) == 0;
}

SaveLock::SaveLock(const QString &resolvedPath) : m_lockPath(resolvedPath + QLatin1String(".lock"))
{
}

SaveLock::~SaveLock()
{
    if (m_handle >= 0) {
        // Removed while still held, so a waiter that opened this file sees it is gone and
        // opens a new one.
        ::unlink(QFile::encodeName(m_lockPath).constData());
        ::close(int(m_handle));
    }
}

bool SaveLock::acquire(std::chrono::milliseconds timeout)
{
    const QByteArray native = QFile::encodeName(m_lockPath);
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // Readable by every account that shares the folder, whatever our umask says.
            (void)::fchmod(fd, 0644);
        } else if (errno == EACCES) {
            // Left by another account: a lock needs only to be read.
            fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            // A lock file no one here may open is removed where the folder allows it; where
            // it does not, the save goes on unlocked rather than waiting forever.
            if (errno == EACCES && ::unlink(native.constData()) == 0)
                continue;
            return true;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held {}, named {};
            if (::fstat(fd, &held) == 0 && ::lstat(native.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                m_handle = fd;
                return true;
            }
            ::close(fd); // its holder removed it while we waited: take the new one
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return true; // a file system without locks: the save is still atomic
        if (deadline.hasExpired())
            return false;
        // Short, uneven pauses, so that a waiter gets its turn between another's saves.
        std::this_thread::sleep_for(
            std::chrono::microseconds(200 + QRandomGenerator::global()->bounded(1800)));
    }
}

bool replaceFile(const QString &resolvedPath, const QByteArray &bytes)
{
    detail::clearLeftoverTemporaries(resolvedPath);
    const QByteArray target = QFile::encodeName(resolvedPath);
    struct stat old {};
    const bool existed = ::stat(target.constData(), &old) == 0;

    QByteArray temporary;
    int created = -1;
    for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
        temporary = QFile::encodeName(detail::newTemporaryPath(resolvedPath));
        created = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         0666);
        if (created < 0 && errno != EEXIST)
            return false;
    }
    if (created < 0)
        return false;
    FileDescriptor fd(created);
    bool ok = writeAll(fd.get(), bytes) && (!existed || keepOwnerAndMode(fd.get(), old)) &&
              ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temporary.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(resolvedPath);
    return true;
}

} // namespace folionix::platform
