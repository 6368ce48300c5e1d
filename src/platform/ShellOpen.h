#pragma once

#include "platform/Shell.h"

#include <QString>

#include <functional>

// The system's own hand-over of a file or an address to the program registered for it; one
// implementation per system. Shell.cpp decides what is handed over.
namespace folionix::platform::detail {

// target is an absolute file path or an address with a scheme. failed runs, perhaps later,
// when the system says it could not open it; where the system offers a choice instead, never.
void systemHandOver(const QString &target, bool isFile, std::function<void(OpenFailure)> failed);

// Hand-overs whose outcome is still awaited.
int pendingSystemHandOvers();

} // namespace folionix::platform::detail
