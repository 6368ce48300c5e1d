/*
 * Does nothing: only on Windows must a program join its parent's console.
 */
#include "platform/Console.h"

namespace folionix::platform {

void attachParentConsole() {}

} // namespace folionix::platform
