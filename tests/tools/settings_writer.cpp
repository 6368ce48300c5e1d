// A second program that uses the settings file, for the fault tests:
//   settings_writer keys <path> <prefix> <count> [<wait>]
//                                                  writes keys <prefix>1 .. <prefix><count>,
//                                                  waiting <wait> ms (or as a save does) for
//                                                  another copy's save
//   settings_writer loop <path> <size>             rewrites a large value forever, one line per
//   save settings_writer hold <path>                    takes the save lock (waiting for it as a
//   save
//                                                  does) and keeps it until killed or a line
//                                                  arrives on its input
//   settings_writer text <path> <key> <size>       writes one key of <size> characters once
//   settings_writer read <path> <key>              prints the key's value, or "<default>"
//   settings_writer later <path> <key> <value>     prints "ready", and once a line arrives on its
//                                                  input writes the key (its own settings file
//                                                  found only then, for "-")
//   settings_writer open <path>                    keeps the file open, as another program
//                                                  may, until a line arrives on its input
//   settings_writer resolve - <name>               prints in hexadecimal the file the launcher
//                                                  would open for the name, as the system names it,
//                                                  then what the editor's mark says of the name
//   settings_writer exclusive <path>               the same, sharing it with no one (Windows;
//                                                  exits with 4 where a system has no such thing)
// A path of "-" is the program's own settings file, found as the launcher finds its own.
// A refused write prints its message on stderr and exits with 1.
#include "editor/ManuscriptCheck.h"
#include "files/FileStore.h"
#include "files/Paths.h"
#include "platform/Shell.h"
#include "settings/SettingsFile.h"
#include "tools/HoldFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

using namespace folionix;

namespace {

const QString Section = QStringLiteral("UserFormSettings");

// "<n>:" then filler then ":<n>": a value whose two ends must always agree.
QString payload(int n, int size)
{
    return QStringLiteral("%1:%2:%1").arg(n).arg(QString(size, QChar(u'a' + n % 26)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString mode = args[1];
    const QString path = args[2] == QLatin1String("-") ? SettingsFilePath() : args[2];
    try {
        if (mode == QLatin1String("keys") && (args.size() == 5 || args.size() == 6)) {
            TSettingsFile ini(path);
            // A test that expects the save to wait in vain need not wait the whole ten seconds.
            if (args.size() == 6)
                ini.setLockTimeout(std::chrono::milliseconds(args[5].toInt()));
            for (int i = 1; i <= args[4].toInt(); ++i)
                ini.WriteText(Section, args[3] + QString::number(i), QString::number(i));
            return 0;
        }
        if (mode == QLatin1String("loop") && args.size() == 4) {
            TSettingsFile ini(path);
            for (int n = 0;; ++n) {
                ini.WriteText(Section, QStringLiteral("Payload"), payload(n, args[3].toInt()));
                std::printf("%d\n", n);
                std::fflush(stdout);
            }
        }
        if (mode == QLatin1String("text") && args.size() == 5) {
            TSettingsFile(path).WriteText(Section, args[3], QString(args[4].toInt(), u'j'));
            return 0;
        }
        if (mode == QLatin1String("later") && args.size() == 5) {
            std::printf("ready\n");
            std::fflush(stdout);
            std::getchar();
            TSettingsFile(args[2] == QLatin1String("-") ? SettingsFilePath() : path)
                .WriteText(Section, args[3], args[4]);
            return 0;
        }
        if (mode == QLatin1String("read") && args.size() == 4) {
            const QString value =
                TSettingsFile(path).ReadText(Section, args[3], QStringLiteral("<default>"));
            std::printf("%s\n", value.toUtf8().constData());
            return 0;
        }
        if (mode == QLatin1String("open")) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return 3;
            std::printf("open\n");
            std::fflush(stdout);
            std::getchar();
            return 0;
        }
        if (mode == QLatin1String("resolve") && args.size() == 4) {
            const platform::Target target = platform::resolveTarget(args[3]);
            std::printf("%s\n%s\n", files::encodePath(target.text).toHex().constData(),
                        CheckManuscript(args[3]).text.toUtf8().constData());
            return target.kind == platform::Target::Kind::File ? 0 : 5;
        }
        if (mode == QLatin1String("exclusive")) {
            const std::optional<bool> held = test::holdExclusively(path, [] {
                std::printf("open\n");
                std::fflush(stdout);
                std::getchar();
            });
            return !held ? 4 : *held ? 0 : 3;
        }
        if (mode == QLatin1String("hold")) {
            const files::FileFailure failure = files::underSaveLock(
                path, {TSettingsFile::MaxFileSize, TSettingsFile::LockTimeout, {}}, [] {
                    std::printf("locked\n");
                    std::fflush(stdout);
                    std::getchar();
                });
            return failure ? 3 : 0;
        }
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 2;
}
