#include "platform/Shell.h"

#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/ShellOpen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace folionix::platform {

namespace {

OpenHandler &openHandler()
{
    static OpenHandler handler;
    return handler;
}

void reportMissing(const QString &name, const QStringList &lookedIn)
{
    showInformation(QCoreApplication::translate(
                        "folionix",
                        "\u201c%1\u201d cannot be opened: there is no such file.\n\n"
                        "It was looked for here:\n%2\n\n"
                        "The documents belong in the folder of this program. Ask the author for "
                        "the complete folder.")
                        .arg(name, lookedIn.join(u'\n')));
}

// A name in a report is read, not copied: a name of a megabyte would bury the message.
QString shortenedName(const QString &name)
{
    constexpr qsizetype Shown = 80;
    if (name.size() <= Shown)
        return name;
    const qsizetype cut = name.at(Shown - 1).isHighSurrogate() ? Shown - 1 : Shown;
    return name.left(cut) + QChar(0x2026);
}

void reportFailure(const QString &name, bool isFile, detail::OpenFailure failure)
{
    using detail::OpenFailure;
    const QString shown = shortenedName(name);
    if (failure.kind == OpenFailure::NoOpener) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: this computer has no way to hand "
                            "documents and addresses to other programs (the program xdg-open is "
                            "missing).\n\nInstall the desktop's utilities (xdg-utils), then try "
                            "again.")
                            .arg(shown));
    } else if (failure.kind == OpenFailure::TooLong) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: it is too long for this computer to "
                            "pass on to another program.\n\nAsk the author for a shorter name or "
                            "address.")
                            .arg(shown));
    } else if (failure.kind == OpenFailure::NotStarted) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: the program that hands documents and "
                            "addresses to other programs (xdg-open) did not start. The system "
                            "reports: %2.\n\nTry again. If it fails again, ask whoever looks after "
                            "this computer.")
                            .arg(shown, qt_error_string(failure.systemCode)));
    } else if (isFile) {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: no program on this computer opens "
                            "this type of file.\n\nInstall a program for such files, then try "
                            "again.")
                            .arg(shown));
    } else {
        showInformation(QCoreApplication::translate(
                            "folionix",
                            "\u201c%1\u201d cannot be opened: no mail program or web browser on "
                            "this computer takes this address.")
                            .arg(shown));
    }
}

void handOver(const QString &shownName, const QString &target, bool isFile)
{
    if (openHandler()) {
        openHandler()(target);
        return;
    }
    detail::systemOpen(target, isFile, [shownName, isFile](detail::OpenFailure failure) {
        reportFailure(shownName, isFile, failure);
    });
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
    if (QFileInfo(name).isRelative()) {
        for (const QString &folder : {currentFolder(), programFolder()}) {
            if (!folder.isEmpty())
                candidates << (folder.endsWith(u'/') ? folder : folder + u'/') + name;
        }
        candidates.removeDuplicates();
    } else {
        candidates << name;
    }
    for (const QString &candidate : candidates) {
        if (pathExists(candidate))
            return {Target::Kind::File, candidate, {}};
    }
    if (candidates.isEmpty())
        candidates << name;
    if (hasUrlScheme(name))
        return {Target::Kind::Address, name, {}};
    return {Target::Kind::Missing, candidates.first(), candidates};
}

QString linkTarget(const QString &value)
{
    static const QRegularExpression passed(QStringLiteral("^(mailto|https?):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return passed.match(value).hasMatch() ? value : QStringLiteral("mailto:") + value;
}

void openDocument(const QString &name)
{
    const Target target = resolveTarget(name);
    switch (target.kind) {
    case Target::Kind::Nothing:
        return;
    case Target::Kind::Missing:
        reportMissing(name, target.lookedIn);
        return;
    case Target::Kind::File:
        handOver(name, target.text, true);
        return;
    case Target::Kind::Address:
        handOver(name, target.text, false);
        return;
    }
}

void openAddress(const QString &address)
{
    handOver(address, address, false);
}

void setOpenHandler(OpenHandler handler)
{
    openHandler() = std::move(handler);
}

int pendingHandOvers()
{
    return detail::pendingSystemOpens();
}

} // namespace folionix::platform
