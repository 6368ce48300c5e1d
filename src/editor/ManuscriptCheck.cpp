/*
 * Judges a document name the author typed for the launcher, and builds such a name from a chosen
 * file. CheckManuscript first asks platform::resolveTarget what the launcher would do with the
 * name. Addresses, folders and absolute paths are judged at once. A relative name is walked part
 * by part, first from the program folder and then from the current one, to tell an exact find from
 * one spelt in a different case. The found spelling comes back with the verdict. ManuscriptName
 * makes a path relative to the program folder where it lies inside it.
 */
#include "editor/ManuscriptCheck.h"

#include "files/Paths.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace folionix {

namespace {

struct Walk {
    QString real; // the name as the files spell it
    bool exact;   // every part spelt as written
};

// Follows a relative name from a folder part by part, as the file system lists them: the
// spelling that is there, and whether it is the one written.
std::optional<Walk> walk(const QString &folder, const QString &relative)
{
    // The folder's names as the system has them (files::folderEntries), so that a folder
    // whose name is not UTF-8 is walked as well.
    QString dir = folder;
    // exact starts true, and only a case-insensitive match turns it false; real grows one part at
    // a time.
    Walk result{QString(), true};
    // Empty parts are dropped, so doubled or trailing separators add nothing to the walk.
    const QStringList parts = QDir::fromNativeSeparators(relative).split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        // "." and ".." are not looked up in the listing; they are appended as written and need
        // only lead to a folder.
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            dir += u'/' + part;
            if (!files::isFolder(dir))
                return std::nullopt;
            result.real += part + u'/';
            continue;
        }
        const QStringList names = files::folderEntries(dir);
        QString match;
        // An exact spelling wins: with both readme.txt and README.txt listed, README.txt matches
        // itself.
        if (names.contains(part)) {
            match = part;
        } else {
            // Otherwise the first listed name that differs only in case is taken.
            for (const QString &name : names) {
                if (name.compare(part, Qt::CaseInsensitive) == 0) {
                    match = name;
                    result.exact = false;
                    break;
                }
            }
        }
        // No entry of that name in any case ends the walk as not found.
        if (match.isEmpty())
            return std::nullopt;
        result.real += match;
        // Every part but the last must be a folder to walk into; the last may be either, and gets
        // no trailing slash.
        if (i + 1 < parts.size()) {
            dir += u'/' + match;
            if (!files::isFolder(dir))
                return std::nullopt;
            result.real += u'/';
        }
    }
    // A name with no parts comes back empty and exact.
    return result;
}

ManuscriptCheck said(ManuscriptCheck::Verdict verdict, const QString &text,
                     const QString &spelling = {})
{
    return {verdict, text, spelling};
}

} // namespace

ManuscriptCheck CheckManuscript(const QString &name)
{
    using V = ManuscriptCheck::Verdict;
    // Nothing yields a default check and an address is named at once; an existing or missing file
    // goes on.
    const platform::Target target = platform::resolveTarget(name);
    switch (target.kind) {
    case platform::Target::Kind::Nothing:
        return {};
    case platform::Target::Kind::Address:
        return said(V::Address, QCoreApplication::translate("ManuscriptCheck", "A web address"));
    case platform::Target::Kind::File:
    case platform::Target::Kind::Missing:
        break;
    }
    // The folder test uses the resolved text, not the name as written.
    if (target.kind == platform::Target::Kind::File && files::isFolder(target.text))
        return said(V::Folder,
                    QCoreApplication::translate("ManuscriptCheck", "A folder, not a document"));
    // An absolute name is only found or not; it is never walked.
    if (!QFileInfo(name).isRelative()) {
        if (target.kind == platform::Target::Kind::File)
            return said(V::FullPath,
                        QCoreApplication::translate("ManuscriptCheck",
                                                    "A full path: readers will not have it"));
        return said(V::Missing, QCoreApplication::translate("ManuscriptCheck",
                                                            "Not found: there is no such file"));
    }
    // Beside the program is where the reader's copy has it; the current folder the launcher
    // looks into first is only the author's.
    const QString program = files::programFolder();
    // The program folder comes first, so a name in both counts as beside the program. A folder
    // where the walk fails is skipped.
    for (const QString &folder : {program, files::currentFolder()}) {
        const std::optional<Walk> found = walk(folder, name);
        if (!found)
            continue;
        if (found->exact && folder == program)
            return said(V::Found,
                        QCoreApplication::translate("ManuscriptCheck", "Found beside the program"));
        if (found->exact)
            return said(V::Found, QCoreApplication::translate(
                                      "ManuscriptCheck",
                                      "Found in the current folder (%1), not beside the program")
                                      .arg(QDir::toNativeSeparators(folder)));
        // A walk that needed another case, while the name still resolves to a file, is a risk; the
        // spelling on disk goes back with it.
        if (target.kind == platform::Target::Kind::File)
            return said(V::CaseRisk,
                        QCoreApplication::translate(
                            "ManuscriptCheck",
                            "Found here, but the file is named %1: readers on Linux will "
                            "not find it")
                            .arg(found->real),
                        found->real);
        return said(
            V::CaseOnly,
            QCoreApplication::translate("ManuscriptCheck", "Found only by a different case: %1")
                .arg(found->real),
            found->real);
    }
    // Only a relative name found in neither folder reaches this.
    return said(V::Missing,
                QCoreApplication::translate("ManuscriptCheck", "Not found beside the program"));
}

QString ManuscriptName(const QString &absolutePath, bool *besideProgram)
{
    const QDir program(files::programFolder());
    const QString relative = program.relativeFilePath(absolutePath);
    // Inside means the relative path neither climbs out with ".." nor stays absolute.
    const bool inside =
        !relative.startsWith(QLatin1String("..")) && QFileInfo(relative).isRelative();
    if (besideProgram)
        *besideProgram = inside;
    // With the program in /opt/app, /opt/app/books/a.rtf gives books/a.rtf. A path outside it is
    // returned whole, in native separators.
    return inside ? relative : QDir::toNativeSeparators(absolutePath);
}

} // namespace folionix
