#pragma once

#include "platform/FileStore.h"

#include <QString>

namespace folionix {

// Why a file that is there could not be read, and why a save was refused, in terms an author
// can act on, in the author's language.
QString readReason(const platform::FileFailure &failure);
QString writeReason(const platform::FileFailure &failure);

} // namespace folionix
