/*
 * Works out where a document name leads and hands a file path or address over to whatever opens
 * it. resolveTarget tries the name as a file first, then as an address, and otherwise reports it
 * missing with every place it was looked for. handOver and setOpenHandler share one stored
 * handler: while it holds a function, handOver gives every target to it and skips the system
 * hand-over.
 */
#include "platform/Shell.h"

#include "files/Paths.h"
#include "platform/ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace folionix::platform {

namespace {

OpenHandler &openHandler()
{
    // Empty until setOpenHandler stores a function; being a function-local static, it exists from
    // its first use.
    static OpenHandler handler;
    return handler;
}

} // namespace

bool hasUrlScheme(const QString &text)
{
    // Two letters at least, so "C:\Books\a.pdf" stays a file name.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
    return scheme.match(text).hasMatch();
}

Target resolveTarget(const QString &name)
{
    if (name.trimmed().isEmpty())
        return {};
    // The folders as the system names them, so that a folder whose name is not UTF-8 still
    // leads to its documents.
    QStringList candidates;
    // A relative name is tried in the current folder, then beside the program; an empty folder is
    // skipped, and when both folders are the same, removeDuplicates keeps only one candidate.
    if (QFileInfo(name).isRelative()) {
        for (const QString &folder : {files::currentFolder(), files::programFolder()}) {
            if (!folder.isEmpty())
                candidates << (folder.endsWith(u'/') ? folder : folder + u'/') + name;
        }
        candidates.removeDuplicates();
    } else {
        candidates << name;
    }
    for (const QString &candidate : candidates) {
        if (files::pathExists(candidate))
            return {Target::Kind::File, candidate, {}};
    }
    // Only when both folders are empty is there no candidate; the bare name is then reported as
    // where the file was looked for.
    if (candidates.isEmpty())
        candidates << name;
    if (hasUrlScheme(name))
        return {Target::Kind::Address, name, {}};
    return {Target::Kind::Missing, candidates.first(), candidates};
}

void handOver(const QString &target, bool isFile, std::function<void(OpenFailure)> failed)
{
    // A set handler takes the target and failed is not called on this path.
    if (openHandler()) {
        openHandler()(target);
        return;
    }
    detail::systemHandOver(target, isFile, std::move(failed));
}

void setOpenHandler(OpenHandler handler)
{
    openHandler() = std::move(handler);
}

int pendingHandOvers()
{
    return detail::pendingSystemHandOvers();
}

} // namespace folionix::platform
