#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What goes into the zip for readers: the book's folder as the author ships it, and nothing the
// author does not mean to hand on (the saves' leftovers, the systems' own files, a version
// control folder, earlier zips).
namespace folionix::pack {

struct PackItem {
    QString source; // the file or folder on disk
    QString name;   // its name in the zip under the book's top folder, '/' between parts
    bool folder = false;
    bool executable = false; // stored with mode 0755 (the Linux programs), else 0644
    quint64 size = 0;
};

struct BookContents {
    QString folder;        // the book's folder: the folder of the settings file
    QString caption;       // the launcher's caption, as the settings give it
    QString topFolder;     // the zip's one top folder, a safe file name on every system
    QList<PackItem> items; // sorted by name, so the same book packs the same way
    QStringList missing;   // manuscripts named in the settings that are not in the folder
    QString refusal;       // why the book cannot be packed as it is; empty when it can
    quint64 totalSize = 0;
};

// Looks at the book whose settings file is settingsPath; programName names the program
// ("folionix"): both programs and the fallback top folder take it.
BookContents bookContents(const QString &settingsPath, const QString &programName);

// Puts items in the order every zip of ours holds them: by the bytes of their names, a folder's
// with its "/", so that the order follows neither the file system nor the locale.
void sortForZip(QList<PackItem> &items);

// Whether a file or folder found in the folders that go whole stays out of the zip: what saves
// leave behind and what systems and tools put there. A zip there is content (source/ holds the
// program's source as one); beside the program only what the book names goes, so an earlier
// pack stays out there.
bool leftOut(const QString &fileName);

// A caption made into a file or folder name that Windows, macOS and Linux all accept: no
// <>:"/\|?* or control characters, no trailing dot or space, no reserved DOS name (CON, NUL,
// COM1 ...), not empty (fallback then).
QString safeFileName(const QString &caption, const QString &fallback);

// Why the zip may not be written at destination for this book: inside the book's own folder it
// would pack itself. Empty when it may.
QString destinationRefusal(const BookContents &book, const QString &destination);

} // namespace folionix::pack
