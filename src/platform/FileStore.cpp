#include "platform/FileStore.h"

#include "platform/FileStoreDetail.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <thread>

namespace folionix::platform {

FileFailure updateFile(const QString &path, const std::function<QByteArray(const FileContents &)> &change,
                       const SaveOptions &options)
{
    FileFailure failure;
    const QString resolved = detail::resolveFilePath(path, &failure);
    if (failure)
        return failure;
    if ((failure = detail::checkReplaceable(resolved)))
        return failure;
    detail::SaveLock lock(resolved);
    if ((failure = lock.acquire(options.lockTimeout, options.whileWaiting)))
        return failure;
    // Without the lock a temporary may be another saver's, still being written.
    if (lock.held())
        detail::clearLeftoverTemporaries(resolved);

    // Every copy takes the lock, so the file changes under us only where no lock works or a
    // program other than ours writes it: then the change is made again on what is there now,
    // after a short, uneven pause that lets the other save finish.
    const QDeadlineTimer deadline(options.lockTimeout);
    for (;;) {
        const FileContents current = readRegularFile(resolved, options.maxReadSize);
        const QByteArray bytes = change(current);
        bool changed = false;
        failure = detail::writeReplacement(resolved, bytes, current.stamp, &changed);
        if (!changed)
            return failure;
        if (deadline.hasExpired())
            return {FileError::OtherCopySaving, 0};
        if (options.whileWaiting)
            options.whileWaiting();
        std::this_thread::sleep_for(
            std::chrono::microseconds(200 + QRandomGenerator::global()->bounded(1800)));
    }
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

std::optional<QByteArray> readAtMost(qint64 size, const std::function<qint64(char *, qint64)> &readSome)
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

} // namespace folionix::platform
