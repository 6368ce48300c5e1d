#pragma once

#include <QString>

namespace folionix {

// When the settings file at ownPath is not there but its folder holds one other (the program
// was renamed), asks whether to start from a copy of that one, naming both files.
void OfferOtherSettings(const QString &ownPath);

} // namespace folionix
