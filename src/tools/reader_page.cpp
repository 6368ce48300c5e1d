// Writes beside a settings file what each save in the settings editor writes there: the reader's
// page and READ ME FIRST.txt, the latter in the language the program would speak here.
//   folionix-page <settings file>
// Exit status 0 when both are written, 1 when either is not (no settings file, a file of that
// name that the program did not write, or a failure; the reason goes to stderr), 2 on a wrong
// call.
#include "page/ReaderPage.h"
#include "page/ReadMe.h"
#include "settings/SettingsFile.h"

#include "tools/SettingsTool.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace folionix {
namespace {

void complain(const QString &text)
{
    std::fprintf(stderr, "folionix-page: %s\n", text.toUtf8().constData());
}

// The program's own translations are built into this tool as well, so what it writes speaks the
// language the editor would speak on this system; in a language the program lacks, English
// throughout, as there.
void speakAsTheProgram(QTranslator &translator)
{
    if (translator.load(QLocale::system(), QStringLiteral("folionix"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
    else if (QLocale::system().language() != QLocale::English)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Writes one of the two files; false, with why, when it is not written.
template<typename Write> bool writeOne(Write write, const QString &path)
{
    try {
        if (write() == ReaderPageResult::NotOurs) {
            complain(
                QStringLiteral(
                    "%1 was not written by Folionix (or was changed since); it is left as it is")
                    .arg(QDir::toNativeSeparators(path)));
            return false;
        }
    } catch (const EIniFileException &error) {
        complain(QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

int writeReaderFiles(const QString &settingsPath)
{
    const TSettingsFile ini(settingsPath);
    if (ini.state() != TSettingsFile::State::Read) {
        complain(
            ini.state() == TSettingsFile::State::Missing
                ? QStringLiteral("%1 does not exist").arg(QDir::toNativeSeparators(settingsPath))
                : ini.unreadableReason());
        return 1;
    }
    QTranslator translator;
    speakAsTheProgram(translator);
    const bool page =
        writeOne([&] { return WriteReaderPageFor(settingsPath); }, ReaderPagePathFor(settingsPath));
    const bool readMe =
        writeOne([&] { return WriteReadMeFor(settingsPath); }, ReadMePathFor(settingsPath));
    return page && readMe ? 0 : 1;
}

} // namespace
} // namespace folionix

int main(int argc, char *argv[])
{
    return folionix::runOnSettingsFile(argc, argv, "usage: folionix-page <settings file>\n",
                                       folionix::writeReaderFiles);
}
