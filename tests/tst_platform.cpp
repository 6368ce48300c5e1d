#include "widgets/Choosers.h"
#include "widgets/Dialogs.h"
#include "widgets/FontDialog.h"
#include "platform/Shell.h"
#include "widgets/HandOver.h"
#include "widgets/Shortcuts.h"
#include "platform/SystemColors.h"
#include "widgets/Translations.h"
#include "support/GuiSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QDialog>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QLabel>
#include <QLibraryInfo>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>

using namespace folionix;
using test::MessageBoxWatcher;

// The desktop layer: shortcuts, titles, message boxes, the shell hand-over, system colours.
class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void storedShortcuts_data();
    void storedShortcuts();
    void applicationTitle_data();
    void applicationTitle();
    void fullStop_data();
    void fullStop();
    void informationBox();
    void longWordsWrapInBoxes();
    void pathsBreakAtTheirSeparators_data();
    void pathsBreakAtTheirSeparators();
    void boxesFitTheScreen_data();
    void boxesFitTheScreen();
    void boxesCutAtTheLastLineThatFits();
    void fontChooser_data();
    void fontChooser();
    void guardTurnsExceptionsIntoReports();
    void urlSchemes_data();
    void urlSchemes();
    void whereNamesLead_data();
    void whereNamesLead();
    void blankNamesHandNothingOver();
    void systemColorsFollowPalette_data();
    void systemColorsFollowPalette();
    void plainColorsPaintTheirBytes();
    void germanTranslation();
    void everyLanguageWhole_data();
    void everyLanguageWhole();
    void fileChooserInOneLanguage();
};

void TestPlatform::storedShortcuts_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QKeySequence>("expected");
    QTest::newRow("Ctrl+Alt+W") << 49239 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W);
    QTest::newRow("F1") << 112 << QKeySequence(Qt::Key_F1);
    QTest::newRow("Shift+F12") << (0x2000 | 0x7B) << QKeySequence(Qt::SHIFT | Qt::Key_F12);
    QTest::newRow("Ctrl+S") << (0x4000 | 'S') << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Alt+5") << (0x8000 | '5') << QKeySequence(Qt::ALT | Qt::Key_5);
    QTest::newRow("Delete") << 0x2E << QKeySequence(Qt::Key_Delete);
    QTest::newRow("none") << 0 << QKeySequence();
    QTest::newRow("unknown key") << (0x4000 | 0xE5) << QKeySequence();
}

void TestPlatform::storedShortcuts()
{
    QFETCH(int, stored);
    QFETCH(QKeySequence, expected);
    QCOMPARE(widgets::shortcutFromStored(quint16(stored)), expected);
}

void TestPlatform::applicationTitle_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/opt/folionix/folionix" << "folionix";
    QTest::newRow("extension") << "/books/Reader.exe" << "Reader";
    QTest::newRow("first full stop") << "/books/READER.setup.exe" << "Reader";
    QTest::newRow("dotted folder") << "/books.old/MyBooks" << "Mybooks";
}

void TestPlatform::applicationTitle()
{
    QFETCH(QString, executable);
    QFETCH(QString, title);
    QCOMPARE(widgets::applicationTitleFor(executable), title);
}

void TestPlatform::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'red' is not a valid integer value" << "'red' is not a valid integer value.";
    QTest::newRow("path") << "Unable to write to /x/Reader.INI" << "Unable to write to /x/Reader.INI.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("quote sorts before") << "Bad 'x'" << "Bad 'x'";
    QTest::newRow("bracket sorts before") << "(x)" << "(x)";
    QTest::newRow("slash sorts after") << "a/" << "a/.";
    QTest::newRow("empty") << "" << "";
}

void TestPlatform::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(widgets::withFullStop(message), shown);
}

