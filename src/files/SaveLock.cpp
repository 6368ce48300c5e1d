#include "files/SaveLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QRandomGenerator>
#include <QSysInfo>

#include <thread>

namespace folionix::files::detail {

QByteArray lockIdentity()
{
    return "folionix " + QSysInfo::kernelType().toUtf8() + ' ' + LockSystem::machine() + ' ' +
           QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

bool leftBehind(const SeenLock &seen)
{
    // A name is whole with its line end: one read while its holder writes it may be cut short.
    const bool named = seen.identity.endsWith('\n');
    const QList<QByteArray> words = seen.identity.trimmed().split(' ');
    // Windows deletes a Windows program's lock itself when its holder ends, however it ends: one
    // that is still there is its holder's, which may be letting go of it this very moment.
    const bool windows = named && words.size() == 4 && words[1] == "winnt";
    switch (seen.holder) {
    case SeenLock::Holder::Live:
        return false;
    case SeenLock::Holder::None:
        // A holder removes its lock before it lets go of it: a named lock no one holds is a
        // killed holder's. One without a name may be one its maker is still locking.
        if (windows)
            return seen.ageMs > UnwatchedLockAge.count();
        return named || seen.ageMs > NamelessLockGrace.count();
    case SeenLock::Holder::Unknown:
        break;
    }
    // No byte-range locks here: a holder of this system on this machine can be asked whether it
    // runs; any other counts as gone once its lock is older than any save takes.
    bool isNumber = false;
    const qint64 process = named && words.size() == 4 ? words[3].toLongLong(&isNumber) : 0;
    if (isNumber && words[0] == "folionix" && words[1] == QSysInfo::kernelType().toUtf8() &&
        words[2] == LockSystem::machine())
        return !LockSystem::processRunning(process);
    return seen.ageMs > UnwatchedLockAge.count();
}

namespace {

std::function<void()> &clearingHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void setBeforeClearing(std::function<void()> hook)
{
    clearingHook() = std::move(hook);
}

void beforeClearing()
{
    // A copy: the hook may take itself away while it runs.
    if (const std::function<void()> hook = clearingHook())
        hook();
}

SaveLock::SaveLock(const QString &resolvedPath) : m_path(resolvedPath + QLatin1String(".lock")) {}

SaveLock::~SaveLock()
{
    if (m_handle != -1)
        LockSystem::release(m_path, m_handle);
}

FileFailure SaveLock::acquire(std::chrono::milliseconds timeout,
                              const std::function<void()> &whileWaiting)
{
    const QDeadlineTimer deadline(timeout);
    QDeadlineTimer nextSign(0);
    for (;;) {
        FileFailure failure;
        switch (LockSystem::create(m_path, &m_handle, &failure)) {
        case LockSystem::Created::Yes:
            return {};
        case LockSystem::Created::Failed:
            return failure;
        case LockSystem::Created::Exists:
            break;
        }
        const SeenLock seen = LockSystem::look(m_path);
        if (seen.kind == SeenLock::Kind::NotOurs)
            return {FileError::LockInTheWay, 0, m_path};
        if (seen.kind == SeenLock::Kind::Gone)
            continue;
        // A lock left behind is cleared; one that cannot be (another account's, in a folder
        // where only owners may remove files) stands in the way.
        if (leftBehind(seen)) {
            const LockSystem::Removal removal = LockSystem::removeLeftBehind(m_path);
            if (removal == LockSystem::Removal::Removed)
                continue;
            if (removal == LockSystem::Removal::NotAllowed)
                return {FileError::LockInTheWay, 0, m_path};
        }
        if (deadline.hasExpired())
            return {FileError::OtherCopySaving, 0, {}};
        if (whileWaiting && nextSign.hasExpired()) {
            whileWaiting();
            nextSign.setRemainingTime(50);
        }
        // Short, uneven pauses, so that a waiter gets its turn between another's saves.
        std::this_thread::sleep_for(
            std::chrono::microseconds(200 + QRandomGenerator::global()->bounded(1800)));
    }
}

} // namespace folionix::files::detail
