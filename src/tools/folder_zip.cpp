// Packs one folder into a zip by the same writer as the editor's "Pack for Readers", so that the
// packages built from one commit are the same bytes wherever and whenever they are built: the
// folder's name as the top entry, every name below it in sorted order, one fixed time, mode 0755
// for files their owner may run and 0644 for the rest. Symbolic links are refused, not followed.
//   folionix-zip <zip to write> <folder>
// Exit status 0 when the zip is written whole, 1 when not (nothing is left behind; the reason
// goes to stderr), 2 on a wrong call.
#include "pack/ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace folionix {
namespace {

int complain(const QString &text)
{
    std::fprintf(stderr, "folionix-zip: %s\n", text.toUtf8().constData());
    return 1;
}

// Every entry below folder, as "<folder's name>/<path>" ("/" at the end for a folder), sorted by
// their bytes so that the order does not follow the file system's or the locale's.
bool entriesOf(const QDir &folder, QStringList &entries, QString &why)
{
    const QString top = folder.dirName();
    entries = {top + QLatin1Char('/')};
    QDirIterator it(folder.path(),
                    QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = top + QLatin1Char('/') + folder.relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            why = QStringLiteral("%1 is a symbolic link; a package holds files only")
                      .arg(info.filePath());
            return false;
        }
        entries << (info.isDir() ? name + QLatin1Char('/') : name);
    }
    std::sort(entries.begin(), entries.end(),
              [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    return true;
}

int packFolder(const QString &zipPath, const QString &folderPath)
{
    const QDir folder(QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()));
    if (!folder.exists())
        return complain(QStringLiteral("there is no folder %1").arg(folderPath));
    QStringList entries;
    QString why;
    if (!entriesOf(folder, entries, why))
        return complain(why);

    QSaveFile out(zipPath);
    if (!out.open(QIODevice::WriteOnly))
        return complain(QStringLiteral("cannot write %1: %2").arg(zipPath, out.errorString()));
    pack::ZipWriter zip(&out);
    const QDir above = QFileInfo(folder.path()).dir();
    for (const QString &entry : entries) {
        if (entry.endsWith(QLatin1Char('/'))) {
            if (!zip.addFolder(entry))
                return complain(zip.error());
            continue;
        }
        QFile in(above.filePath(entry));
        if (!in.open(QIODevice::ReadOnly))
            return complain(
                QStringLiteral("cannot read %1: %2").arg(in.fileName(), in.errorString()));
        const bool runnable = in.permissions().testFlag(QFileDevice::ExeOwner);
        if (!zip.addFile(entry, &in, quint64(in.size()), runnable))
            return complain(zip.error());
    }
    if (!zip.finish())
        return complain(zip.error());
    if (!out.commit())
        return complain(QStringLiteral("cannot write %1: %2").arg(zipPath, out.errorString()));
    return 0;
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
