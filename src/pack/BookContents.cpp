/*
 * Works out what a book's zip holds. bookContents reads the settings and refuses when no program
 * is present. It then gathers the settings file, program, optional files, named manuscripts, whole
 * folders and source zips through one Collector, and sorts the items. refusal and missing report
 * what blocks the pack and what was not found; destinationRefusal separately turns away a zip
 * placed inside the folder.
 */
#include "pack/BookContents.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace folionix::pack {

namespace {

// The files a book's folder may hold beside its programs, settings and manuscripts.
const QStringList OptionalFiles = {
    QStringLiteral("FolionixHelp.rtf"),   QStringLiteral("READ ME FIRST.txt"),
    QStringLiteral("install-menu-entry"), QStringLiteral("folionix-caption"),
    QStringLiteral("folionix.png"),
};
// Of those, what a Linux desktop runs: kept runnable after unpacking, whoever packed them.
const QStringList LinuxPrograms = {QStringLiteral("install-menu-entry"),
                                   QStringLiteral("folionix-caption")};
// Folders that go whole.
const QStringList WholeFolders = {QStringLiteral("licences"), QStringLiteral("source")};

bool isAddress(const QString &name)
{
    // A scheme needs at least two characters before the colon, so "http:" counts as an address but
    // a drive such as "C:" does not.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(name).hasMatch() || name.startsWith(QLatin1String("www."));
}

bool isFullPath(const QString &name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:"));
    return name.startsWith(u'/') || name.startsWith(u'\\') || drive.match(name).hasMatch();
}

// Collects items into one BookContents, keeping each name once. A folder is recorded with a
// trailing slash, so a file and a folder of the same name stay distinct.
class Collector {
public:
    Collector(BookContents &book) : m_book(book) {}

    void addFile(const QString &name, bool executable = false)
    {
        if (!m_names.insert(name).second)
            return;
        const QFileInfo info(m_book.folder + u'/' + name);
        addParents(name);
        m_book.items.append(
            {info.absoluteFilePath(), name, false, executable, quint64(info.size())});
        m_book.totalSize += quint64(info.size());
    }

    void addFolder(const QString &name)
    {
        if (!m_names.insert(name + u'/').second)
            return;
        addParents(name);
        m_book.items.append({m_book.folder + u'/' + name, name, true, false, 0});
        const QFileInfoList entries = QDir(m_book.folder + u'/' + name)
                                          .entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                         QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            // leftOut applies only inside whole folders; files at the top are chosen by name.
            if (leftOut(entry.fileName()))
                continue;
            const QString inner = name + u'/' + entry.fileName();
            // A link to a folder could lead back up and never end.
            if (entry.isDir() && !entry.isSymLink())
                addFolder(inner);
            else if (entry.isFile())
                addFile(inner);
        }
    }

private:
    void addParents(const QString &name)
    {
        const qsizetype slash = name.lastIndexOf(u'/');
        // Example: for "a/b/c.doc" this records "a/b/", recurses to record "a/", then appends "a"
        // before "a/b", so ancestors come first. It stops at a parent already known.
        if (slash > 0 && m_names.insert(name.left(slash) + u'/').second) {
            addParents(name.left(slash));
            m_book.items.append(
                {m_book.folder + u'/' + name.left(slash), name.left(slash), true, false, 0});
        }
    }

    BookContents &m_book;
    std::set<QString> m_names;
};

bool isFileIn(const QString &folder, const QString &name)
{
    return QFileInfo(folder + u'/' + name).isFile();
}

// The manuscripts the settings name: each that lies in the folder goes; one given by a full path
// or outside the folder is refused, one that is not there is told.
void addManuscripts(BookContents &book, const TSettingsFile &ini, Collector &collector)
{
    QStringList refusals;
    for (int i = 0; i < ManuscriptCount; ++i) {
        // As the launcher hands it over: blanks around a name are part of it.
        const QString given = ini.ReadText(Key(int(Key::Manuscript1) + i), QString());
        // Blank entries and addresses name nothing in the folder and are passed over.
        if (given.trimmed().isEmpty() || isAddress(given))
            continue;
        const QString number = QString::number(i + 1);
        if (isFullPath(given)) {
            refusals << QCoreApplication::translate(
                            "Pack",
                            "Manuscript %1 is named by a full path, %2, which readers do not "
                            "have. Copy the document into the book's folder (%3) and choose it "
                            "there.")
                            .arg(number, given, QDir::toNativeSeparators(book.folder));
            continue;
        }
        // Backslashes become slashes before cleanPath, so "docs\..\..\x" becomes "../x" and is
        // refused below.
        const QString name = QDir::cleanPath(QString(given).replace(u'\\', u'/'));
        if (name == QLatin1String("..") || name.startsWith(QLatin1String("../"))) {
            refusals << QCoreApplication::translate(
                            "Pack",
                            "Manuscript %1, %2, lies outside the book's folder. Copy it into the "
                            "folder (%3) and choose it there.")
                            .arg(number, given, QDir::toNativeSeparators(book.folder));
            continue;
        }
        if (isFileIn(book.folder, name))
            collector.addFile(name);
        else if (!book.missing.contains(given))
            book.missing << given;
    }
    // This assigns rather than appends: bookContents reaches here only while no refusal is set.
    book.refusal = refusals.join(QLatin1String("\n\n"));
}

