#pragma once

#include <QString>

namespace folionix::widgets {

// Hands a document name to the program the desktop registers for it (platform::handOver) and
// tells the reader, in their language, when the file is missing or no program takes it; the
// program does not wait for what the desktop starts. A blank name hands over nothing.
void handOverDocument(const QString &name);
// The same for an address (the link line).
void handOverAddress(const QString &address);

} // namespace folionix::widgets