void TestPlatform::informationBox()
{
    MessageBoxWatcher watcher;
    widgets::showInformation(QStringLiteral("<b>Tom & Jerry</b>"));
    QCOMPARE(watcher.boxes.size(), 1);
    const auto &box = watcher.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.text, QStringLiteral("<b>Tom & Jerry</b>"));
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
}

// A word longer than the box is wide wraps inside it, whole, instead of being cut at its edge.
void TestPlatform::longWordsWrapInBoxes()
{
    const QString word = QString(400, u'W') + QStringLiteral("end");
    MessageBoxWatcher watcher;
    bool fits = false;
    watcher.whileOpen = [&](QMessageBox *box) {
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        fits = label && label->width() >= label->minimumSizeHint().width() &&
               label->height() >= label->heightForWidth(label->width());
    };
    widgets::showInformation(QStringLiteral("Before ") + word + QStringLiteral(" after"));
    QCOMPARE(watcher.boxes.size(), 1);
    QVERIFY(fits);
    QCOMPARE(watcher.boxes.first().text.remove(QChar(0x200B)), QStringLiteral("Before ") + word + QStringLiteral(" after"));
}

void TestPlatform::pathsBreakAtTheirSeparators_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Linux") << "/home/reader/Documents/MyBooks/TheLighthouseStories/VolumeOne/folionix.INI";
    QTest::newRow("Windows") << "Z:\\home\\reader\\Documents\\MyBooks\\TheLighthouseStories\\VolumeOne\\folionix.INI";
}

// A path longer than a line wraps after its folder separators, never inside a name.
void TestPlatform::pathsBreakAtTheirSeparators()
{
    QFETCH(QString, path);
    MessageBoxWatcher watcher;
    QString shown;
    watcher.whileOpen = [&](QMessageBox *box) { shown = box->text(); };
    widgets::showInformation(QStringLiteral("Unable to write to ") + path);
    QCOMPARE(QString(shown).remove(QChar(0x200B)), QStringLiteral("Unable to write to ") + path);
    QVERIFY2(shown.contains(QChar(0x200B)), "a path longer than a line has nowhere to wrap");
    for (qsizetype i = shown.indexOf(QChar(0x200B)); i >= 0; i = shown.indexOf(QChar(0x200B), i + 1)) {
        QVERIFY2(shown[i - 1] == u'/' || shown[i - 1] == u'\\',
                 qPrintable(QStringLiteral("a break after '%1': %2").arg(shown.left(i).right(12), shown)));
    }
}

namespace {

// What a box showed and where, taken while it was open.
struct ShownBox {
    QString text; // without the invisible break points
    QRect outer;  // the frame, in screen coordinates
    QRect button; // the button Enter presses, in screen coordinates
    bool buttonVisible = false;
    bool textVisible = false; // the label is large enough for all the text it shows
    int lineSpacing = 0;
};

// Shows a box as the program does ("information", "error" or "ask") and answers it.
ShownBox showBox(const QString &kind, const QString &text, const QString &answer = QStringLiteral("Yes"))
{
    ShownBox shown;
    MessageBoxWatcher watcher;
    watcher.whileOpen = [&](QMessageBox *box) {
        // QMessageBox sizes itself anew on a layout request; the box must stay within the screen.
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box, &layoutRequest);
        shown.outer = test::outerGeometry(box);
        if (const QAbstractButton *button = box->defaultButton()) {
            shown.button = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            shown.buttonVisible = button->isVisible();
        }
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown.textVisible = label->width() >= label->minimumSizeHint().width() &&
                            label->height() >= label->heightForWidth(label->width());
        shown.lineSpacing = label->fontMetrics().lineSpacing();
    };
    if (kind == QLatin1String("information"))
        widgets::showInformation(text);
    else if (kind == QLatin1String("error"))
        widgets::reportError(text);
    else
        widgets::ask(text, answer, answer + QStringLiteral(" not"));
    shown.text = watcher.texts().value(0);
    return shown;
}

