#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace folionix::platform {

// Where a document name leads. A name is a file first: an existing file in the current folder,
// then beside the program, opens as a file even when its name holds a colon. Otherwise a name
// with a scheme ("https:") is an address, and anything else a file that is missing.
struct Target {
    enum class Kind { Nothing, File, Address, Missing };
    Kind kind = Kind::Nothing;
    QString text;         // the file's absolute path, or the address
    QStringList lookedIn; // where a missing file was looked for
};
Target resolveTarget(const QString &name);

// Why the system could not hand a target over.
struct OpenFailure {
    enum Kind {
        NoProgram,  // nothing on this computer opens this type of file or address
        NoOpener,   // the desktop has no way to hand documents over at all
        TooLong,    // the name or address is longer than the system passes to a program
        NotStarted, // the opener is there but the system did not start it (systemCode says why)
        Refused,    // the system's opener tried and could not (systemCode says why)
    };
    Kind kind;
    int systemCode = 0; // errno or GetLastError(), where the system said more
};

// Hands an absolute file path or an address with a scheme to the program the desktop registers
// for it, without waiting for that program. failed runs, perhaps later, when the system says it
// could not; where the system offers the reader a choice instead (Windows' "Open with"), never.
// Saying it to the reader is the caller's.
void handOver(const QString &target, bool isFile, std::function<void(OpenFailure)> failed);

// Replaces the desktop hand-over (tests record the exact target); an empty function restores
// it.
using OpenHandler = std::function<void(const QString &target)>;
void setOpenHandler(OpenHandler handler);

// True when the text starts with a URL scheme such as "https:" or "mailto:" (not a drive letter).
bool hasUrlScheme(const QString &text);

// Hand-overs whose outcome is still awaited (tests wait for none to be left).
int pendingHandOvers();

} // namespace folionix::platform
