#pragma once

// A program run from a command line that says something there (folionix --pack-for-readers).
namespace folionix::platform {

// Lets standard output and error reach the console the program was started from. A Windows
// program with windows has none of its own, so what it prints is lost unless it joins its
// parent's (where one is not already redirected to a file or pipe); elsewhere nothing to do.
void attachParentConsole();

} // namespace folionix::platform
