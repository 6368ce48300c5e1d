#include "pack/PackCommand.h"

#include "files/Paths.h"
#include "pack/PackBook.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace folionix::pack {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Pack", text);
}

int say(std::FILE *to, const QString &text, int code)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fputs("\n", to);
    std::fflush(to);
    return code;
}

} // namespace

std::optional<int> runPackCommand(int &argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], PackOption) != 0)
        return std::nullopt;
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 || arguments[2].isEmpty())
        return say(stderr,
                   tr("usage: %1 %2 FILE.zip")
                       .arg(QFileInfo(arguments[0]).fileName(), QLatin1String(PackOption)),
                   2);
    const QString destination = QFileInfo(arguments[2]).absoluteFilePath();
    const QString settingsPath = SettingsFilePath();
    if (settingsPath.isEmpty())
        return say(stderr, tr("The program cannot tell which folder it lies in."), 1);
    const QString program = QFileInfo(*files::executablePath()).completeBaseName();
    const BookContents book = bookContents(settingsPath, program);
    if (book.refusal.isEmpty() && !book.missing.isEmpty()) {
        return say(stderr,
                   tr("These manuscripts are not in the book's folder %1:\n%2\nBring them in, or "
                      "empty their fields in the settings editor, and pack again.")
                       .arg(QDir::toNativeSeparators(book.folder), book.missing.join(u'\n')),
                   1);
    }
    const PackResult result = packBook(book, destination);
    if (result.status != PackResult::Status::Written)
        return say(stderr, result.message, 1);
    return say(stdout, QDir::toNativeSeparators(destination), 0);
}

} // namespace folionix::pack
