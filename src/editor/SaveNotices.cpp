/*
 * Turns the outcome of the files written after a settings save into messages for the author. The
 * reader's page and the read-me each pass their own translated texts to one shared helper, which
 * reports an error when the write failed and otherwise shows, once per path, that the name holds a
 * file not the program's. The caller's toldAbout list carries that memory from one save to the
 * next. A separate notice lists the settings whose values replaced another copy's.
 */
#include "editor/SaveNotices.h"

#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace folionix {

namespace {

// What a file written beside the settings has to report: its failure (notFailed holds a %1 for
// why), or, once per file, that a file of its name is not the program's (notOurs names it).
void tellAboutOwnFile(const QString &path, std::optional<ReaderPageResult> result,
                      const QString &failure, QStringList &toldAbout, const QString &notWritten,
                      const QString &notOurs)
{
    // A failure text wins over the result, which is then not looked at; an empty failure with no
    // result or any result other than NotOurs shows nothing.
    if (!failure.isEmpty()) {
        widgets::reportError(notWritten.arg(failure));
    } else if (result == ReaderPageResult::NotOurs && !toldAbout.contains(path)) {
        // The path is recorded before the message, so a later save with the same NotOurs result
        // for it stays silent.
        toldAbout << path;
        // The path is shown with the system's own separators, backslashes on Windows.
        widgets::showInformation(notOurs.arg(QDir::toNativeSeparators(path)));
    }
}

} // namespace

// The editor's own words, translated in its window's context.
void tellAboutReaderPage(const QString &page, std::optional<ReaderPageResult> result,
                         const QString &failure, QStringList &toldAbout)
{
    // The texts are looked up in the editor window's translation context, so they must match its
    // entries word for word.
    tellAboutOwnFile(
        page, result, failure, toldAbout,
        QCoreApplication::translate("folionix::TfCustomSettings",
                                    "The settings are saved, but the page for readers without the "
                                    "program is not:\n\n%1"),
        QCoreApplication::translate(
            "folionix::TfCustomSettings",
            "The settings are saved. Beside them, %1 was not written by this program (or was "
            "changed since), so it is left as it is and does not show these settings. Rename "
            "or remove it, and the next save writes the page for readers without the program "
            "there."));
}

void tellAboutReadMe(const QString &readMe, std::optional<ReaderPageResult> result,
                     const QString &failure, QStringList &toldAbout)
{
    tellAboutOwnFile(
        readMe, result, failure, toldAbout,
        QCoreApplication::translate("folionix::TfCustomSettings",
                                    "The settings are saved, but the note that tells readers what "
                                    "to do first is not:\n\n%1"),
        QCoreApplication::translate(
            "folionix::TfCustomSettings",
            "The settings are saved. Beside them, %1 was not written by this program (or was "
            "changed since), so it is left as it is. Rename or remove it, and the next save "
            "writes there the note that tells readers what to do first."));
}

void tellAboutOverwritten(const QString &settingNames)
{
    // settingNames arrives one name a line and goes below a blank line.
    widgets::showInformation(
        QCoreApplication::translate(
            "folionix::TfCustomSettings",
            "Another copy of the program saved the settings after this editor opened, and it "
            "had changed these settings too. Your values have replaced its values:\n\n%1")
            .arg(settingNames));
}

} // namespace folionix
