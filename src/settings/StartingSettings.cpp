/*
 * Finds the one other ".ini" file beside a settings file and starts the settings file as a copy of
 * it. StartSettingsFrom reads the other file up to TSettingsFile::MaxFileSize and writes through
 * files::updateFile, reporting each failure through refuseWrite.
 */
#include "settings/StartingSettings.h"

#include "files/FileStore.h"
#include "files/Paths.h"
#include "settings/FileReasons.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace folionix {

QString OtherSettingsFile(const QString &ownPath)
{
    if (ownPath.isEmpty())
        return {};
    const QFileInfo own(ownPath);
    const QDir folder = own.absoluteDir();
    QString found;
    for (const QString &name : files::folderEntries(folder.path())) {
        // Dot-names are the saves' own (temporaries) or hidden on purpose.
        if (name.startsWith(u'.') || !name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive) ||
            name == own.fileName())
            continue;
        const QString path = folder.filePath(name);
        // Folders and other non-regular entries named ".ini" are not candidates.
        if (!files::isRegularFile(path))
            continue;
        // A second candidate leaves no single choice, so the search ends empty.
        if (!found.isEmpty())
            return {};
        found = path;
    }
    return found;
}

void StartSettingsFrom(const QString &otherPath, const QString &ownPath)
{
    const files::FileContents other = files::readRegularFile(otherPath, TSettingsFile::MaxFileSize);
    // A vanished file gets its own message rather than the general read reason.
    if (other.status == files::FileContents::Status::Missing)
        refuseWrite(ownPath, QCoreApplication::translate("folionix", "%1 is no longer there.")
                                 .arg(QDir::toNativeSeparators(otherPath)));
    if (other.status != files::FileContents::Status::Read)
        refuseWrite(ownPath, readReason(other.failure));
    const auto copy = [&](const files::FileContents &now) {
        // updateFile passes the own file as it is now; when that reads, its bytes are written back
        // unchanged, so a file created meanwhile is kept.
        return now.status == files::FileContents::Status::Read ? now.bytes : other.bytes;
    };
    if (const files::FileFailure failure =
            files::updateFile(ownPath, copy, {TSettingsFile::MaxFileSize, {}, {}}))
        refuseWrite(ownPath, writeReason(failure));
}

} // namespace folionix