QByteArray sortKey(const PackItem &item)
{
    // Example: a folder "a" keys as "a/", ahead of its "a/x". A file "a b" sorts before both,
    // because a space is below a slash in UTF-8 bytes.
    return (item.folder ? item.name + u'/' : item.name).toUtf8();
}

} // namespace

void sortForZip(QList<PackItem> &items)
{
    std::sort(items.begin(), items.end(),
              [](const PackItem &a, const PackItem &b) { return sortKey(a) < sortKey(b); });
}

bool leftOut(const QString &fileName)
{
    static const QStringList systemFiles = {QStringLiteral("Thumbs.db"),
                                            QStringLiteral("desktop.ini")};
    // Dot names, Thumbs.db and desktop.ini in any letter case, and names ending in .lock or
    // .saving are left out.
    return fileName.startsWith(u'.') || systemFiles.contains(fileName, Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".lock"), Qt::CaseInsensitive) ||
           fileName.endsWith(QLatin1String(".saving"), Qt::CaseInsensitive);
}

QString safeFileName(const QString &caption, const QString &fallback)
{
    QString name;
    for (const QChar c : caption) {
        // Control characters become spaces, and characters Windows forbids in names become
        // underscores; for example, "A: B?" gives "A_ B_".
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            name += u' ';
        else if (QStringView(u"<>:\"/\\|?*").contains(c))
            name += u'_';
        else
            name += c;
    }
    name = name.simplified();
    // Long enough for any caption an author means; short enough for Windows' paths.
    if (name.size() > 100)
        name.truncate(name.at(99).isHighSurrogate() ? 99 : 100);
    // Windows drops trailing dots and spaces from names, so they go here; this can leave nothing,
    // which gives the fallback.
    while (!name.isEmpty() && (name.endsWith(u'.') || name.endsWith(u' ')))
        name.chop(1);
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(name).hasMatch())
        name.insert(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'), u'_');
    return name.isEmpty() ? fallback : name;
}

BookContents bookContents(const QString &settingsPath, const QString &programName)
{
    BookContents book;
    const QFileInfo settings(settingsPath);
    book.folder = settings.absolutePath();
    if (!settings.isFile()) {
        book.refusal =
            QCoreApplication::translate(
                "Pack", "There is no settings file to pack: %1. Assign the settings first.")
                .arg(QDir::toNativeSeparators(settings.absoluteFilePath()));
        return book;
    }
    const TSettingsFile ini(settingsPath);
    book.caption = ini.ReadText(Key::FormCaption, QString());
    book.topFolder = safeFileName(book.caption, programName);

    Collector collector(book);
    collector.addFile(settings.fileName());
    const QString exe = programName + QLatin1String(".exe");
    // The program without an extension is marked runnable; the .exe is not.
    if (isFileIn(book.folder, programName))
        collector.addFile(programName, true);
    if (isFileIn(book.folder, exe))
        collector.addFile(exe);
    // This is checked after both adds, so the settings file is already among the items when the
    // refusal returns.
    if (!isFileIn(book.folder, programName) && !isFileIn(book.folder, exe)) {
        book.refusal =
            QCoreApplication::translate(
                "Pack", "The book's folder %1 holds neither %2 nor %3: readers would have "
                        "nothing to start.")
                .arg(QDir::toNativeSeparators(book.folder), programName, exe);
        return book;
    }
    // completeBaseName drops only the last suffix, so settings named "my.book.ini" look for
    // "my.book.html".
    const QString page = settings.completeBaseName() + QLatin1String(".html");
    for (const QString &name : QStringList(page) + OptionalFiles) {
        if (isFileIn(book.folder, name))
            collector.addFile(name, LinuxPrograms.contains(name));
    }
    // Manuscripts come before the whole folders, so a manuscript inside licences or source is
    // already taken when that folder is walked and is not added twice.
    addManuscripts(book, ini, collector);
    for (const QString &name : WholeFolders) {
        if (QFileInfo(book.folder + u'/' + name).isDir())
            collector.addFolder(name);
    }
    // Only zips at the top of the folder whose names end in "-source.zip" are taken.
    const QStringList sourceZips =
        QDir(book.folder)
            .entryList({QStringLiteral("*-source.zip")}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : sourceZips)
        collector.addFile(name);

    sortForZip(book.items);
    return book;
}

QString destinationRefusal(const BookContents &book, const QString &destination)
{
    const QFileInfo target(destination);
    // canonicalFilePath is empty for a path that does not exist, and then no refusal is given.
    const QString into = QFileInfo(target.absolutePath()).canonicalFilePath();
    const QString folder = QFileInfo(book.folder).canonicalFilePath();
    // The added slash keeps a sibling such as "/books/A2" from matching the folder "/books/A".
    if (!into.isEmpty() && (into == folder || into.startsWith(folder + u'/'))) {
        return QCoreApplication::translate(
                   "Pack",
                   "The zip cannot go into the book's own folder (%1): it would pack itself. "
                   "Choose a place outside it, such as the folder that holds the book.")
            .arg(QDir::toNativeSeparators(book.folder));
    }
    return QString();
}

} // namespace folionix::pack
