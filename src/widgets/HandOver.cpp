/*
 * Resolves a document name to a file or address and hands it to the desktop through
 * platform::handOver, turning each way that can fail into a translated message for the reader.
 * When no file is found, it lists every place looked, one per line. Each message built once
 * handing over has begun shows the name cut by shortenedName. Every message goes through
 * showInformation, and nothing here waits for the program the desktop starts.
 */
#include "widgets/HandOver.h"

#include "files/TextCut.h"
#include "platform/Shell.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace folionix::widgets {

namespace {

// The name is shown as given, not cut. The folders are joined one per line and shown with the
// platform's separators.
void reportMissing(const QString &name, const QStringList &lookedIn)
{
    showInformation(QCoreApplication::translate(
                        "folionix",
                        "\u201c%1\u201d cannot be opened: there is no such file.\n\n"
                        "It was looked for here:\n%2\n\n"
                        "The documents belong in the folder of this program. Ask the author for "
                        "the complete folder.")
                        .arg(name, QDir::toNativeSeparators(lookedIn.join(u'\n'))));
}

// A name in a report is read, not copied: a name of a megabyte would bury the message.
QString shortenedName(const QString &name)
{
    return files::cutWithEllipsis(name, 80);
}

// Picks one message by failure kind. The kinds not tested explicitly share the last two branches,
// which differ only by isFile: a file needs a program for its type, while an address needs a mail
// program or browser.
void reportFailure(const QString &name, bool isFile, platform::OpenFailure failure)
{
    using platform::OpenFailure;
    // Cut once to 80 characters with an ellipsis, then used by every branch below.
    const QString shown = shortenedName(name);
    if (failure.kind == OpenFailure::NoOpener) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: this computer has no way to hand "
                            "documents and addresses to other programs (the program xdg-open is "
                            "missing).\n\nInstall the desktop's utilities (xdg-utils), then try "
                            "again.")
                            .arg(shown));
    } else if (failure.kind == OpenFailure::TooLong) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: it is too long for this computer to "
                            "pass on to another program.\n\nAsk the author for a shorter name or "
                            "address.")
                            .arg(shown));
    } else if (failure.kind == OpenFailure::NotStarted) {
        // The system's code for why the start failed is turned into its text for the message.
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: the program that hands documents and "
                            "addresses to other programs (xdg-open) did not start. The system "
                            "reports: %2.\n\nTry again. If it fails again, ask whoever looks after "
                            "this computer.")
                            .arg(shown, qt_error_string(failure.systemCode)));
    } else if (failure.kind == OpenFailure::Refused) {
        // The system's text is trimmed because the message goes straight on after it with its own
        // line breaks.
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened. The system reports: %2\n\nTry again. "
                            "If it fails again, ask whoever looks after this computer.")
                            .arg(shown, qt_error_string(failure.systemCode).trimmed()));
    } else if (isFile) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: no program on this computer opens "
                            "this type of file.\n\nInstall a program for such files, then try "
                            "again.")
                            .arg(shown));
    } else {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: no mail program or web browser on "
                            "this computer takes this address.")
                            .arg(shown));
    }
}

// The callback captures the shown name and isFile by value, so it holds its own copies when
// platform::handOver reports a failure.
void handOver(const QString &shownName, const QString &target, bool isFile)
{
    platform::handOver(target, isFile, [shownName, isFile](platform::OpenFailure failure) {
        reportFailure(shownName, isFile, failure);
    });
}

} // namespace

// Messages name the document as the author wrote it, not the resolved path or address in
// target.text.
void handOverDocument(const QString &name)
{
    using platform::Target;
    const Target target = platform::resolveTarget(name);
    switch (target.kind) {
    // Nothing to open, such as a blank name: no message.
    case Target::Kind::Nothing:
        return;
    case Target::Kind::Missing:
        reportMissing(name, target.lookedIn);
        return;
    case Target::Kind::File:
        handOver(name, target.text, true);
        return;
    case Target::Kind::Address:
        handOver(name, target.text, false);
        return;
    }
}

// An address is not resolved. The same string is both handed over and shown in any failure
// message.
void handOverAddress(const QString &address)
{
    handOver(address, address, false);
}

} // namespace folionix::widgets
