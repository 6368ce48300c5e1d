#pragma once

#include "files/FileStore.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// The save lock every copy of the program honours, the Linux and the Windows program alike and
// on file systems without any lock: a file "<settings file>.lock" beside the settings file that
// a save creates exclusively (creating a file that is not there yet is atomic everywhere, also
// between a Linux program and a Windows program under Wine or on a shared network folder) and
// removes when it is done. Its holder also puts a byte-range lock on it, which both systems keep
// (Wine and Samba pass a Windows program's lock on to Linux), and writes who it is, so that a
// lock whose holder was killed is told from a live one and cleared at once.
namespace folionix::files::detail {

// Where in the lock file the holder's byte-range lock lies: past what it writes, so that a
// Windows program may read the holder's name while the range is locked.
inline constexpr qint64 LockOffset = qint64(1) << 30;

// How long a lock file may be there without its holder's name before it counts as left behind:
// between creating it and locking it a holder needs microseconds.
inline constexpr std::chrono::milliseconds NamelessLockGrace{1000};
// Where the file system has no byte-range locks and the holder cannot be asked (another
// computer), a lock counts as left behind after this long; each holds it for milliseconds.
inline constexpr std::chrono::milliseconds UnwatchedLockAge{10000};

// What a save finds at the lock's name when it cannot create the lock there.
struct SeenLock {
    enum class Kind {
        Gone,    // nothing there any more
        Lock,    // a regular file of one name: a lock of a copy of the program, live or left
        NotOurs, // a folder, a link, a pipe, a file with other names, one this account may not read
    };
    enum class Holder {
        Live,    // someone holds its byte-range lock
        None,    // no one does
        Unknown, // the file system keeps no byte-range locks
    };
    Kind kind = Kind::Gone;
    Holder holder = Holder::Unknown;
    QByteArray identity; // what its holder wrote
    qint64 ageMs = 0;
};

// Who a holder is, as written into its lock: "folionix <system> <machine> <process>".
QByteArray lockIdentity();

// Whether a lock that no one holds now is one its holder left behind (killed, or its computer
// went down), so that it may be cleared.
bool leftBehind(const SeenLock &seen);

// The system's own part: one implementation per system.
struct LockSystem {
    enum class Created { Yes, Exists, Failed };
    // Creates the lock file exclusively, puts the byte-range lock on it and writes the identity.
    static Created create(const QString &lockPath, qintptr *handle, FileFailure *failure);
    static SeenLock look(const QString &lockPath);
    // Removes a lock left behind, if it is still there and still held by no one: only while
    // its clearer holds its range and the lock's name still leads to it, since a new holder's
    // lock may have taken the name since it was looked at.
    enum class Removal { Removed, Held, NotAllowed };
    static Removal removeLeftBehind(const QString &lockPath);
    // Removes the holder's own lock file, then lets go of it.
    static void release(const QString &lockPath, qintptr handle);
    // Whether a process of this system on this machine is running (for locks where the file
    // system keeps no byte-range locks).
    static bool processRunning(qint64 process);
    static QByteArray machine();
};

// Runs as a lock found left behind has been opened to be cleared, before it is: where a test
// lets another copy's new lock take the name. Nothing in the program.
void setBeforeClearing(std::function<void()> hook);
void beforeClearing();

// The lock every copy of the program takes around its read, change and replacement of a file
// and everything it writes after it (the reader's page).
class SaveLock {
public:
    explicit SaveLock(const QString &resolvedPath);
    ~SaveLock();
    SaveLock(const SaveLock &) = delete;
    SaveLock &operator=(const SaveLock &) = delete;

    // Waits up to timeout for the lock: OtherCopySaving when another copy held it all that time,
    // LockInTheWay when something that is no lock of a copy of the program has its name.
    FileFailure acquire(std::chrono::milliseconds timeout,
                        const std::function<void()> &whileWaiting);

    const QString &path() const { return m_path; }

private:
    QString m_path;
    qintptr m_handle = -1;
};

} // namespace folionix::files::detail