QString describe(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

void TestPlatform::boxesFitTheScreen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer"); // the answers of a question: this and "… not"
    QTest::addColumn<bool>("whole");     // shown whole, or its beginning and "…"
    const QString megabyteOfLines = QStringLiteral("A line of the report, with a few words on it.\n").repeated((1 << 20) / 46);
    const QString megabyteWord = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated((1 << 20) / 26);
    QTest::newRow("short text") << "information" << "The documents are ready." << "" << true;
    QTest::newRow("a megabyte of lines") << "information" << megabyteOfLines << "" << false;
    QTest::newRow("a megabyte in one line without spaces") << "information" << megabyteWord << "" << false;
    QTest::newRow("an error of a megabyte") << "error" << megabyteOfLines << "" << false;
    QTest::newRow("a question of a megabyte") << "ask" << megabyteWord << "Overwrite" << false;
    // QMessageBox lets a box on a screen of 1024 pixels or less be as wide as the screen.
    QTest::newRow("answers wider than the screen") << "ask" << "Keep it?" << QString(200, u'W') << true;
}

// However long its text, a box lies on the screen, frame included, with the button Enter presses
// on it, and shows its text whole or as much of its beginning as fills the screen.
void TestPlatform::boxesFitTheScreen()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(bool, whole);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QElapsedTimer clock;
    clock.start();
    const ShownBox shown = showBox(kind, text, answer);
    const qint64 took = clock.elapsed();
    QVERIFY2(!shown.outer.isEmpty(), "no box was shown");
    QVERIFY2(available.contains(shown.outer),
             qPrintable(QStringLiteral("frame %1 beyond the screen's %2").arg(describe(shown.outer), describe(available))));
    QVERIFY2(shown.buttonVisible && available.contains(shown.button) && shown.outer.contains(shown.button),
             qPrintable(QStringLiteral("default button %1 (visible: %2) not on the box %3 within %4")
                            .arg(describe(shown.button)).arg(shown.buttonVisible).arg(describe(shown.outer), describe(available))));
    QVERIFY2(shown.textVisible, "the label is smaller than the text it shows");
    QVERIFY2(took < 3000, qPrintable(QStringLiteral("the box took %1 ms to show, not under 3000").arg(took)));
    if (whole) {
        QCOMPARE(shown.text, text);
        return;
    }
    QVERIFY2(shown.text.endsWith(QChar(0x2026)), qPrintable(QStringLiteral("no ellipsis at the end of: ") + shown.text.right(80)));
    QVERIFY2(text.startsWith(shown.text.chopped(1)),
             qPrintable(QStringLiteral("not the text's beginning: ") + shown.text.left(80)));
    // As much as fits: less than two lines of the screen left over.
    QVERIFY2(available.height() - shown.outer.height() < 2 * shown.lineSpacing,
             qPrintable(QStringLiteral("frame %1 leaves more than two lines of %2 px free on the screen's %3")
                            .arg(describe(shown.outer)).arg(shown.lineSpacing).arg(describe(available))));
}

// Line after line, a box grows until the next line would not fit; with that line, the box shows
// the lines that fit, the last with "…", and drops the rest.
void TestPlatform::boxesCutAtTheLastLineThatFits()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList lines;
    QList<ShownBox> whole;
    for (int count = 1; count <= 1000; ++count) {
        lines << QStringLiteral("Line %1").arg(count);
        const ShownBox shown = showBox(QStringLiteral("information"), lines.join(u'\n'));
        QVERIFY2(available.contains(shown.outer),
                 qPrintable(QStringLiteral("%1 lines: frame %2 beyond the screen's %3").arg(count).arg(describe(shown.outer), describe(available))));
        if (shown.text != lines.join(u'\n')) {
            QVERIFY2(whole.size() >= 2, qPrintable(QStringLiteral("cut at %1 lines: ").arg(count) + shown.text));
            QCOMPARE(shown.text, lines.mid(0, count - 1).join(u'\n') + QChar(0x2026));
            QVERIFY(shown.textVisible);
            // The last box shown whole had no room for one more line.
            const int last = whole.last().outer.height();
            const int perLine = last - whole.at(whole.size() - 2).outer.height();
            QVERIFY2(perLine > 0 && last + perLine > available.height(),
                     qPrintable(QStringLiteral("%1 lines were cut, but %2 lines took %3 px of %4, %5 px a line")
                                    .arg(count).arg(count - 1).arg(last).arg(available.height()).arg(perLine)));
            return;
        }
        QVERIFY(shown.textVisible);
        whole << shown;
    }
    QFAIL("a thousand lines were shown whole");
}

