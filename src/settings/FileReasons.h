#pragma once

#include "files/FileStore.h"

#include <QString>

namespace folionix {

// Why a file that is there could not be read, and why a save was refused, in terms an author
// can act on, in the author's language.
QString readReason(const files::FileFailure &failure);
QString writeReason(const files::FileFailure &failure);

// Why nothing can be written when the program does not know its own folder.
QString noOwnFolderReason();

// Throws EIniFileException with "Unable to write to <path>" ("the settings file" when there is
// no path), a blank line, and why: what every refused write reports.
[[noreturn]] void refuseWrite(const QString &path, const QString &reason);

} // namespace folionix
