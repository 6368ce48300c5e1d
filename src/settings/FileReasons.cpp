/*
 * Turns a files::FileFailure into a translated sentence that says why a settings file could not be
 * read or saved, and throws the exception every refused write raises. writeReason covers the
 * errors of a save and passes any other error on to readReason. readReason's default falls back to
 * the system's own message for systemCode. refuseWrite puts a heading naming the file, a blank
 * line and the reason into one EIniFileException message.
 */
#include "settings/FileReasons.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>

namespace folionix {

using files::FileError;

// Why a file that is there could not be read, for the author.
QString readReason(const files::FileFailure &failure)
{
    switch (failure.error) {
    case FileError::NotAFile:
        return QCoreApplication::translate("folionix",
                                           "It is not a file but a folder, a pipe or a device.");
    case FileError::TooLarge:
        return QCoreApplication::translate("folionix",
                                           "It is larger than a settings file may be (64 MiB).");
    case FileError::NotReadable:
        return QCoreApplication::translate("folionix", "This account may not read it.");
    case FileError::HeldByOtherProgram:
        return QCoreApplication::translate(
            "folionix", "Another program holds it open and lets no one else read it.");
    case FileError::UnsafeLink:
        return QCoreApplication::translate(
            "folionix", "It is a link that another account owns in a shared folder.");
    // Any error without a case of its own, whether it came from a read or not, gets the system's
    // wording for systemCode through qt_error_string.
    default:
        return QCoreApplication::translate("folionix", "The system reports: %1.")
            .arg(qt_error_string(failure.systemCode));
    }
}

// Why a save was refused, for the author.
QString writeReason(const files::FileFailure &failure)
{
    switch (failure.error) {
    case FileError::DiskFull:
        return QCoreApplication::translate("folionix", "The disk is full.");
    case FileError::ReadOnlyFile:
        return QCoreApplication::translate("folionix", "The file is read-only.");
    case FileError::FolderNotWritable:
        return QCoreApplication::translate("folionix", "The folder may not be written.");
    case FileError::HeldByOtherProgram:
        return QCoreApplication::translate("folionix", "The file is locked by another program.");
    case FileError::OtherCopySaving:
        return QCoreApplication::translate(
            "folionix", "Another copy of the program is saving it; try again in a moment.");
    case FileError::TooLarge:
        return QCoreApplication::translate("folionix", "The file would be too large.");
    case FileError::AttributesNotKept:
        return QCoreApplication::translate(
            "folionix", "Its access rights or extended attributes could not be kept.");
    case FileError::NoSuchFolder:
        return QCoreApplication::translate("folionix", "Its folder does not exist.");
    // This is the only reason that names a path: the failure's path, shown with the platform's
    // separators.
    case FileError::LockInTheWay:
        return QCoreApplication::translate(
                   "folionix",
                   "%1 stands where the program puts its save lock, and it is no lock this "
                   "program may use or clear (a folder, a link, a pipe, or a file of another "
                   "account). Remove it, then save again.")
            .arg(QDir::toNativeSeparators(failure.path));
    // TooLarge and HeldByOtherProgram are answered above in save wording. NotAFile, NotReadable,
    // UnsafeLink and any error without a case here get readReason's text.
    default:
        return readReason(failure);
    }
}

QString noOwnFolderReason()
{
    return QCoreApplication::translate("folionix",
                                       "The program cannot find its own folder, so it does not "
                                       "know where its settings file belongs.");
}

void refuseWrite(const QString &path, const QString &reason)
{
    // An empty path gives the general heading; otherwise the heading names the path with the
    // platform's separators.
    const QString first =
        path.isEmpty()
            ? QCoreApplication::translate("folionix", "Unable to write to the settings file")
            : QCoreApplication::translate("folionix", "Unable to write to %1")
                  .arg(QDir::toNativeSeparators(path));
    // toStdString gives the UTF-8 of the heading, the blank line and the reason.
    throw EIniFileException((first + QLatin1String("\n\n") + reason).toStdString());
}

} // namespace folionix