void TestPlatform::fontChooser_data()
{
    // Starting from Bookman Old Style (not installed here), 11 points, bold, maroon.
    QTest::addColumn<QString>("field");    // where the keys go
    QTest::addColumn<QString>("typed");    // typed there first, all its text replaced
    QTest::addColumn<int>("key");          // then this key
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("italic");
    QTest::newRow("Enter at once changes nothing") << "family" << "" << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << false;
    QTest::newRow("Esc cancels from the family field") << "family" << "Deja" << int(Qt::Key_Escape) << false << "" << 0 << false;
    QTest::newRow("a typed family keeps the styles") << "family" << "DejaVu Sans" << int(Qt::Key_Enter) << true << "DejaVu Sans" << 11 << false;
    QTest::newRow("a family typed in part picks the first that fits") << "family" << "dejavu sans m" << int(Qt::Key_Return) << true << "DejaVu Sans Mono" << 11 << false;
    QTest::newRow("only the size changes") << "size" << "14" << int(Qt::Key_Return) << true << "Bookman Old Style" << 14 << false;
    QTest::newRow("Enter in the list confirms") << "families" << "" << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << false;
    QTest::newRow("a style toggled") << "italic" << " " << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << true;
    QTest::newRow("Enter on the colour button confirms") << "colour" << "" << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << false;
    // A face the system knows by another spelling keeps the stored one while untouched.
    QTest::newRow("stored spelling kept") << "size" << "12" << int(Qt::Key_Return) << true << "dejavu serif" << 12 << false;
}

// The real dialog, driven by keys as an author would.
void TestPlatform::fontChooser()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, italic);
    QFont start(family == QLatin1String("dejavu serif") ? family : QStringLiteral("Bookman Old Style"), 11);
    start.setBold(true);
    const QColor maroon(128, 0, 0);
    MessageBoxWatcher watcher;
    QStringList dialogs;
    QColor sample;
    watcher.onOtherModal = [&](QWidget *modal) {
        dialogs << QString::fromLatin1(modal->metaObject()->className());
        if (!qobject_cast<widgets::FontDialog *>(modal)) {
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        sample = modal->findChild<QLabel *>(QStringLiteral("sample"))->palette().color(QPalette::WindowText);
        QWidget *target = modal->findChild<QWidget *>(field);
        target->setFocus();
        if (!typed.isEmpty()) {
            if (qobject_cast<QLineEdit *>(target) || qobject_cast<QAbstractSpinBox *>(target))
                QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(target, typed);
        }
        // A dialog the key might open is recorded and closed (the watcher is busy with this one).
        QTimer::singleShot(0, modal, [&dialogs, modal] {
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()); other && other != modal) {
                dialogs << QString::fromLatin1(other->metaObject()->className());
                other->reject();
            }
        });
        QTest::keyClick(target, Qt::Key(key));
        if (modal->isVisible()) // the key did not end the dialog: fail, but do not hang
            static_cast<QDialog *>(modal)->done(-1);
    };
    const auto chosen = widgets::chooseFont({start, maroon}, 144, nullptr);
    QCOMPARE(dialogs, QStringList{"folionix::widgets::FontDialog"});
    QCOMPARE(sample, maroon);
    QCOMPARE(chosen.has_value(), accepted);
    if (!accepted)
        return;
    QCOMPARE(chosen->font.family(), family);
    QCOMPARE(chosen->font.pointSize(), size);
    QVERIFY(chosen->font.bold());
    QCOMPARE(chosen->font.italic(), italic);
    QVERIFY(!chosen->font.underline() && !chosen->font.strikeOut());
    QCOMPARE(chosen->color, maroon);
}

