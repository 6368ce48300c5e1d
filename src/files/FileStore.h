#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

// The file system under the settings file: reading it safely and replacing it whole, under a
// lock shared by every copy of the program. Qt Core only, so the settings library can rest on it.
namespace folionix::files {

// Why the file system would not let a file be read or replaced, in terms an author can act on.
enum class FileError {
    None,
    NotAFile,           // a folder, a pipe or a device
    TooLarge,           // larger than the program reads, or than this process may write
    NotReadable,        // this account may not read it
    HeldByOtherProgram, // another program has it open and shares it with no one
    ReadOnlyFile,       // its permissions, a read-only or immutable attribute, a read-only disk
    FolderNotWritable,  // its folder may not be written
    DiskFull,           // no space or quota left
    OtherCopySaving,    // another copy held the save lock the whole time we waited
    LockInTheWay,       // what has the save lock's name is no lock of a copy of the program
    UnsafeLink,         // a link another account owns in a shared folder
    AttributesNotKept,  // its access list or extended attributes could not go to the new file
    NoSuchFolder,       // its folder does not exist (or links loop)
    Failed,             // anything else; the system's code says what
};

struct FileFailure {
    FileError error = FileError::None;
    int systemCode = 0; // errno or GetLastError(), where it says more
    QString path;       // the file it concerns, where that is not the one saved (the lock)
    explicit operator bool() const { return error != FileError::None; }
};

// A file's identity and last change, to see whether anyone replaced or wrote it meanwhile.
struct FileStamp {
    bool exists = false;
    quint64 device = 0, inode = 0, size = 0;
    qint64 modified = 0; // nanoseconds
    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode &&
               size == other.size && modified == other.modified;
    }
};

struct FileContents {
    enum class Status {
        Missing,  // nothing at the path (or a link that leads nowhere)
        Read,     // a regular file, read whole
        Unusable, // something else, or unreadable: failure says why
    };
    Status status = Status::Missing;
    FileFailure failure;
    QByteArray bytes;
    FileStamp stamp;
};

// Reads a regular file of at most maxSize bytes, never waiting on a pipe or device and never
// reading past the size the file reports (pseudo-files that report none read as empty).
FileContents readRegularFile(const QString &path, qint64 maxSize);

// How lines end in a text file this system's programs make: LF, or CRLF on Windows.
QByteArray nativeLineBreak();

struct SaveOptions {
    qint64 maxReadSize = 0;
    // How long to wait for another copy's save; each holds the lock for milliseconds.
    std::chrono::milliseconds lockTimeout{10000};
    // Called now and then while waiting for another copy (to show that we wait).
    std::function<void()> whileWaiting;
};

// Replaces the file at path by what change() makes of its contents at that moment: through
// every symbolic link as the system follows them, under a lock that every copy of the program
// takes, the new bytes flushed to the disk before they replace the old file in one rename,
// which keeps its owner, group, mode, access list and extended attributes. On any failure, and
// when change() throws, the old file stays as it was and no temporary is left. Once the file is
// replaced, then() runs with the bytes written while the lock is still held, so that what is
// made from the file (the reader's page) follows the saves in their order.
FileFailure updateFile(const QString &path,
                       const std::function<QByteArray(const FileContents &)> &change,
                       const SaveOptions &options,
                       const std::function<void(const QByteArray &written)> &then = {});

// Runs work under the save lock of the file at path without changing that file.
FileFailure underSaveLock(const QString &path, const SaveOptions &options,
                          const std::function<void()> &work);

// Writes a file of the program's own beside the one whose save lock the caller holds: created
// where nothing is, and replaced only where a regular file (not a link, not a file with other
// names) is whose contents isOurs() recognises. Whatever else has the name (a link, wherever it
// leads, a pipe, a folder, a stranger's file) is left as it is: NotOurs. The new bytes reach the
// disk before they replace the old file in one rename, which never writes through a link.
// Failed: *failure says why.
enum class OwnFileResult { Written, NotOurs, Failed };
OwnFileResult replaceOwnFile(const QString &path, const QByteArray &bytes, qint64 maxReadSize,
                             const std::function<bool(const QByteArray &)> &isOurs,
                             FileFailure *failure);

} // namespace folionix::files
