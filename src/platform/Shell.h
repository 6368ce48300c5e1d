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

// What the link line hands over: "mailto:", "http:" and "https:" addresses as they are; any
// other value is an e-mail address and gets "mailto:" in front, so a settings file cannot make
// the link open a local file, a share or a script.
QString linkTarget(const QString &value);

// Hands a document name to the program the desktop registers for it. The reader is told, in
// their language, when the file is missing or no program takes it; the program does not wait
// for what the desktop starts. A blank name hands over nothing.
void openDocument(const QString &name);
// The same for an address (the link line).
void openAddress(const QString &address);

// Replaces the desktop hand-over (tests record the exact target); an empty function restores
// it. Missing files are still reported, before any hand-over.
using OpenHandler = std::function<void(const QString &target)>;
void setOpenHandler(OpenHandler handler);

// True when the text starts with a URL scheme such as "https:" or "mailto:" (not a drive letter).
bool hasUrlScheme(const QString &text);

// Hand-overs whose outcome is still awaited (tests wait for none to be left).
int pendingHandOvers();

} // namespace folionix::platform