void TestPlatform::guardTurnsExceptionsIntoReports()
{
    MessageBoxWatcher watcher;
    bool after = false;
    widgets::guarded([&] {
        throw std::runtime_error("'red' is not a valid integer value");
        after = true;
    });
    widgets::guarded([] { throw 42; });
    QVERIFY(!after);
    QCOMPARE(watcher.texts(), QStringList({"'red' is not a valid integer value.", "Unknown error."}));
    QCOMPARE(watcher.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(watcher.boxes.first().title, widgets::applicationTitle());
    QCOMPARE(watcher.boxes.first().title, QStringLiteral("tst_platform"));
}

void TestPlatform::urlSchemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scheme");
    QTest::newRow("https") << "https://example.org/books" << true;
    QTest::newRow("mailto") << "mailto:author@example.org" << true;
    QTest::newRow("file URL") << "file:///tmp/x.pdf" << true;
    QTest::newRow("plain address") << "author@example.org" << false;
    QTest::newRow("drive letter") << "C:\\Books\\a.pdf" << false;
    QTest::newRow("relative name") << "Fog Bell.pdf" << false;
    QTest::newRow("drive letter, forward slashes") << "C:/Books/a.pdf" << false;
}

void TestPlatform::urlSchemes()
{
    QFETCH(QString, text);
    QFETCH(bool, scheme);
    QCOMPARE(platform::hasUrlScheme(text), scheme);
}

void TestPlatform::whereNamesLead_data()
{
    // Files: "here" lies in the current folder, "beside" beside the program, "both" in both.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("where"); // current, program, absolute or the address itself
    using K = platform::Target::Kind;
    QTest::newRow("in the current folder") << "tst_platform here.txt" << int(K::File) << "current";
    QTest::newRow("beside the program only") << "tst_platform beside.txt" << int(K::File) << "program";
    QTest::newRow("in both: the current folder's") << "tst_platform both.txt" << int(K::File) << "current";
    QTest::newRow("a colon, beside the program: a file") << "tst:platform colon.pdf" << int(K::File) << "program";
    QTest::newRow("nowhere") << "nowhere.pdf" << int(K::Missing) << "current";
    QTest::newRow("absolute, missing") << "/no/such/tale.pdf" << int(K::Missing) << "absolute";
    QTest::newRow("web address") << "https://example.org" << int(K::Address) << "address";
    QTest::newRow("a colon, no such file: an address") << "tst:nowhere.pdf" << int(K::Address) << "address";
    QTest::newRow("blank") << " \t " << int(K::Nothing) << "";
}

void TestPlatform::whereNamesLead()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, where);
    const QDir programDir(QCoreApplication::applicationDirPath());
    QTemporaryDir current;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(current.path());
    const QStringList besideProgram{"tst_platform beside.txt", "tst_platform both.txt", "tst:platform colon.pdf"};
    for (const QString &file : besideProgram) {
        if (!test::touch(programDir.filePath(file)) && file.contains(u':')) {
            QDir::setCurrent(previous);
            QSKIP("this system allows no colon in a file name");
        }
    }
    for (const QString file : {"tst_platform here.txt", "tst_platform both.txt"})
        QVERIFY(test::touch(QDir(current.path()).filePath(file)));

    const platform::Target target = platform::resolveTarget(name);
    QDir::setCurrent(previous);
    for (const QString &file : besideProgram)
        QFile::remove(programDir.filePath(file));

    QCOMPARE(int(target.kind), kind);
    const QString inCurrent = QDir(current.path()).filePath(name);
    if (where == "current")
        QCOMPARE(target.text, inCurrent);
    else if (where == "program")
        QCOMPARE(target.text, programDir.filePath(name));
    else if (where == "absolute" || where == "address")
        QCOMPARE(target.text, name);
    if (kind == int(platform::Target::Kind::Missing)) {
        QStringList expected{where == "absolute" ? name : inCurrent};
        if (where != "absolute")
            expected << programDir.filePath(name);
        QCOMPARE(target.lookedIn, expected);
    }
}

