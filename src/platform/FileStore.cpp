#include "platform/FileStore.h"

#include "platform/FileStoreDetail.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace folionix::platform {

std::optional<QString> resolveFilePath(const QString &path)
{
    // The same bound the kernel puts on a chain of links.
    constexpr int MaxLinks = 40;
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; QFileInfo(current).isSymbolicLink(); ++hops) {
        if (hops == MaxLinks)
            return std::nullopt;
        current = QFileInfo(current).symLinkTarget();
    }
    const QFileInfo info(current);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return std::nullopt;
    return QDir(folder).filePath(info.fileName());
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
    return QDir(QFileInfo(resolvedPath).absolutePath())
        .filePath(temporaryPrefix(resolvedPath) + tag + QLatin1String(TemporarySuffix));
}

void clearLeftoverTemporaries(const QString &resolvedPath)
{
    // Only a save that holds the lock writes temporaries of this file, so any found now were
    // left by one that was killed.
    const QDir folder(QFileInfo(resolvedPath).absolutePath());
    const QString prefix = temporaryPrefix(resolvedPath);
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.startsWith(prefix) && name.endsWith(QLatin1String(TemporarySuffix)) &&
            name.size() == prefix.size() + 8 + qsizetype(sizeof(TemporarySuffix) - 1))
            QFile::remove(folder.filePath(name));
    }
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
