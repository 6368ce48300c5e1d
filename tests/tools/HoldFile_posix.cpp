#include "tools/HoldFile.h"

// POSIX systems let any program with the permission open a file, whoever else holds it.
std::optional<bool> folionix::test::holdExclusively(const QString &, const std::function<void()> &)
{
    return std::nullopt;
}