void TestPlatform::blankNamesHandNothingOver()
{
    QStringList handed;
    platform::setOpenHandler([&](const QString &target) { handed << target; });
    widgets::handOverDocument(QString());
    widgets::handOverDocument(QStringLiteral(" \t "));
    platform::setOpenHandler({});
    QCOMPARE(handed, QStringList());
}

void TestPlatform::systemColorsFollowPalette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    QTest::newRow("clWindow") << 5 << int(QPalette::Active) << int(QPalette::Base);
    QTest::newRow("clWindowText") << 8 << int(QPalette::Active) << int(QPalette::Text);
    QTest::newRow("clHighlight") << 13 << int(QPalette::Active) << int(QPalette::Highlight);
    QTest::newRow("clHighlightText") << 14 << int(QPalette::Active) << int(QPalette::HighlightedText);
    QTest::newRow("clBtnFace") << 15 << int(QPalette::Active) << int(QPalette::Button);
    QTest::newRow("clGrayText") << 17 << int(QPalette::Disabled) << int(QPalette::Text);
    QTest::newRow("clBtnText") << 18 << int(QPalette::Active) << int(QPalette::ButtonText);
    QTest::newRow("clInfoText") << 23 << int(QPalette::Active) << int(QPalette::ToolTipText);
    QTest::newRow("clInfoBk") << 24 << int(QPalette::Active) << int(QPalette::ToolTipBase);
    QTest::newRow("index 25, unused") << 25 << int(QPalette::Active) << int(QPalette::Window);
}

// Each desktop colour paints as the running style's colour that plays its part.
void TestPlatform::systemColorsFollowPalette()
{
    QFETCH(int, index);
    QFETCH(int, group);
    QFETCH(int, role);
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("Windows paints the system's own colours (tst_platform_windows)");
    const QPalette saved = QGuiApplication::palette();
    QPalette distinct = saved;
    for (int g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            distinct.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r), QColor(r * 10, g * 80, 7));
    }
    QGuiApplication::setPalette(distinct);
    const QColor painted = platform::paintColor(0x80000000u | quint32(index));
    QGuiApplication::setPalette(saved);
    QCOMPARE(painted, QColor(role * 10, group * 80, 7));
}

void TestPlatform::plainColorsPaintTheirBytes()
{
    QCOMPARE(platform::paintColor(0x00E6F5FF), QColor(255, 245, 230));
    QCOMPARE(platform::storedColor(QColor(255, 245, 230)), 0x00E6F5FFu);
    QCOMPARE(platform::paintColor(0x1FFFFFFF), QColor(255, 255, 255)); // clNone: its low bytes
}

