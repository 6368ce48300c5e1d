#include "files/SaveLock.h"

#include "files/FileStoreDetail.h"
#include "files/Paths.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folionix::files::detail {

namespace {

int openLock(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

struct flock lockRange(short type)
{
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = LockOffset;
    range.l_len = 1;
    return range;
}

// Open-file-description locks: they belong to the open file, not to the process, so nothing
// else the program opens or closes lets go of them, and they meet the record locks that Wine
// takes for a Windows program's LockFileEx.
enum class Range { Locked, HeldElsewhere, Unsupported };
Range takeRange(int fd)
{
    struct flock range = lockRange(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &range) == 0)
        return Range::Locked;
    return errno == EAGAIN || errno == EACCES ? Range::HeldElsewhere : Range::Unsupported;
}

SeenLock::Holder holderOf(int fd)
{
    struct flock range = lockRange(F_WRLCK);
    if (::fcntl(fd, F_OFD_GETLK, &range) != 0)
        return SeenLock::Holder::Unknown;
    return range.l_type == F_UNLCK ? SeenLock::Holder::None : SeenLock::Holder::Live;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still leads to the open file (and not to one put there since).
bool stillNamed(const QByteArray &path, int fd)
{
    struct stat named {
    }, open{};
    return ::lstat(path.constData(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           sameFile(named, open);
}

bool isSingleFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1;
}

FileFailure createFailure(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return {FileError::DiskFull, code, {}};
    case EACCES:
    case EPERM:
        return {FileError::FolderNotWritable, code, {}};
    case EROFS:
        return {FileError::ReadOnlyFile, code, {}};
    default:
        return {FileError::Failed, code, {}};
    }
}

} // namespace

LockSystem::Created LockSystem::create(const QString &lockPath, qintptr *handle,
                                       FileFailure *failure)
{
    const QByteArray path = encodePath(lockPath);
    const int fd = openLock(path, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        if (errno == EEXIST)
            return Created::Exists;
        *failure = createFailure(errno);
        return Created::Failed;
    }
    // One who clears a lock it found left behind holds the range while it does (and a Windows
    // program holds it for a moment to look whether anyone does): ours once we hold it and the
    // name still leads to our file.
    Range range = takeRange(fd);
    for (int attempt = 0; range == Range::HeldElsewhere && attempt < 50; ++attempt) {
        ::usleep(1000);
        range = takeRange(fd);
    }
    if (range == Range::HeldElsewhere) {
        ::close(fd);
        return Created::Exists;
    }
    const QByteArray identity = lockIdentity();
    // A holder whose name could not be written is one without a name: it still counts as live
    // while it holds the range, and a while longer where there are no ranges.
    [[maybe_unused]] const ssize_t written =
        ::write(fd, identity.constData(), size_t(identity.size()));
    if (!stillNamed(path, fd)) {
        ::close(fd);
        return Created::Exists;
    }
    *handle = fd;
    return Created::Yes;
}

SeenLock LockSystem::look(const QString &lockPath)
{
    const QByteArray path = encodePath(lockPath);
    SeenLock seen;
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0)
        return seen; // gone
    // A name whose file has no links left is one being removed this very moment.
    if (named.st_nlink == 0)
        return seen;
    seen.kind = SeenLock::Kind::NotOurs;
    if (!isSingleFile(named))
        return seen;
    const int fd = openLock(path, O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT)
            seen.kind = SeenLock::Kind::Gone;
        return seen;
    }
    struct stat open {};
    if (::fstat(fd, &open) != 0 || !sameFile(open, named)) {
        ::close(fd);
        seen.kind = SeenLock::Kind::Gone; // replaced meanwhile: look again
        return seen;
    }
    seen.kind = SeenLock::Kind::Lock;
    seen.holder = holderOf(fd);
    char identity[256];
    const ssize_t n = ::pread(fd, identity, sizeof identity, 0);
    seen.identity = n > 0 ? QByteArray(identity, qsizetype(n)) : QByteArray();
    ::close(fd);
    seen.ageMs = msSince(open.st_mtim);
    return seen;
}

LockSystem::Removal LockSystem::removeLeftBehind(const QString &lockPath)
{
    const QByteArray path = encodePath(lockPath);
    // Held while it is looked at and removed, so that no other clearer removes a lock made
    // after it, and no new holder takes it meanwhile.
    int fd = openLock(path, O_RDWR);
    const bool canLock = fd >= 0;
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        fd = openLock(path, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT ? Removal::Removed : Removal::NotAllowed;
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    beforeClearing();
    if (canLock ? takeRange(fd) == Range::HeldElsewhere : holderOf(fd) == SeenLock::Holder::Live)
        return Removal::Held;
    if (!stillNamed(path, fd))
        return Removal::Held; // another lock has the name now
    if (::unlink(path.constData()) != 0)
        return errno == ENOENT ? Removal::Removed : Removal::NotAllowed;
    return Removal::Removed;
}

void LockSystem::release(const QString &lockPath, qintptr handle)
{
    const int fd = int(handle);
    const QByteArray path = encodePath(lockPath);
    // The name goes before the range is let go: whoever then takes the range of this file
    // finds it no longer named and makes a new one.
    if (stillNamed(path, fd))
        ::unlink(path.constData());
    ::close(fd);
}

bool LockSystem::processRunning(qint64 process)
{
    return process > 0 && (::kill(pid_t(process), 0) == 0 || errno == EPERM);
}

QByteArray LockSystem::machine()
{
    // This boot of this computer: a process number says nothing across either.
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    QByteArray id = boot.open(QIODevice::ReadOnly) ? boot.readAll().trimmed() : QByteArray();
    if (id.isEmpty()) {
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        id = QByteArray(host);
    }
    id.replace(' ', '_');
    return id.isEmpty() ? QByteArray("-") : id;
}

} // namespace folionix::files::detail
