#pragma once

#include <optional>

// "folionix --pack-for-readers FILE.zip": the book packed from the command line, with no window
// and no display, before any GUI application object exists.
namespace folionix::pack {

inline constexpr char PackOption[] = "--pack-for-readers";

// Runs the command when the arguments ask for it and returns its exit code (0 and the zip's path
// on standard output when written; the reason on standard error and 1 when refused or failed, 2
// for a wrong command line). Nothing when the arguments do not ask for it.
std::optional<int> runPackCommand(int &argc, char **argv);

} // namespace folionix::pack
