// Where the launcher's start-up goes: the program's own start (as main.cpp does it) with a time
// mark after each step, to the first painted frame. Run on the demo folder under X11:
//   startup_trace [runs]      (each run in a fresh process: it starts itself again)
// Prints one line per run: ms from main to QApplication, translations, the window built, shown
// (the frame asked of the window manager), and painted.
#include "launcher/FolionixMain.h"
#include "widgets/Translations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            // Marked once the frame is painted and handed to the window system.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--once") != 0) {
        const int runs = std::atoi(argv[1]);
        for (int run = 0; run < runs; ++run) {
            if (std::system((std::string(argv[0]) + " --once").c_str()) != 0)
                return 1;
        }
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    double marks[5];
    QApplication app(argc, argv);
    marks[0] = clock.nsecsElapsed() / 1e6;
    folionix::widgets::installTranslations(QLocale::system());
    marks[1] = clock.nsecsElapsed() / 1e6;
    folionix::TfFolionixMain window;
    marks[2] = clock.nsecsElapsed() / 1e6;
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.show();
    marks[3] = clock.nsecsElapsed() / 1e6;
    app.exec();
    marks[4] = clock.nsecsElapsed() / 1e6;
    std::printf("app %.1f translations %.1f built %.1f shown %.1f painted %.1f\n", marks[0],
                marks[1], marks[2], marks[3], marks[4]);
    return 0;
}
