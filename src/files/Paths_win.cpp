/*
 * Passes paths between Windows and Qt: names go to and from native bytes through QFile's own name
 * coding, and each check below takes an empty path as one that is not there.
 */
#include "files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Windows names files in UTF-16, which Qt passes on whole.
namespace folionix::files {

QString decodePath(const QByteArray &native)
{
    return QFile::decodeName(native);
}

QByteArray encodePath(const QString &path)
{
    return QFile::encodeName(path);
}

std::optional<QString> executablePath()
{
    const QString path = QCoreApplication::applicationFilePath();
    // An empty path means Qt could not tell where the program lies, so no path is returned.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

QString currentFolder()
{
    return QDir::currentPath();
}

bool pathExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool isRegularFile(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

QStringList folderEntries(const QString &folder)
{
    // Hidden and system entries are listed too; only "." and ".." are left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace folionix::files
