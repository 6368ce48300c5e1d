#pragma once

#include <QByteArray>
#include <QString>

namespace folionix {

class TSettingsFile;

// A web page beside the settings file for readers who cannot run the program (a Mac, a tablet,
// a computer that runs only approved programs): the caption, a link to each manuscript relative
// to the folder, the author's link line and Info text, in the author's colours and font. It
// holds no script and fetches nothing, so it works from the folder as it is.

// The page's path: the settings file's name with ".html" in place of its extension.
QString ReaderPagePathFor(const QString &settingsPath);

// The page for the settings as read, in UTF-8, ending with the mark that shows it is ours.
QByteArray ReaderPageBytes(const TSettingsFile &ini);

// Whether the bytes are a page this program wrote that nobody has changed since: the last line
// holds a checksum of everything before it.
bool IsOwnReaderPage(const QByteArray &bytes);

// Writes the page beside the settings file through the same safe replacement as the settings,
// for the settings as ini read them; the caller holds the settings file's save lock (a save
// writes the page from what it saved before it lets go, so the page follows the saves in their
// order). Only a page this program wrote is replaced; whatever else has its name (a file it did
// not write or one changed by hand, a link wherever it leads, a pipe, a folder) stays as it is
// and the result says so. Throws EIniFileException ("Unable to write to <page>", a blank line,
// why) when the page could not be written.
enum class ReaderPageResult { Written, NotOurs };
ReaderPageResult WriteReaderPage(const TSettingsFile &ini);

// The same under the settings file's save lock, for the settings as they are now.
ReaderPageResult WriteReaderPageFor(const QString &settingsPath);

} // namespace folionix
