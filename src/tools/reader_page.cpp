// Writes the reader's page beside a settings file, as each save in the settings editor does:
//   folionix-page <settings file>
// Exit status 0 when the page is written, 1 when it is not (no settings file, a file of the
// page's name that the program did not write, or a failure; the reason goes to stderr), 2 on a
// wrong call.
#include "page/ReaderPage.h"
#include "settings/SettingsFile.h"

#include "tools/SettingsTool.h"

#include <QDir>

#include <cstdio>

namespace folionix {
namespace {

void complain(const QString &text)
{
    std::fprintf(stderr, "folionix-page: %s\n", text.toUtf8().constData());
}

int writePage(const QString &settingsPath)
{
    const TSettingsFile ini(settingsPath);
    if (ini.state() != TSettingsFile::State::Read) {
        complain(
            ini.state() == TSettingsFile::State::Missing
                ? QStringLiteral("%1 does not exist").arg(QDir::toNativeSeparators(settingsPath))
                : ini.unreadableReason());
        return 1;
    }
    try {
        if (WriteReaderPageFor(settingsPath) == ReaderPageResult::NotOurs) {
            complain(
                QStringLiteral(
                    "%1 was not written by Folionix (or was changed since); it is left as it is")
                    .arg(QDir::toNativeSeparators(ReaderPagePathFor(settingsPath))));
            return 1;
        }
    } catch (const EIniFileException &error) {
        complain(QString::fromStdString(error.what()));
        return 1;
    }
    return 0;
}

} // namespace
} // namespace folionix

int main(int argc, char *argv[])
{
    return folionix::runOnSettingsFile(argc, argv, "usage: folionix-page <settings file>\n",
                                       folionix::writePage);
}
