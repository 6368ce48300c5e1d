#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// The file system under the settings file: reading it safely, locking it across processes and
// replacing it whole. Qt Core only, so the settings library can rest on it.
namespace folionix::platform {

struct FileContents {
    enum class Status {
        Missing,  // nothing at the path (or a link that leads nowhere)
        Read,     // a regular file, read whole
        Unusable, // something else: a folder, a pipe, a device, unreadable, too large
    };
    Status status = Status::Missing;
    QByteArray bytes;
};

// Reads a regular file of at most maxSize bytes, never waiting on a pipe or device and never
// reading past the size the file reports (pseudo-files that report none read as empty).
FileContents readRegularFile(const QString &path, qint64 maxSize);

// Where a chain of symbolic links starting at path ends, with its folder in canonical form, so
// every way of reaching one file gives one name. Nothing for a loop or a missing folder.
std::optional<QString> resolveFilePath(const QString &path);

// Whether this account may replace the file at a resolved path: its folder may be written, and
// the file, when there, is a regular file that may be written. A file or folder marked
// read-only counts as refused even for an account the system would let through anyway.
bool mayReplaceFile(const QString &resolvedPath);

// An exclusive lock on a file's read-modify-write, shared by every process that saves it. It
// dies with its holder, so a killed process never leaves a lock that blocks the next save.
class SaveLock {
public:
    explicit SaveLock(const QString &resolvedPath);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    // Waits up to timeout for the lock; false when another process held it all that time.
    bool acquire(std::chrono::milliseconds timeout);

private:
    QString m_lockPath;
    qintptr m_handle = -1;
};

// Replaces the file at a resolved path by bytes: they go to a new file in the same folder, are
// flushed to the disk and then renamed over the old file, keeping its owner, group and mode
// where this account may set them. False on any failure, with the old file as it was. Call it
// holding the SaveLock; it clears temporaries that a killed save left behind.
bool replaceFile(const QString &resolvedPath, const QByteArray &bytes);

} // namespace folionix::platform
