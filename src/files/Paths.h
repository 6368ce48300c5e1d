#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Names of files as the system has them. On Linux a name is bytes, and a folder unpacked from
// an archive made elsewhere may hold bytes that are no UTF-8 ("B\xfccher" in Latin-1); Qt's own
// conversion replaces them, and the name then leads nowhere. These keep every byte: a byte that
// starts no valid UTF-8 character stands for itself as U+DC80..U+DCFF and goes back unchanged.
namespace folionix::files {

QString decodePath(const QByteArray &native);
QByteArray encodePath(const QString &path);

// The running program's full path as the system reports it; nothing when it cannot tell.
std::optional<QString> executablePath();
// The folder the program lies in ("" when its path is unknown).
QString programFolder();
// The process's current folder.
QString currentFolder();

// Whether the name leads to anything, to a regular file, to a folder (all through links).
bool pathExists(const QString &path);
bool isRegularFile(const QString &path);
bool isFolder(const QString &path);
// The names in a folder, "." and ".." left out; empty when it cannot be read.
QStringList folderEntries(const QString &folder);

} // namespace folionix::files
