#pragma once

#include "page/ReaderPage.h"

#include <QByteArray>
#include <QString>

namespace folionix {

class TSettingsFile;

// "READ ME FIRST.txt" beside the settings file: what a reader who got the folder as a zip does
// first, named after the book (the launcher's caption) and the folder as it is called, in the
// author's language (the translation the program speaks). It is plain text for every system's
// simplest editor: UTF-8 with a byte-order mark, which Windows' Notepad before Windows 10 needs
// to read it as UTF-8 at all, CR LF line ends, which it needs to show the lines, and text in
// lines of at most 72 characters, since it wraps none. Its last line marks it as the program's,
// as the page's does.
inline const QString ReadMeName = QStringLiteral("READ ME FIRST.txt");

// Its path: ReadMeName in the settings file's folder; empty when the settings path is.
QString ReadMePathFor(const QString &settingsPath);

// The text for the settings as read and the folder they lie in, lines ended by "\n", without
// the mark.
QString ReadMeText(const TSettingsFile &ini);

// The file as written: the byte-order mark, the text with CR LF, the mark line.
QByteArray ReadMeBytes(const TSettingsFile &ini);

// Whether the bytes are a read-me this program wrote that nobody has changed since.
bool IsOwnReadMe(const QByteArray &bytes);

// Written beside the settings file exactly as the page is (see WriteReaderPage): the caller holds
// the save lock, only a read-me this program wrote is replaced, anything else of its name (the
// author's own, a link, a folder) is left as it is (NotOurs). Throws EIniFileException when it
// could not be written.
ReaderPageResult WriteReadMe(const TSettingsFile &ini);

// The same under the settings file's save lock, for the settings as they are now.
ReaderPageResult WriteReadMeFor(const QString &settingsPath);

} // namespace folionix
