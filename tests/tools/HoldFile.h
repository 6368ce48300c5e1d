#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace folionix::test {

// Opens the file so that no other program may read, write or delete it, and runs whileHeld.
// False when it could not be opened; nothing where the system has no such sharing mode.
std::optional<bool> holdExclusively(const QString &path, const std::function<void()> &whileHeld);

} // namespace folionix::test
