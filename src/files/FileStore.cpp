#include "files/FileStore.h"

#include "files/FileStoreDetail.h"
#include "files/SaveLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <thread>

namespace folionix::files {

namespace {

// Short, uneven pauses, so that savers that meet do not meet again at once.
void pause()
{
    std::this_thread::sleep_for(
        std::chrono::microseconds(200 + QRandomGenerator::global()->bounded(1800)));
}

FileFailure lockedAt(const QString &resolved, const SaveOptions &options,
                     const std::function<void()> &work)
{
    if (const FileFailure failure = detail::checkReplaceable(resolved))
        return failure;
    detail::SaveLock lock(resolved);
    if (const FileFailure failure = lock.acquire(options.lockTimeout, options.whileWaiting))
        return failure;
    // Every save writes its temporary under the lock: any other one, long untouched, is a
    // killed save's.
    detail::clearLeftoverTemporaries(resolved);
    work();
    return {};
}

} // namespace

FileFailure underSaveLock(const QString &path, const SaveOptions &options,
                          const std::function<void()> &work)
{
    FileFailure failure;
    const QString resolved = detail::resolveFilePath(path, &failure);
    return failure ? failure : lockedAt(resolved, options, work);
}

FileFailure updateFile(const QString &path,
                       const std::function<QByteArray(const FileContents &)> &change,
                       const SaveOptions &options,
                       const std::function<void(const QByteArray &)> &then)
{
    FileFailure failure;
    const QString resolved = detail::resolveFilePath(path, &failure);
    if (failure)
        return failure;
    const FileFailure locked = lockedAt(resolved, options, [&] {
        // Every copy takes the lock, so the file changes under us only where a program other
        // than ours writes it: then the change is made again on what is there now.
        const QDeadlineTimer deadline(options.lockTimeout);
        for (;;) {
            const FileContents current = readRegularFile(resolved, options.maxReadSize);
            const QByteArray bytes = change(current);
            bool changed = false;
            failure = detail::writeReplacement(resolved, bytes, current.stamp, &changed);
            if (!changed) {
                if (!failure && then)
                    then(bytes);
                return;
            }
            if (deadline.hasExpired()) {
                failure = {FileError::OtherCopySaving, 0, {}};
                return;
            }
            if (options.whileWaiting)
                options.whileWaiting();
            pause();
        }
    });
    return locked ? locked : failure;
}

OwnFileResult replaceOwnFile(const QString &path, const QByteArray &bytes, qint64 maxReadSize,
                             const std::function<bool(const QByteArray &)> &isOurs,
                             FileFailure *failure)
{
    // The caller holds the save lock, so only a program of another kind changes the name
    // meanwhile; the replacement then finds it changed and the file is looked at again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        FileContents current;
        switch (detail::whatIsAt(path)) {
        case detail::NameHolds::Other:
            return OwnFileResult::NotOurs;
        case detail::NameHolds::SingleFile:
            current = readRegularFile(path, maxReadSize);
            if (current.status != FileContents::Status::Read || !isOurs(current.bytes))
                return OwnFileResult::NotOurs;
            break;
        case detail::NameHolds::Nothing:
            break;
        }
        // A file or folder marked read-only is not written, as for the settings file.
        if ((*failure = detail::checkReplaceable(path)))
            return OwnFileResult::Failed;
        bool changed = false;
        *failure = detail::writeReplacement(path, bytes, current.stamp, &changed);
        if (!changed)
            return *failure ? OwnFileResult::Failed : OwnFileResult::Written;
        pause();
    }
    // Something keeps writing it: it is not ours to write.
    return OwnFileResult::NotOurs;
}

namespace detail {

QString temporaryPrefix(const QString &resolvedPath)
{
    return u'.' + QFileInfo(resolvedPath).fileName() + u'.';
}

QString newTemporaryPath(const QString &resolvedPath)
{
    static const QLatin1String letters("abcdefghijklmnopqrstuvwxyz0123456789");
    QString tag;
    for (int i = 0; i < 8; ++i)
        tag += letters[QRandomGenerator::global()->bounded(int(letters.size()))];
    return QFileInfo(resolvedPath).path() + u'/' + temporaryPrefix(resolvedPath) + tag +
           QLatin1String(TemporarySuffix);
}

std::optional<QByteArray> readAtMost(qint64 size,
                                     const std::function<qint64(char *, qint64)> &readSome)
{
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const qint64 n = readSome(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace detail

} // namespace folionix::files
