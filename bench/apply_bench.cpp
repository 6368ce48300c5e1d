// The launcher and the editor on one settings file: start-up (the launcher applying it), the
// editor opening on it, and a save from the editor that the launcher applies again. Run
// offscreen; the file is copied beside this program, where the path rule looks for it.
//   apply_bench <settings file> [runs]
// Prints one line per run: start-up ms, editor ms, save-and-apply ms.
#include "editor/FolionixCustomSettingsForm.h"
#include "launcher/FolionixMain.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    for (int run = 0; run < runs; ++run) {
        QFile::remove(folionix::SettingsFilePath());
        if (!QFile::copy(QString::fromLocal8Bit(argv[1]), folionix::SettingsFilePath()))
            return 2;
        QElapsedTimer clock;
        clock.start();
        folionix::TfFolionixMain launcher;
        launcher.show();
        const double started = clock.nsecsElapsed() / 1e6;

        clock.restart();
        folionix::TfCustomSettings editor([&launcher] { launcher.SetUserProperties(); });
        editor.show();
        const double opened = clock.nsecsElapsed() / 1e6;

        clock.restart();
        editor.findChild<QPushButton *>(QStringLiteral("btnAssignUserSettings"))->click();
        const double saved = clock.nsecsElapsed() / 1e6;
        std::printf("%.1f %.1f %.1f\n", started, opened, saved);
        std::fflush(stdout);
    }
    QFile::remove(folionix::SettingsFilePath());
    return 0;
}
