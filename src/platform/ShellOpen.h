#pragma once

#include <QString>

// The system's own hand-over of a file or an address to the program registered for it; one
// implementation per system. Shell.cpp decides what is handed over.
namespace folionix::platform::detail {

// target is an absolute file path or an address with a scheme. True when the system took it.
bool systemOpen(const QString &target, bool isFile);

} // namespace folionix::platform::detail
