#pragma once

#include <QString>

#include <functional>

// The system's own hand-over of a file or an address to the program registered for it; one
// implementation per system. Shell.cpp decides what is handed over and tells the reader.
namespace folionix::platform::detail {

struct OpenFailure {
    enum Kind {
        NoProgram,  // nothing on this computer opens this type of file or address
        NoOpener,   // the desktop has no way to hand documents over at all
        TooLong,    // the name or address is longer than the system passes to a program
        NotStarted, // the opener is there but the system did not start it (systemCode says why)
    };
    Kind kind;
    int systemCode = 0; // errno, where the system said more
};

// target is an absolute file path or an address with a scheme. failed runs, perhaps later,
// when the system says it could not open it; where the system tells the reader itself, never.
void systemOpen(const QString &target, bool isFile, std::function<void(OpenFailure)> failed);

// Hand-overs whose outcome is still awaited.
int pendingSystemOpens();

} // namespace folionix::platform::detail
