/*
 * Offers to seed a missing settings file from another one in its folder, naming both files in the
 * question; all the work runs inside widgets::guarded.
 */
#include "launcher/SettingsOffer.h"

#include "files/Paths.h"
#include "settings/StartingSettings.h"
#include "widgets/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace folionix {

void OfferOtherSettings(const QString &ownPath)
{
    widgets::guarded([&] {
        // There is no offer when there is no path or the file is already there, so an existing
        // settings file is never replaced.
        if (ownPath.isEmpty() || files::pathExists(ownPath))
            return;
        const QString other = OtherSettingsFile(ownPath);
        if (other.isEmpty())
            return;
        const QString otherName = QFileInfo(other).fileName();
        const QString text =
            QCoreApplication::translate(
                "SettingsOffer",
                "This program reads and saves its settings in \u201c%1\u201d, which is not "
                "there yet:\n%2\n\nIts folder holds the settings file \u201c%3\u201d. Start from "
                "a copy of it? \u201c%3\u201d itself stays as it is.")
                .arg(QFileInfo(ownPath).fileName(), QDir::toNativeSeparators(ownPath), otherName);
        // The file is copied only when ask returns true; otherwise nothing is copied and the other
        // file is left alone.
        if (widgets::ask(text,
                         QCoreApplication::translate("SettingsOffer", "&Copy %1").arg(otherName),
                         QCoreApplication::translate("SettingsOffer", "Start &without")))
            StartSettingsFrom(other, ownPath);
    });
}

} // namespace folionix
