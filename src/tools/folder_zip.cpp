// Packs one folder into a zip by the same writer as the editor's "Pack for Readers", so that the
// packages built from one commit are the same bytes wherever and whenever they are built: the
// folder's name as the top entry, every name below it in sorted order, one fixed time, mode 0755
// for files their owner may run and 0644 for the rest. Symbolic links are refused, not followed.
//   folionix-zip <zip to write> <folder>
// Exit status 0 when the zip is written whole, 1 when not (nothing is left behind; the reason
// goes to stderr), 2 on a wrong call.
#include "pack/PackBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cstdio>

namespace folionix {
namespace {

int complain(const QString &text)
{
    std::fprintf(stderr, "folionix-zip: %s\n", text.toUtf8().constData());
    return 1;
}

// The folder as a book of files: every entry below it under the folder's own name, in the order
// the editor's packs use, so both write alike.
bool contentsOf(const QDir &folder, pack::BookContents &book, QString &why)
{
    book.folder = folder.path();
    book.topFolder = folder.dirName();
    QDirIterator it(folder.path(),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (info.isSymLink()) {
            why = QStringLiteral("%1 is a symbolic link; a package holds files only")
                      .arg(info.filePath());
            return false;
        }
        const bool isFolder = info.isDir();
        const quint64 size = isFolder ? 0 : quint64(info.size());
        book.items.append({info.filePath(), folder.relativeFilePath(info.filePath()), isFolder,
                           !isFolder && info.permissions().testFlag(QFileDevice::ExeOwner), size});
        book.totalSize += size;
    }
    pack::sortForZip(book.items);
    return true;
}

int packFolder(const QString &zipPath, const QString &folderPath)
{
    const QDir folder(QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()));
    if (!folder.exists())
        return complain(QStringLiteral("there is no folder %1").arg(folderPath));
    pack::BookContents book;
    QString why;
    if (!contentsOf(folder, book, why))
        return complain(why);
    const pack::PackResult result = pack::packBook(book, zipPath);
    return result.status == pack::PackResult::Status::Written ? 0 : complain(result.message);
}

} // namespace
} // namespace folionix

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: folionix-zip <zip to write> <folder>\n");
        return 2;
    }
    return folionix::packFolder(arguments.at(1), arguments.at(2));
}
