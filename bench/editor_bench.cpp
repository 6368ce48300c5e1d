// The editor on long texts: the demo file, the demo with an Info text of 1 MiB (one line, or
// lines ended by LF or by CRLF), and the demo with a caption of 16 MiB. For each, the editor
// opening on it (to its first painted frame), a key press at the end of the long field (the
// caption on the demo) painted, one in its middle, and Assign with the launcher applying the
// save. Run offscreen; the file is written beside this program, where the path rule looks for it.
//   editor_bench [runs] [only this case]
// Prints one line per file and run: name, open ms, first key ms, second key ms, middle key ms,
// assign ms, then "cpu" and the processor time of the second key and of the middle key (what a
// key costs even when other programs share the machine); the files take turns within each run.
#include "editor/FolionixCustomSettingsForm.h"
#include "launcher/FolionixMain.h"
#include "settings/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <cstdio>
#include <ctime>

namespace {

QByteArray demoFile()
{
    QFile file(QStringLiteral(FOLIONIX_DEMO_INI));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Prose rather than one letter repeated: the memo wraps it at its spaces, as it would a real text.
QByteArray prose(qsizetype size)
{
    const QByteArray words("Three short tales of the lighthouse keeper and the fog. ");
    QByteArray text = words.repeated(size / words.size() + 1);
    text.truncate(size);
    return text;
}

// Whole lines of prose, about `size` bytes, each ended by the line break as the settings file
// escapes it.
QByteArray proseLines(qsizetype size, const QByteArray &lineBreak)
{
    const QByteArray line = "Three short tales of the lighthouse keeper and the fog." + lineBreak;
    return '"' + line.repeated(size / line.size()) + '"';
}

QByteArray withValue(QByteArray file, const QByteArray &key, const QByteArray &value)
{
    const qsizetype start = file.indexOf('\n' + key + '=') + key.size() + 2;
    const qsizetype end = file.indexOf('\n', start);
    return file.replace(start, end - start, value);
}

struct Case {
    const char *name;
    QByteArray file;
    const char *field;
};

void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString &text = QString())
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const QByteArray demo = demoFile();
    if (demo.isEmpty())
        return 2;
    // The demo's documents beside the program, so that neither window stops to say one is missing.
    const QDir demoFolder = QFileInfo(QStringLiteral(FOLIONIX_DEMO_INI)).dir();
    const QStringList documents{"KeepersDaughter.pdf", "FogBell.rtf", "LastLight.txt"};
    for (const QString &name : documents)
        QFile::copy(demoFolder.filePath(name), QApplication::applicationDirPath() + u'/' + name);
    const Case cases[] = {
        {"demo", demo, "edtFormCaption"},
        {"info-1MiB", withValue(demo, "InfoButtonText", prose(1 << 20)), "mmoInfo"},
        {"info-1MiB-x", withValue(demo, "InfoButtonText", QByteArray(1 << 20, 'x')), "mmoInfo"},
        {"info-1MiB-LF-lines", withValue(demo, "InfoButtonText", proseLines(1 << 20, "\\n")),
         "mmoInfo"},
        {"info-1MiB-CRLF-lines", withValue(demo, "InfoButtonText", proseLines(1 << 20, "\\r\\n")),
         "mmoInfo"},
        {"info-300K-x", withValue(demo, "InfoButtonText", QByteArray(300000, 'x')), "mmoInfo"},
        // The longest paragraph the memo keeps whole, with nowhere to wrap: the dearest key.
        {"info-8K-x", withValue(demo, "InfoButtonText", QByteArray(8192, 'x')), "mmoInfo"},
        {"caption-16MiB", withValue(demo, "FormCaption", prose(16 << 20)), "edtFormCaption"},
    };
    for (int run = 0; run < runs; ++run) {
        for (const Case &c : cases) {
            if (argc > 2 && qstrcmp(argv[2], c.name) != 0)
                continue;
            QFile file(folionix::SettingsFilePath());
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(c.file) != c.file.size())
                return 2;
            file.close();
            folionix::TfFolionixMain launcher;
            launcher.show();

            QElapsedTimer clock;
            clock.start();
            folionix::TfCustomSettings editor([&launcher] { launcher.SetUserProperties(); });
            editor.show();
            QApplication::processEvents();
            editor.repaint();
            const double opened = clock.nsecsElapsed() / 1e6;

            // To the end of the text (not timed), then one letter typed there and painted.
            QWidget *field = editor.findChild<QWidget *>(QLatin1String(c.field));
            field->setFocus();
            const bool memo = qobject_cast<QPlainTextEdit *>(field);
            press(field, Qt::Key_End, memo ? Qt::ControlModifier : Qt::NoModifier);
            QApplication::processEvents();
            field->repaint();
            // The first key may take the field's own copy of the text; the second is typing on.
            double typed[2];
            std::clock_t cpu = 0;
            for (double &ms : typed) {
                cpu = std::clock();
                clock.restart();
                press(field, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
                QApplication::processEvents();
                field->repaint();
                ms = clock.nsecsElapsed() / 1e6;
            }
            const double typedCpu = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;

            // In the middle of the text (not timed), one letter typed there and painted.
            if (auto *memoField = qobject_cast<QPlainTextEdit *>(field)) {
                QTextCursor cursor = memoField->textCursor();
                cursor.setPosition(memoField->document()->characterCount() / 2);
                memoField->setTextCursor(cursor);
            } else if (auto *line = qobject_cast<QLineEdit *>(field)) {
                line->setCursorPosition(line->text().size() / 2);
            }
            QApplication::processEvents();
            field->repaint();
            cpu = std::clock();
            clock.restart();
            press(field, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::processEvents();
            field->repaint();
            const double middle = clock.nsecsElapsed() / 1e6;
            const double middleCpu = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC;

            // As a click does it: the button takes the focus from the field, which is painted again
            // without its highlight, then the save, the launcher applying it, and its next frame.
            clock.restart();
            auto *assign = editor.findChild<QPushButton *>(QStringLiteral("btnAssignUserSettings"));
            assign->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            editor.repaint();
            assign->click();
            QApplication::processEvents();
            launcher.repaint();
            const double assigned = clock.nsecsElapsed() / 1e6;
            std::printf("%s %.1f %.1f %.1f %.1f %.1f cpu %.1f %.1f\n", c.name, opened, typed[0],
                        typed[1], middle, assigned, typedCpu, middleCpu);
            std::fflush(stdout);
        }
    }
    QFile::remove(folionix::SettingsFilePath());
    for (const QString &name : documents)
        QFile::remove(QApplication::applicationDirPath() + u'/' + name);
    return 0;
}