void TestPlatform::germanTranslation()
{
    QVERIFY(!widgets::installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    QVERIFY(widgets::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(QCoreApplication::translate("FolionixConst", "No manuscript names have been assigned."),
             QStringLiteral("Es wurden keine Manuskriptnamen vergeben."));
    QCOMPARE(QCoreApplication::translate("folionix", "Unable to write to %1").arg("x"),
             QStringLiteral("In x kann nicht geschrieben werden"));
    QCOMPARE(QCoreApplication::translate("ManuscriptCheck", "Found beside the program"),
             QStringLiteral("Neben dem Programm gefunden"));
    // The reader is told in their language when a document does not open.
    QCOMPARE(QCoreApplication::translate("folionix", "\u201c%1\u201d cannot be opened: no mail program or "
                                                     "web browser on this computer takes this address."),
             QString::fromUtf8("\u201e%1\u201c lässt sich nicht öffnen: Kein E-Mail-Programm und kein "
                               "Webbrowser auf diesem Computer nimmt diese Adresse an."));
    // Qt's own dialogs speak German too, from the translation built into the program.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestPlatform::everyLanguageWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("editorTitle"); // the program's own
    QTest::addColumn<QString>("cancel");      // Qt's, for its dialogs
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QString::fromUtf8("Réglages personnalisés") << "Annuler";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << QString::fromUtf8("Configuración personalizada") << "Cancelar";
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << QStringLiteral("Impostazioni personalizzate") << "Annulla";
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands) << QStringLiteral("Eigen instellingen") << "Annuleren";
    QTest::newRow("Portuguese, Brazil") << QLocale(QLocale::Portuguese, QLocale::Brazil) << QString::fromUtf8("Configurações personalizadas") << "Cancelar";
    QTest::newRow("Portuguese, Portugal") << QLocale(QLocale::Portuguese, QLocale::Portugal) << QString::fromUtf8("Configurações personalizadas") << "Cancelar";
    QTest::newRow("Swedish: English") << QLocale(QLocale::Swedish, QLocale::Sweden) << "Custom Settings" << "Cancel";
}

// Each language the program has comes with Qt's own translation of its dialogs, and no other.
void TestPlatform::everyLanguageWhole()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, editorTitle);
    QFETCH(QString, cancel);
    auto removeAll = qScopeGuard([] {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    });
    const QLocale before;
    QCOMPARE(widgets::installTranslations(locale), editorTitle != QLatin1String("Custom Settings"));
    QCOMPARE(QCoreApplication::translate("TfCustomSettings", "Custom Settings"), editorTitle);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // A language the program lacks: dates and numbers are English too, not the system's.
    QCOMPARE(QLocale().language(), cancel == QLatin1String("Cancel") ? QLocale::English : before.language());
}

// Qt's file dialog writes sizes and dates in the program's language, and opens wide enough for
// its columns.
void TestPlatform::fileChooserInOneLanguage()
{
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("Windows shows its own file dialog, in its own language");
    QTemporaryDir folder;
    QVERIFY(test::touch(folder.filePath(QStringLiteral("Tale.pdf"))));
    {
        QFile grow(folder.filePath(QStringLiteral("Tale.pdf")));
        QVERIFY(grow.open(QIODevice::WriteOnly) && grow.write(QByteArray(2048, 'x')) == 2048);
    }
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    QString size, date, wanted;
    int width = 0, enough = 0;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QAbstractItemModel *model = dialog->proxyModel();
        const QString path = folder.filePath(QStringLiteral("Tale.pdf"));
        const QModelIndex file = model ? dialog->proxyModel()->mapFromSource(
                                             qobject_cast<QFileSystemModel *>(dialog->proxyModel()->sourceModel())->index(path))
                                       : QModelIndex();
        if (!file.isValid() || model->index(file.row(), 3, file.parent()).data().toString().isEmpty())
            return; // the folder is still being read
        size = model->index(file.row(), 1, file.parent()).data().toString();
        date = model->index(file.row(), 3, file.parent()).data().toString();
        wanted = german.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
        width = dialog->width();
        enough = QFontMetrics(dialog->font()).averageCharWidth() * 100;
        dialog->reject();
    });
    poll.start();
    QCOMPARE(widgets::chooseFile(folder.path(), nullptr), QString());
    QCOMPARE(size, german.formattedDataSize(2048));
    QCOMPARE(date, wanted);
    QVERIFY2(width >= enough, qPrintable(QStringLiteral("%1 px wide, %2 wanted").arg(width).arg(enough)));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
