#include "editor/SaveNotices.h"

#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>

namespace folionix {

// The editor's own words, translated in its window's context.
void tellAboutReaderPage(const QString &page, std::optional<ReaderPageResult> result,
                         const QString &failure, QStringList &toldAbout)
{
    if (!failure.isEmpty()) {
        widgets::reportError(QCoreApplication::translate(
                                 "folionix::TfCustomSettings",
                                 "The settings are saved, but the page for readers without the "
                                 "program is not:\n\n%1")
                                 .arg(failure));
    } else if (result == ReaderPageResult::NotOurs && !toldAbout.contains(page)) {
        toldAbout << page;
        widgets::showInformation(
            QCoreApplication::translate(
                "folionix::TfCustomSettings",
                "The settings are saved. Beside them, %1 was not written by this program (or was "
                "changed since), so it is left as it is and does not show these settings. Rename "
                "or remove it, and the next save writes the page for readers without the program "
                "there.")
                .arg(QDir::toNativeSeparators(page)));
    }
}

void tellAboutOverwritten(const QString &settingNames)
{
    widgets::showInformation(
        QCoreApplication::translate(
            "folionix::TfCustomSettings",
            "Another copy of the program saved the settings after this editor opened, and it "
            "had changed these settings too. Your values have replaced its values:\n\n%1")
            .arg(settingNames));
}

} // namespace folionix
