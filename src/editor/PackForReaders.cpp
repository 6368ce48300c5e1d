/*
 * Packs a book for readers in a fixed order: it reads the book's contents, stops on a refusal or
 * asks about missing manuscripts, asks where the zip goes through a replaceable chooser, packs
 * while showing progress, and reports the result.
 */
#include "editor/PackForReaders.h"

#include "editor/PackProgress.h"
#include "files/Paths.h"
#include "pack/PackBook.h"
#include "widgets/Dialogs.h"
#include "widgets/HandOver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

namespace folionix {

namespace {

QString askWhere(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("PackForReaders", "Pack for Readers"), suggested,
        QCoreApplication::translate("PackForReaders", "Zip archives (*.zip)"));
}

ZipChooser &chooser()
{
    // A function-local static, so a chooser set by setZipChooser stays for every later call.
    static ZipChooser chosen = askWhere;
    return chosen;
}

pack::PackResult packWithProgress(PackProgress *progress, const pack::BookContents &book,
                                  const QString &destination)
{
    progress->begin(destination);
    // The guard ends the progress on every way out, so the controls it disabled are enabled again
    // and the focus goes back.
    const auto ended = qScopeGuard([progress] { progress->end(); });
    return pack::packBook(book, destination, [progress](quint64 done, quint64 total) {
        // advance returns false once Cancel was pressed, which is how the author stops packBook.
        return progress->advance(done, total);
    });
}

} // namespace

void setZipChooser(ZipChooser chosen)
{
    // An empty function puts the save dialog back.
    chooser() = chosen ? std::move(chosen) : ZipChooser(askWhere);
}

void PackForReaders(QWidget *parent, const QString &settingsPath, PackProgress *progress)
{
    // The executable's base name, or empty when its path is not known.
    const QString program =
        QFileInfo(files::executablePath().value_or(QString())).completeBaseName();
    const pack::BookContents book = pack::bookContents(settingsPath, program);
    if (!book.refusal.isEmpty()) {
        widgets::reportError(book.refusal);
        return;
    }
    if (!book.missing.isEmpty() &&
        !widgets::ask(QCoreApplication::translate(
                          "PackForReaders",
                          "These manuscripts are not in the book's folder:\n\n%1\n\nPack "
                          "without them?")
                          .arg(book.missing.join(u'\n')),
                      QCoreApplication::translate("PackForReaders", "&Pack anyway"),
                      QCoreApplication::translate("PackForReaders", "&Go back")))
        return;
    const QString suggested =
        QFileInfo(book.folder).absolutePath() + u'/' + book.topFolder + QLatin1String(".zip");
    QString destination = chooser()(parent, suggested);
    if (destination.isEmpty())
        return;
    // ".zip" is added only when there is no suffix at all; a name such as "book.tar" is kept as it
    // is.
    if (QFileInfo(destination).suffix().isEmpty())
        destination += QLatin1String(".zip");
    const pack::PackResult result = packWithProgress(progress, book, destination);
    switch (result.status) {
    // A pack the author stopped ends without a message.
    case pack::PackResult::Status::Cancelled:
        return;
    case pack::PackResult::Status::Refused:
    case pack::PackResult::Status::Failed:
        widgets::reportError(result.message);
        return;
    case pack::PackResult::Status::Written:
        break;
    }
    const QString said =
        QCoreApplication::translate(
            "PackForReaders",
            "The book is packed for readers:\n\n%1 (%2)\n\nHand on this one file. Readers "
            "extract it and start the program in the folder it holds.")
            .arg(QDir::toNativeSeparators(destination),
                 QLocale().formattedDataSize(qint64(result.zipSize)));
    // The zip's folder is opened only when the author takes the message's "Show the zip" button.
    if (widgets::showInformation(said,
                                 QCoreApplication::translate("PackForReaders", "Show the zip")))
        widgets::handOverDocument(QFileInfo(destination).absolutePath());
}

} // namespace folionix
