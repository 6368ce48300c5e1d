#pragma once

#include <QString>

namespace folionix {

// An author who renames the program ("folionix" to "Ólöfs Geschichten") gives it a settings file
// of the new name. Until that file exists, the one other settings file in the folder is almost
// surely the book's: this finds it ("" when there is none, or more than one to choose from).
QString OtherSettingsFile(const QString &ownPath);

// Starts the settings file at ownPath as a copy of otherPath's bytes, under the save lock; one
// that appeared meanwhile is kept as it is. Throws EIniFileException with the reason.
void StartSettingsFrom(const QString &otherPath, const QString &ownPath);

} // namespace folionix
