#pragma once

#include <QString>

namespace folionix {

// What the reader's launcher will make of a manuscript name, told to the author as they type:
// the launcher's own rule (the current folder, then beside the program), and the letter case a
// reader on a case-sensitive system (Linux) needs.
struct ManuscriptCheck {
    enum class Verdict {
        Empty,    // no name: nothing to say
        Found,    // beside the program (or in the current folder), as written
        CaseRisk, // found here only because this file system ignores case
        CaseOnly, // not found as written; a file differs only in case
        Missing,  // not found at all
        FullPath, // a full path that exists here, but not on a reader's computer
        Address,  // a web address
        Folder,   // a folder: the reader's launcher would open the file manager, not a document
    };
    Verdict verdict = Verdict::Empty;
    QString text; // what the field's mark says, its tooltip and its description for screen readers
    // For a name that differs from the file's only in case: the name as the file spells it.
    QString spelling;

    // Whether the launcher on this computer finds it.
    bool found() const
    {
        return verdict != Verdict::CaseOnly && verdict != Verdict::Missing &&
               verdict != Verdict::Folder;
    }
};

ManuscriptCheck CheckManuscript(const QString &name);

// The name a chosen or dropped document gets: relative to the program's folder when it lies in
// it or below, else its full path. besideProgram says which.
QString ManuscriptName(const QString &absolutePath, bool *besideProgram = nullptr);

} // namespace folionix
