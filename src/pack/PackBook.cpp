/*
 * Packs one book into a zip at a destination, all or nothing. Refusals of the book and of the
 * destination are checked before anything is opened. A QSaveFile then feeds a ZipWriter: first the
 * top folder entry, then each item under it in the order the book lists them, then the central
 * directory. Any failure, or a stop asked for by progress, cancels the save file so no zip
 * appears; only a finished archive is committed.
 */
#include "pack/PackBook.h"

#include "pack/ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace folionix::pack {

namespace {

// Builds a Failed result whose message names the destination in native separators and appends the
// reason; zipSize stays 0.
PackResult failed(const QString &destination, const QString &why)
{
    return {PackResult::Status::Failed,
            QCoreApplication::translate(
                "Pack", "The zip %1 could not be written; nothing was left behind.\n\n%2")
                .arg(QDir::toNativeSeparators(destination), why),
            0};
}

} // namespace

PackResult packBook(const BookContents &book, const QString &destination,
                    const PackProgress &progress)
{
    // The book's own refusal comes first, then the destination's; either returns before the save
    // file is opened, so nothing is created on disk.
    if (!book.refusal.isEmpty())
        return {PackResult::Status::Refused, book.refusal, 0};
    if (const QString refusal = destinationRefusal(book, destination); !refusal.isEmpty())
        return {PackResult::Status::Refused, refusal, 0};

    // QSaveFile writes beside the destination, flushes to the disk and renames on commit; its
    // temporary goes when it is destroyed without a commit.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return failed(destination, out.errorString());
    ZipWriter zip(&out);
    quint64 before = 0;
    // Every entry's name is put under this prefix, and the prefix itself is the first entry, so an
    // unzipper creates the top folder even for a book with no items.
    const QString top = book.topFolder + u'/';
    bool ok = zip.addFolder(top);
    for (const PackItem &item : book.items) {
        // After a failed entry the loop stops without writing more; the failure is handled once,
        // after the loop.
        if (!ok)
            break;
        if (item.folder) {
            ok = zip.addFolder(top + item.name);
            continue;
        }
        QFile in(item.source);
        if (!in.open(QIODevice::ReadOnly)) {
            // Cancelling first keeps the later destruction of the save file from committing; its
            // temporary is removed.
            out.cancelWriting();
            return failed(destination,
                          QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(item.source),
                                                       in.errorString()));
        }
        ok = zip.addFile(
            top + item.name, &in, quint64(in.size()), item.executable,
            [&](quint64 read) { return !progress || progress(before + read, book.totalSize); });
        // Done counts earlier files by their measured size plus the bytes read of the current one:
        // after a 100-byte file, 40 bytes into the next report 140 of totalSize.
        before += item.size;
    }
    // finish runs only when every entry went in.
    ok = ok && zip.finish();
    if (!ok) {
        out.cancelWriting();
        // An empty zip error means the progress callback asked to stop, so the result is Cancelled
        // with no message.
        if (zip.error().isEmpty())
            return {PackResult::Status::Cancelled, QString(), 0};
        return failed(destination, zip.error());
    }
    // The size is taken while the save file is still open, before commit renames it over the
    // destination.
    const quint64 size = quint64(out.size());
    if (!out.commit())
        return failed(destination, out.errorString());
    return {PackResult::Status::Written, QString(), size};
}

} // namespace folionix::pack
