/*
 * Runs the pack from the command line. runPackCommand looks at the raw argv before any Qt
 * application exists and returns nothing unless the first argument is the pack option, so other
 * launches go on untouched. Otherwise it runs toConsole, creates a QCoreApplication, takes the
 * program name from the executable path and hands over to packCommand. packCommand checks the
 * command line, reads the book, stops on missing manuscripts, packs, and prints either the zip's
 * path to out with 0 or a reason to err with 1 (2 for usage).
 */
#include "pack/PackCommand.h"

#include "files/Paths.h"
#include "pack/PackBook.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

namespace folionix::pack {

namespace {

// Writes the line, flushed by Qt::endl, and passes the exit code through so each caller can return
// in one statement.
int say(QTextStream &to, const QString &text, int code)
{
    to << text << Qt::endl;
    return code;
}

} // namespace

int packCommand(const QStringList &arguments, const QString &settingsPath, const QString &program,
                QTextStream &out, QTextStream &err)
{
    // Exactly program, option and a non-empty zip path: "folionix --pack-for-readers" alone has
    // two arguments and gets usage with exit code 2.
    if (arguments.size() != 3 || arguments[1] != QLatin1String(PackOption) ||
        arguments[2].isEmpty())
        return say(err,
                   QCoreApplication::translate("Pack", "usage: %1 %2 FILE.zip")
                       .arg(program, QLatin1String(PackOption)),
                   2);
    // A relative path is resolved against the current directory, so the destination check and the
    // printed path see the full location.
    const QString destination = QFileInfo(arguments[2]).absoluteFilePath();
    if (settingsPath.isEmpty())
        return say(
            err,
            QCoreApplication::translate("Pack", "The program cannot tell which folder it lies in."),
            1);
    const BookContents book = bookContents(settingsPath, program);
    // Unlike packBook, the command does not pack without missing manuscripts; a book that is
    // refused anyway skips this and gets its refusal from packBook instead.
    if (book.refusal.isEmpty() && !book.missing.isEmpty()) {
        return say(err,
                   QCoreApplication::translate(
                       "Pack",
                       "These manuscripts are not in the book's folder %1:\n%2\nBring them in, or "
                       "empty their fields in the settings editor, and pack again.")
                       .arg(QDir::toNativeSeparators(book.folder), book.missing.join(u'\n')),
                   1);
    }
    const PackResult result = packBook(book, destination);
    if (result.status != PackResult::Status::Written)
        return say(err, result.message, 1);
    return say(out, QDir::toNativeSeparators(destination), 0);
}

std::optional<int> runPackCommand(int &argc, char **argv, const std::function<void()> &toConsole)
{
    // Plain strcmp on argv, since no QCoreApplication exists yet to parse arguments.
    if (argc < 2 || std::strcmp(argv[1], PackOption) != 0)
        return std::nullopt;
    if (toConsole)
        toConsole();
    QCoreApplication app(argc, argv);
    const std::optional<QString> executable = files::executablePath();
    // With no executable path this gives an empty program name; completeBaseName drops only the
    // last suffix, so "folionix.exe" gives "folionix".
    const QString program = QFileInfo(executable.value_or(QString())).completeBaseName();
    QTextStream out(stdout), err(stderr);
    return packCommand(QCoreApplication::arguments(), SettingsFilePath(), program, out, err);
}

} // namespace folionix::pack
