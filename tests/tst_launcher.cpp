/*
 * Qt Test cases for the launcher window TfFolionixMain, the settings-reading functions it calls,
 * and the settings editor TfCustomSettings as the launcher opens it. Before each test, init
 * deletes the settings file and the files an editor save writes, installs a fresh
 * MessageBoxWatcher that records message boxes, and routes every open request into m_opened. A
 * test typically writes a settings file, builds and shows a launcher, then compares widgets,
 * geometry, palette, accessibility texts, or the recorded opens and boxes. Launchers made through
 * showLauncher live in m_window, so cleanup destroys them before the watcher and the open handler
 * are dropped.
 */
#include "launcher/CaptionButton.h"
#include "launcher/FolionixMain.h"
#include "launcher/FolionixUtils.h"
#include "launcher/SettingsOffer.h"
#include "platform/Shell.h"
#include "platform/SystemColors.h"
#include "settings/Colors.h"
#include "settings/SettingsKeys.h"
#include "support/EditorFixture.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace folionix;
using test::MessageBoxWatcher;
using test::writeSettingsFile;

namespace {

// Prepends the section header the launcher reads, so test rows list only keys; an empty argument
// gives a file holding the section and no keys at all.
QByteArray settings(const QByteArray &lines)
{
    return "[UserFormSettings]\n" + lines;
}

} // namespace

// The launcher window: declared layout, applying the settings file, the reader's actions, and the
// settings editor as the launcher opens it and shows what it saved.
class TestLauncher : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase once before all tests and cleanupTestCase once after them, and
    // calls init and cleanup around every test function and every data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void declaredStateWithoutSettingsFile();
    void tabOrderPutsInfoSecond();
    void firstFocusWithoutManuscripts();
    void hiddenShortcutsNeverShow();
    void sizeLimits();

    void layoutTable_data();
    void layoutTable();
    void manuscriptCount_data();
    void manuscriptCount();
    void captionSelectorOutOfRange();
    void brightness_data();
    void brightness();
    void contrastOnDesktopColours();
    void exampleFileApplied();
    void absentButtonKeyGivesEmptyCaption();
    void badColourStopsApplying_data();
    void badColourStopsApplying();
    void fontStylesAccumulate();
    void fontEdgeValues_data();
    void fontEdgeValues();
    void laterApplyKeepsTopLeft();
    void longCaptionsEndInEllipsis_data();
    void longCaptionsEndInEllipsis();
    void awkwardCaptionsRender();
    void linkDrawsDoubleAmpersandAsOne();
    void linkFocusFrameReads_data();
    void linkFocusFrameReads();
    void screenReadersHearCaptionsAndPurpose();
    void emptyCaptionSaysNothing();
    void captionsCutByAFont_data();
    void captionsCutByAFont();
    void hugeValuesShownShort();
    void hostileFilesOpenLauncher_data();
    void hostileFilesOpenLauncher();

    void manuscriptButtonsOpenTheirOwnKey_data();
    void manuscriptButtonsOpenTheirOwnKey();
    void manuscriptClickWithoutFileOrName();
    void manuscriptNamesReachDesktopIntact_data();
    void manuscriptNamesReachDesktopIntact();
    void missingManuscriptIsReported();
    void manuscriptReadAtClickTime();
    void linkTarget_data();
    void linkTarget();
    void infoShowsAuthorText_data();
    void infoShowsAuthorText();
    void f1OpensHelpWhateverHasFocus_data();
    void f1OpensHelpWhateverHasFocus();

    void shortcutOpensOneModalEditor();
    void assignUpdatesLauncherAtOnce();
    void fontThatCutsCaptionsIsSaid();
    void textsSavedByEditorShown_data();
    void textsSavedByEditorShown();
    void renamedProgramOffersTheBooksSettings_data();
    void renamedProgramOffersTheBooksSettings();

private:
    // Replaces any launcher a test already made, so the earlier one is destroyed first.
    TfFolionixMain *showLauncher();
    // Looks the button up by object name; findChild returns nullptr when nothing has that name.
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(name); }
    QLabel *label() const { return m_window->findChild<QLabel *>("lblemailAuthor"); }
    // Numbers, from 1 to 6 in order, of the manuscript buttons that are not hidden.
    QList<int> visibleButtons() const;

    // Lies beside the test executable. initTestCase creates it and cleanupTestCase removes it, and
    // F1 is expected to open exactly this path.
    static QString helpDocument()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/FolionixHelp.rtf");
    }
    QString book(const QString &name) const { return m_books.filePath(name); }

    // Holds doc1.pdf to doc6.pdf for the whole test case; book() turns a bare name into a path
    // inside it.
    QTemporaryDir m_books;
    std::unique_ptr<TfFolionixMain> m_window;
    std::unique_ptr<MessageBoxWatcher> m_boxes;
    // Every target the open handler received, in order, and cleared before each test.
    QStringList m_opened;
};

// Documents the buttons open: real files, since a missing one is reported, not handed over.
void TestLauncher::initTestCase()
{
    test::silenceOffscreenSizeHintWarnings();
    // A failing check in initTestCase aborts the whole test case, so no test runs without its
    // documents.
    QVERIFY(m_books.isValid());
    // doc1 to doc6 serve the six-button click test, and doc2 is also used by
    // manuscriptReadAtClickTime.
    for (int n = 1; n <= 6; ++n)
        QVERIFY(test::touch(m_books.filePath(QStringLiteral("doc%1.pdf").arg(n))));
    QVERIFY(test::touch(helpDocument()));
}

void TestLauncher::cleanupTestCase()
{
    QFile::remove(helpDocument());
}

void TestLauncher::init()
{
    // With no settings file, each test starts from the launcher's declared state unless it writes
    // one itself.
    test::removeSettingsFile();
    // The reader page and readme paths are derived from the settings file path; removing them here
    // means no test inherits what an earlier editor save wrote.
    QFile::remove(ReaderPagePathFor(SettingsFilePath()));
    QFile::remove(ReadMePathFor(SettingsFilePath()));
    // A new watcher per test starts with an empty list, and drops the answer and onOtherModal
    // callbacks an earlier test set.
    m_boxes = std::make_unique<MessageBoxWatcher>();
    m_opened.clear();
    // Open requests land in m_opened, so the tests compare the targets the launcher would hand to
    // the desktop.
    platform::setOpenHandler([this](const QString &target) { m_opened << target; });
}

void TestLauncher::cleanup()
{
    // The window goes first, while the watcher still exists and the open handler still records.
    m_window.reset();
    m_boxes.reset();
    // An empty handler removes the recording hook.
    platform::setOpenHandler({});
    test::removeSettingsFile();
    // An editor's save writes these.
    QFile::remove(ReaderPagePathFor(SettingsFilePath()));
    QFile::remove(ReadMePathFor(SettingsFilePath()));
}

TfFolionixMain *TestLauncher::showLauncher()
{
    m_window = std::make_unique<TfFolionixMain>();
    m_window->show();
    return m_window.get();
}

QList<int> TestLauncher::visibleButtons() const
{
    QList<int> shown;
    for (int n = 1; n <= 6; ++n) {
        // isHidden rather than isVisible: it reports a button hidden by the launcher whether or
        // not the window itself is showing.
        if (!m_window->manuscriptButton(n)->isHidden())
            shown << n;
    }
    return shown;
}

// Without a settings file the launcher shows its declared design: placeholder captions, all six
// buttons, the largest outer size, and a centred window.
void TestLauncher::declaredStateWithoutSettingsFile()
{
    TfFolionixMain *w = showLauncher();
    // The global fFolionixMain must point at the window just constructed.
    QCOMPARE(fFolionixMain, w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Replace this"));
    QCOMPARE(label()->text(), QStringLiteral("Replace this"));
    for (int n = 1; n <= 6; ++n)
        QCOMPARE(w->manuscriptButton(n)->text(), QStringLiteral("Replace%1").arg(n));
    QCOMPARE(visibleButtons(), QList<int>({1, 2, 3, 4, 5, 6}));
    QCOMPARE(button("btnInfo")->text(), QStringLiteral("Info"));
    QVERIFY(!button("btnInfo")->icon().isNull());
    QCOMPARE(test::outerGeometry(w).size(), QSize(386, 343));
    // (255, 251, 240) is the clCream value 0x00F0FBFF from the brightness table, with its bytes
    // read as blue, green, red from the top.
    QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 251, 240));
    QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w->font().pointSize(), 8);
    QCOMPARE(w->manuscriptButton(3)->font(), w->font());
    QVERIFY(label()->font().bold() && label()->font().underline());
    QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label()->geometry(), QRect(8, 277, 281, 13));
    QCOMPARE(button("btnInfo")->geometry(), QRect(290, 270, 75, 25));
    QCOMPARE(w->manuscriptButton(4)->geometry(), QRect(49, 145, 280, 25));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect screen = w->screen()->geometry();
    // Centred on the screen by its outer size; on a 1920 by 1080 screen that gives (1534 / 2, 737
    // / 2) = (767, 368), since integer division drops the half.
    QCOMPARE(test::outerGeometry(w).topLeft(),
             QPoint((screen.width() - 386) / 2, (screen.height() - 343) / 2));
    QVERIFY(m_boxes->boxes.isEmpty());
}

// Tab order runs from the first manuscript button to Info, then through buttons 2 to 6, then to
// the link, and wraps back to button 1.
void TestLauncher::tabOrderPutsInfoSecond()
{
    TfFolionixMain *w = showLauncher();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), button("btnManuscript1"));
    QStringList order;
    // Seven presses visit the six manuscript buttons and Info and leave the focus on the link.
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"btnManuscript1", "btnInfo", "btnManuscript2", "btnManuscript3",
                                 "btnManuscript4", "btnManuscript5", "btnManuscript6"}));
    // The link comes after the buttons, so their declared order stays; Enter follows it.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(label()));
    // No settings file means no EmailOrURL value, so Enter on the link hands over a bare
    // "mailto:", as in the "no file" row of linkTarget_data.
    QTest::keyClick(label(), Qt::Key_Return);
    QCOMPARE(m_opened, QStringList{QStringLiteral("mailto:")});
    QTest::keyClick(label(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button("btnManuscript1"));
}

// With no manuscript assigned, the Info button, next in tab order, takes the focus first.
void TestLauncher::firstFocusWithoutManuscripts()
{
    // A caption without any ManuscriptN key gives a count of 0, so every manuscript button is
    // hidden.
    writeSettingsFile(settings("Button1=One\n"));
    TfFolionixMain *w = showLauncher();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(visibleButtons(), QList<int>{});
    QCOMPARE(QApplication::focusWidget(), button("btnInfo"));
}

void TestLauncher::hiddenShortcutsNeverShow()
{
    // The window carries exactly two actions, in this order, and their shortcuts work without any
    // visible menu.
    TfFolionixMain *w = showLauncher();
    QStringList shortcuts;
    for (const QAction *action : w->actions())
        shortcuts << action->objectName() + '=' + action->shortcut().toString();
    QCOMPARE(shortcuts, QStringList({"mniOpenSettings=Ctrl+Alt+W", "pumniHelp=F1"}));

    for (QWidget *target :
         {static_cast<QWidget *>(w), static_cast<QWidget *>(button("btnManuscript2")),
          static_cast<QWidget *>(label())}) {
        // A context-menu request at (5, 5) on the window, on a button and on the link must not pop
        // up any menu.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }
    // The menu named "pum" exists as a child but stays hidden.
    QVERIFY(!w->findChild<QMenu *>("pum")->isVisible());
    // No button shows the actions' captions either.
    for (const QWidget *child : w->findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<const QAbstractButton *>(child))
            QVERIFY(b->text() != "openSettings" && b->text() != "help");
    }
}

// The window's width is fixed at 386, and its height may range from the one-button layout (114) to
// the six-button layout (343).
void TestLauncher::sizeLimits()
{
    TfFolionixMain *w = showLauncher();
    // Limits hold for the outer size, whatever frame the platform reports.
    const QSize frame = test::outerGeometry(w).size() - w->size();
    QCOMPARE(w->minimumSize() + frame, QSize(386, 114));
    QCOMPARE(w->maximumSize() + frame, QSize(386, 343));
    // Sizes outside the limits are clamped: 200 by 50 becomes 386 by 114, and 600 by 900 becomes
    // 386 by 343.
    w->resize(200, 50);
    QCOMPARE(test::outerGeometry(w).size(), QSize(386, 114));
    w->resize(600, 900);
    QCOMPARE(test::outerGeometry(w).size(), QSize(386, 343));
}

// Each row gives SetButtons' count, the outer height and the tops of the link and Info that
// result, the buttons shown, and the one message box expected, if any.
void TestLauncher::layoutTable_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("labelTop");
    QTest::addColumn<int>("infoTop");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QString>("message");

    // Rows other than 1..6 keep the previous geometry, here the three-button layout.
    QTest::newRow("0") << 0 << 210 << 144 << 137 << QList<int>{}
                       << "No manuscript names have been assigned.";
    // From one to five buttons each adds 48 to the height (114, 162, 210, 258, 306), and the sixth
    // adds only 37. Info always sits 7 above the link, for example 144 - 7 = 137.
    QTest::newRow("1") << 1 << 114 << 56 << 49 << QList<int>{1} << "";
    QTest::newRow("2") << 2 << 162 << 100 << 93 << QList<int>{1, 2} << "";
    QTest::newRow("3") << 3 << 210 << 144 << 137 << QList<int>{1, 2, 3} << "";
    QTest::newRow("4") << 4 << 258 << 192 << 185 << QList<int>{1, 2, 3, 4} << "";
    QTest::newRow("5") << 5 << 306 << 240 << 233 << QList<int>{1, 2, 3, 4, 5} << "";
    QTest::newRow("6") << 6 << 343 << 277 << 270 << QList<int>{1, 2, 3, 4, 5, 6} << "";
    // 7 shows all six buttons but keeps the geometry, while -1 and 0 hide every button; the three
    // out-of-range counts each raise a message.
    QTest::newRow("7") << 7 << 210 << 144 << 137 << QList<int>{1, 2, 3, 4, 5, 6}
                       << "Number of buttons in SetButtons() case statement (7) out of range.";
    QTest::newRow("-1") << -1 << 210 << 144 << 137 << QList<int>{}
                        << "Number of buttons in SetButtons() case statement (-1) out of range.";
}

void TestLauncher::layoutTable()
{
    QFETCH(int, count);
    QFETCH(int, height);
    QFETCH(int, labelTop);
    QFETCH(int, infoTop);
    QFETCH(QList<int>, shown);
    QFETCH(QString, message);

    // Manuscript3 opens the launcher with three buttons (height 210). The Button keys show that
    // SetButtons keeps the captions already applied; Button3 is absent.
    writeSettingsFile(settings("Manuscript3=c.pdf\nButton1=One\nButton2=Two\nButton6=Six\n"));
    TfFolionixMain *w = showLauncher();
    QCOMPARE(w->outerHeight(), 210);
    // Drops any box raised while opening, so only SetButtons' own messages are compared.
    m_boxes->boxes.clear();

    w->SetButtons(count);
    QCOMPARE(w->outerHeight(), height);
    QCOMPARE(label()->y(), labelTop);
    QCOMPARE(button("btnInfo")->y(), infoTop);
    QCOMPARE(visibleButtons(), shown);
    QCOMPARE(m_boxes->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    // Button 6 is shown only in rows 6 and 7, and keeps its caption from the file.
    if (shown.contains(6))
        QCOMPARE(w->manuscriptButton(6)->text(), QStringLiteral("Six"));
    if (shown.contains(1))
        QCOMPARE(w->manuscriptButton(1)->text(), QStringLiteral("One"));
}

// The count is the highest N whose ManuscriptN is not blank, not the number of such keys. With no
// file it is 6, and with no section it is 0.
void TestLauncher::manuscriptCount_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<int>("count");
    QTest::newRow("no file") << false << QByteArray() << 6;
    QTest::newRow("no section") << true << QByteArray("[Other]\nManuscript2=x\n") << 0;
    QTest::newRow("all absent") << true << settings("") << 0;
    // Empty values, spaces, tabs and a quoted run of blanks all count as blank.
    QTest::newRow("empty and blank")
        << true << settings("Manuscript1=\nManuscript2=   \nManuscript3=\t\nManuscript4=\" \t \"\n")
        << 0;
    // Every character from code 1 to 31 counts as blank, like a space.
    QTest::newRow("codes 1 to 31 are blank") << true << settings("Manuscript5=\x01\x1f\x0b\n") << 0;
    // A no-break space is not blank, so Manuscript5 alone gives a count of 5.
    QTest::newRow("a no-break space is not blank")
        << true << settings("Manuscript5=\xc2\xa0\n") << 5;
    QTest::newRow("only Manuscript4") << true << settings("Manuscript4=d.pdf\n") << 4;
    // Only Manuscript1 and Manuscript6 are set, yet the count is 6: gaps below the highest do not
    // lower it.
    QTest::newRow("gap below highest") << true << settings("Manuscript1=a\nManuscript6=f\n") << 6;
}

void TestLauncher::manuscriptCount()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, lines);
    QFETCH(int, count);
    if (fileExists)
        writeSettingsFile(lines);
    // Reads the settings file directly, without building any window.
    QCOMPARE(GetManuscriptCount(), count);
}

// Selectors from 1 to 6 are valid. 0 and 7 each return an empty string and raise one "Bogus
// selector" box titled Information, two in all.
void TestLauncher::captionSelectorOutOfRange()
{
    writeSettingsFile(settings("Button1=One\n"));
    QCOMPARE(GetManuscriptCaption(1), QStringLiteral("One"));
    QCOMPARE(GetManuscriptCaption(0), QString());
    QCOMPARE(GetManuscriptCaption(7), QString());
    QCOMPARE(m_boxes->texts(),
             QStringList(2, "Bogus selector in GetManuscriptCaption() case statement"));
    QCOMPARE(m_boxes->boxes.first().title, QStringLiteral("Information"));
}

// Colours use the 0x00BBGGRR layout that asTColor in linkFocusFrameReads builds, with red in the
// low byte, so 0x000000FF is pure red.
void TestLauncher::brightness_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<int>("brightness");
    QTest::addColumn<quint32>("contrast");
    // Each channel weighs differently: full red gives 76, full green 150 and full blue 27, while a
    // grey gives its own level.
    QTest::newRow("white") << 0x00FFFFFFu << 255 << clBlack;
    QTest::newRow("black") << 0x00000000u << 0 << clWhite;
    // Black or white by which reads better (contrast 5.25 against 4.0 on red), not brightness.
    QTest::newRow("red") << 0x000000FFu << 76 << clBlack;
    QTest::newRow("green") << 0x0000FF00u << 150 << clBlack;
    QTest::newRow("blue") << 0x00FF0000u << 27 << clWhite;
    QTest::newRow("clGray, 128") << 0x00808080u << 128 << clBlack;
    // The choice between black and white switches between grey 117, which gets white, and grey
    // 118, which gets black.
    QTest::newRow("grey 118") << 0x00767676u << 118 << clBlack;
    QTest::newRow("grey 117") << 0x00757575u << 117 << clWhite;
    // The web notation #0FA2FF is stored with its bytes reversed, as 0x00FFA20F.
    QTest::newRow("sky blue #0FA2FF") << 0x00FFA20Fu << 127 << clBlack;
    // clCream, 0x00F0FBFF, is the launcher's declared window colour.
    QTest::newRow("clCream") << 0x00F0FBFFu << 251 << clBlack;
    // Brightness ignores a non-zero top byte.
    QTest::newRow("top byte ignored") << 0x12FFFFFFu << 255 << clBlack;
}

void TestLauncher::brightness()
{
    QFETCH(quint32, color);
    QFETCH(int, brightness);
    QFETCH(quint32, contrast);
    QCOMPARE(GetColorBrightness(color), brightness);
    // The contrasting colour is compared only for values whose top byte is zero.
    if ((color >> 24) == 0)
        QCOMPARE(GetContrastingColor(color), contrast);
}

// Desktop colours are weighed as the reader sees them, not by their raw index bytes.
void TestLauncher::contrastOnDesktopColours()
{
    // Off Windows, the desktop colour constants take their values from the application palette, so
    // setting the palette chooses them.
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("Windows paints the system's own colours (tst_platform_windows)");
    const QPalette saved = QGuiApplication::palette();
    QPalette fixed = saved;
    fixed.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    fixed.setColor(QPalette::Base, QColor(0x10, 0x10, 0x30));
    QGuiApplication::setPalette(fixed);
    // Brightness is taken from clBtnFace's raw value, which is small, while the contrast choice
    // resolves it to the light button colour F0F0F0 and picks black.
    QVERIFY(GetColorBrightness(clBtnFace) <= 9);
    QCOMPARE(GetContrastingColor(clBtnFace), clBlack);
    // clWindow resolves to the dark Base colour set above, so it gets white.
    QCOMPARE(GetContrastingColor(clWindow), clWhite);

    // As FormColor, clBtnFace paints the window in the resolved light grey, and the link text
    // turns black.
    writeSettingsFile(settings("Manuscript1=a\nFormColor=clBtnFace\n"));
    TfFolionixMain *w = showLauncher();
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    QGuiApplication::setPalette(saved);
}

// The sample file sets three manuscripts (height 210), colours, and a bold 10-point face for the
// window and its buttons.
void TestLauncher::exampleFileApplied()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    TfFolionixMain *w = showLauncher();
    QCOMPARE(w->windowTitle(), QStringLiteral("Tales from the Lighthouse"));
    QCOMPARE(label()->text(), QStringLiteral("Write to the author"));
    QCOMPARE(visibleButtons(), QList<int>({1, 2, 3}));
    QCOMPARE(w->manuscriptButton(1)->text(), QStringLiteral("The Keeper's Daughter"));
    QCOMPARE(w->manuscriptButton(3)->text(), QStringLiteral("Last Light"));
    QCOMPARE(w->outerHeight(), 210);
    QCOMPARE(label()->y(), 144);
    QCOMPARE(button("btnInfo")->y(), 137);
    // formColor() returns the stored value 0x00E6F5FF, which the palette shows as (255, 245, 230).
    QCOMPARE(w->formColor(), 0x00E6F5FFu);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 245, 230));
    QCOMPARE(w->palette().color(QPalette::ButtonText), QColor(128, 0, 0));
    QCOMPARE(w->font().family(), QStringLiteral("Bookman Old Style"));
    QCOMPARE(w->font().pointSize(), 10);
    QVERIFY(w->font().bold() && !w->font().italic() && !w->font().underline() &&
            !w->font().strikeOut());
    QCOMPARE(w->manuscriptButton(2)->font(), w->font());
    // The link keeps its declared face and black text whatever form font is set.
    QCOMPARE(label()->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(m_boxes->boxes.isEmpty());
}

// Manuscript2 makes two buttons show. Button 2 has no Button2 key, so its caption is empty rather
// than the placeholder.
void TestLauncher::absentButtonKeyGivesEmptyCaption()
{
    writeSettingsFile(settings("Manuscript2=b.pdf\nButton1=One\n"));
    TfFolionixMain *w = showLauncher();
    QCOMPARE(w->manuscriptButton(1)->text(), QStringLiteral("One"));
    QCOMPARE(w->manuscriptButton(2)->text(), QString());
    // Hidden buttons keep their declared captions.
    QCOMPARE(w->manuscriptButton(3)->text(), QStringLiteral("Replace3"));
}

// Each row puts one colour value that does not parse as an integer, with the message it raises and
// the window colour that results.
void TestLauncher::badColourStopsApplying_data()
{
    QTest::addColumn<QByteArray>("colours");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QColor>("window");
    // An empty FormColor stops the apply before the window colour changes, so the window keeps
    // cream.
    QTest::newRow("empty FormColor") << QByteArray("FormColor=\nFontColor=clRed\n")
                                     << "'' is not a valid integer value." << QColor(255, 251, 240);
    // A good clNavy FormColor is applied, giving (0, 0, 128); the bad FontColor after it stops the
    // rest.
    QTest::newRow("bad FontColor after good FormColor")
        << QByteArray("FormColor=clNavy\nFontColor=red\n") << "'red' is not a valid integer value."
        << QColor(0, 0, 128);
}

void TestLauncher::badColourStopsApplying()
{
    QFETCH(QByteArray, colours);
    QFETCH(QString, message);
    QFETCH(QColor, window);
    // The font keys come before the colours in the file yet are not applied, so what stops is the
    // launcher's own order of reading keys, not the line order of the file.
    writeSettingsFile(
        settings("FormCaption=Mine\nLabelCaption=Write\nButton1=One\nManuscript1=a.pdf\n"
                 "FontName=Courier\nFontBold=1\n" +
                 colours));
    TfFolionixMain *w = showLauncher();

    QCOMPARE(m_boxes->texts(), QStringList{message});
    QCOMPARE(m_boxes->boxes.first().icon, QMessageBox::Critical);
    // The critical box is titled with the application name, here that of the test executable.
    QCOMPARE(m_boxes->boxes.first().title, QStringLiteral("tst_launcher"));
    // Applied before the bad key:
    QCOMPARE(w->windowTitle(), QStringLiteral("Mine"));
    QCOMPARE(label()->text(), QStringLiteral("Write"));
    QCOMPARE(w->manuscriptButton(1)->text(), QStringLiteral("One"));
    QCOMPARE(w->palette().color(QPalette::Window), window);
    // Not applied from the bad key on: font, buttons, height, label colour.
    QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(!w->font().bold());
    // Button text stays at platform::systemColor(8), the value it has before any FontColor is
    // applied.
    QCOMPARE(w->palette().color(QPalette::ButtonText), platform::systemColor(8));
    // SetButtons is never reached, so the declared six-button layout stays although only
    // Manuscript1 is set.
    QCOMPARE(visibleButtons(), QList<int>({1, 2, 3, 4, 5, 6}));
    QCOMPARE(w->outerHeight(), 343);
    QCOMPARE(label()->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The window still opens, centred.
    QVERIFY(w->isVisible());
    const QRect screen = w->screen()->geometry();
    QCOMPARE(test::outerGeometry(w).topLeft(),
             QPoint((screen.width() - 386) / 2, (screen.height() - 343) / 2));
}

// Style flags only accumulate: on a later apply, 0 clears neither bold nor strike-out, while a 1
// for italics adds italics.
void TestLauncher::fontStylesAccumulate()
{
    writeSettingsFile(settings("Manuscript1=a\nFontBold=1\nFontStrikeout=1\n"));
    TfFolionixMain *w = showLauncher();
    QVERIFY(w->font().bold() && w->font().strikeOut() && !w->font().italic());
    writeSettingsFile(settings("Manuscript1=a\nFontBold=0\nFontStrikeout=0\nFontItalics=1\n"));
    // SetUserProperties reads the file again and applies it to a window that is already open.
    w->SetUserProperties();
    QVERIFY(w->font().bold() && w->font().strikeOut() && w->font().italic());
}

// Sizes of 0 or less, or that are not plain numbers, keep 8 points; very large sizes are bounded
// at 144. An empty face keeps the declared one, and a 36-character face keeps its first 31.
void TestLauncher::fontEdgeValues_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("size 0 keeps size") << QByteArray("FontSize=0\n") << "MS Sans Serif" << 8;
    QTest::newRow("negative size keeps size")
        << QByteArray("FontSize=-12\n") << "MS Sans Serif" << 8;
    QTest::newRow("huge size is bounded")
        << QByteArray("FontSize=2147483647\n") << "MS Sans Serif" << 144;
    QTest::newRow("text size keeps size") << QByteArray("FontSize=12pt\n") << "MS Sans Serif" << 8;
    QTest::newRow("empty face keeps face")
        << QByteArray("FontName=\nFontSize=12\n") << "MS Sans Serif" << 12;
    QTest::newRow("face cut to 31") << QByteArray("FontName=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n")
                                    << "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234" << 8;
}

void TestLauncher::fontEdgeValues()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    // Any warning whose text matches the pattern fails the test, including warnings raised while
    // grabbing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QFont|QPainter|QTextLayout|[Ff]ont")));
    writeSettingsFile(settings("Manuscript1=a\n" + lines));
    TfFolionixMain *w = showLauncher();
    QCOMPARE(w->font().family(), family);
    QCOMPARE(w->font().pointSize(), pointSize);
    w->grab(); // painting at that size must not warn
}

// Manuscript6 opens the launcher at 343; after the file changes to Manuscript2 and is read again,
// the height becomes 162 while the top-left point stays put.
void TestLauncher::laterApplyKeepsTopLeft()
{
    writeSettingsFile(settings("Manuscript6=f\n"));
    TfFolionixMain *w = showLauncher();
    w->move(40, 30);
    // Compares with pos() as read after the move, not with (40, 30), since the window system may
    // place the window slightly differently.
    const QPoint topLeft = w->pos();
    writeSettingsFile(settings("Manuscript2=b\n"));
    w->SetUserProperties();
    QCOMPARE(w->outerHeight(), 162);
    QCOMPARE(w->pos(), topLeft);
}

// fittedCaption keeps access-key ampersands, turns each line break, "\r\n" included, into one
// space, and cuts text too wide for the given width.
void TestLauncher::longCaptionsEndInEllipsis_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fits") << "Fog Bell"
                          << "Fog Bell";
    QTest::newRow("access keys kept") << "Tom && &Jerry"
                                      << "Tom && &Jerry";
    QTest::newRow("line breaks become blanks") << "Fog\r\nBell\nTwo"
                                               << "Fog Bell Two";
    QTest::newRow("too long") << QString(200, u'W') << "";
}

void TestLauncher::longCaptionsEndInEllipsis()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    // At 8 points, 200 capital Ws are far wider than 200 pixels, so the result must be Ws ending
    // in an ellipsis (U+2026) and still fit.
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 8));
    const QString fitted = fittedCaption(caption, metrics, 200);
    if (shown.isEmpty()) {
        QVERIFY(fitted.startsWith(QStringLiteral("WWW")));
        QVERIFY(fitted.endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(fitted) <= 200);
    } else {
        QCOMPARE(fitted, shown);
    }
}

void TestLauncher::awkwardCaptionsRender()
{
    const QByteArray longText(20000, 'W');
    // Quoted values in the file take backslash escapes, so \n and \r\n become real line breaks.
    // Both long texts run to 20000 characters.
    writeSettingsFile(settings(
        "FormCaption=\"Line\\nbreak [*] & more\"\nLabelCaption=\"Two\\nlines && " + longText +
        "\"\nButton1=\"&Tom && Jerry\\r\\nsecond line " + longText + "\"\nManuscript1=a\n"));
    TfFolionixMain *w = showLauncher();
    // "[*]" is Qt's placeholder for the modified mark; removing it leaves two spaces between
    // "break" and "&".
    QCOMPARE(w->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Line\nbreak  & more"));
    // The button keeps the line break in its text; only the start is checked because the long tail
    // is cut.
    QVERIFY(
        w->manuscriptButton(1)->text().startsWith(QStringLiteral("&Tom && Jerry\r\nsecond line")));
    // "." matches any text at all, so every warning raised while painting fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    w->grab(); // painting such captions must neither warn nor crash
}

// Window colours given by name and as $-prefixed hex in the same 0x00BBGGRR layout; the last is
// grey 118, right at the switch point between black and white.
void TestLauncher::linkFocusFrameReads_data()
{
    QTest::addColumn<QString>("formColor");
    QTest::newRow("navy") << QStringLiteral("clNavy");
    QTest::newRow("white") << QStringLiteral("clWhite");
    QTest::newRow("sky blue") << QStringLiteral("$00FFA20F");
    QTest::newRow("mid grey") << QStringLiteral("$00767676");
}

// The link's focus frame is drawn where Tab puts the focus, and reads on the window's colour as
// well as text must (4.5:1), whatever colour the author chose.
void TestLauncher::linkFocusFrameReads()
{
    QFETCH(QString, formColor);
    writeSettingsFile(
        settings("Manuscript1=a\nLabelCaption=Write\nFormColor=" + formColor.toUtf8() + "\n"));
    TfFolionixMain *w = showLauncher();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Grabbed once without focus and once with Tab focus. Each pixel that differs belongs to the
    // focus frame and is measured against the window colour sampled at (0, 0).
    const QImage plain = label()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    label()->setFocus(Qt::TabFocusReason);
    QVERIFY(label()->hasFocus());
    const QImage focused = label()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb window = plain.pixel(0, 0);
    const auto asTColor = [](QRgb rgb) {
        return TColor(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
    };
    int framePixels = 0;
    // 21 is the largest contrast ratio possible, black against white, so any frame pixel lowers
    // it.
    double weakest = 21;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (focused.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++framePixels;
            weakest =
                std::min(weakest, ContrastRatio(asTColor(focused.pixel(x, y)), asTColor(window)));
        }
    }
    // At least as many changed pixels as the font's line height, so a frame of a few dots does not
    // pass.
    QVERIFY2(framePixels >= label()->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 pixels change with the focus").arg(framePixels)));
    QVERIFY2(weakest >= ReadableContrast,
             qPrintable(QStringLiteral("a frame pixel stands %1:1 from the window").arg(weakest)));
}

// What the reader sees: "&&" painted as one "&", the same pixels as the text drawn plainly.
void TestLauncher::linkDrawsDoubleAmpersandAsOne()
{
    // The expected image paints "Tom & Jerry" with the label's font, pen, contents rectangle and
    // alignment on the window colour, so the two grabs must match pixel for pixel.
    writeSettingsFile(settings("LabelCaption=Tom && Jerry\nManuscript1=a\nFormColor=clWhite\n"));
    showLauncher();
    const QImage painted = label()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(painted.size(), QImage::Format_RGB32);
    // Copying the device pixel ratio keeps the two images comparable on high-density screens.
    expected.setDevicePixelRatio(painted.devicePixelRatio());
    expected.fill(painted.pixel(0, 0));
    QPainter painter(&expected);
    painter.setFont(label()->font());
    painter.setPen(label()->palette().color(QPalette::WindowText));
    painter.drawText(label()->contentsRect(), int(label()->alignment()) | Qt::TextSingleLine,
                     QStringLiteral("Tom & Jerry"));
    painter.end();
    QCOMPARE(painted, expected);
}

// Accessible names drop access-key markers: "Tom && &Jerry" is heard as "Tom & Jerry", and "&Write
// to me" as "Write to me".
void TestLauncher::screenReadersHearCaptionsAndPurpose()
{
    writeSettingsFile(
        settings("Button1=Tom && &Jerry\nManuscript1=a\nLabelCaption=&Write to me\n"));
    TfFolionixMain *w = showLauncher();
    QAccessibleInterface *first = QAccessible::queryAccessibleInterface(w->manuscriptButton(1));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Tom & Jerry"));
    QVERIFY(first->text(QAccessible::Description).contains(QStringLiteral("manuscript 1")));
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label());
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("Write to me"));
    QVERIFY(!link->text(QAccessible::Description).isEmpty());
    // A link a screen reader can press, in a window that says how the settings open.
    QCOMPARE(link->role(), QAccessible::Link);
    QVERIFY(
        link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press action opens a bare "mailto:", since the file has no EmailOrURL key.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_opened, QStringList{QStringLiteral("mailto:")});
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Window);
    // The window's description names the shortcut that opens the settings.
    QVERIFY(window->text(QAccessible::Description).contains(QStringLiteral("Ctrl+Alt+W")));
    QVERIFY(!QAccessible::queryAccessibleInterface(button("btnInfo"))
                 ->text(QAccessible::Description)
                 .isEmpty());
    // plainCaption turns "&&" into "&" and drops a single "&" before a letter; a trailing "&" with
    // nothing after it is kept.
    QCOMPARE(plainCaption(QStringLiteral("a && b &c &")), QStringLiteral("a & b c &"));
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Replace this"));
}

// captionsCutBy returns the cut captions as read, without access markers. Info is listed when the
// font is too tall for the buttons, and an empty caption is never listed.
void TestLauncher::captionsCutByAFont_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("cut");
    QTest::newRow("8 pt: whole") << 8 << "Fog &Bell" << QStringList();
    QTest::newRow("12 pt: whole") << 12 << "Fog &Bell" << QStringList();
    QTest::newRow("16 pt: too tall for the buttons")
        << 16 << "Fog &Bell" << QStringList{"Fog Bell", "Info"};
    // Sixty Ws overflow a button even at 8 points, while a short caption fits.
    QTest::newRow("8 pt, a caption too long")
        << 8 << QString(60, u'W') << QStringList{QString(60, u'W')};
}

// What the editor tells the author under the font's sample: which captions the launcher's
// buttons, as they are laid out, would cut in that font.
void TestLauncher::captionsCutByAFont()
{
    QFETCH(int, points);
    QFETCH(QString, caption);
    QFETCH(QStringList, cut);
    // Windows' own button frame leaves a 12 pt line less room than Fusion's, and the font taken
    // for DejaVu Sans there is the system's.
    if (points == 12 && QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("whether 12 pt fits depends on the Windows style and fonts; 16 pt is checked");
    TfFolionixMain *w = showLauncher();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(points);
    // The second caption is empty, so it must never appear in the result.
    QCOMPARE(w->captionsCutBy(font, {caption, QString()}), cut);
}

// An empty caption is an empty title, and a screen reader hears no name at all.
void TestLauncher::emptyCaptionSaysNothing()
{
    // An empty FormCaption gives an empty accessible name, with no fallback to the placeholder
    // title.
    writeSettingsFile(settings("FormCaption=\nManuscript1=a\n"));
    TfFolionixMain *w = showLauncher();
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), QString());
}

// One row per button, from 1 to 6.
void TestLauncher::manuscriptButtonsOpenTheirOwnKey_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QStringLiteral("button %1").arg(n))) << n;
}

void TestLauncher::manuscriptButtonsOpenTheirOwnKey()
{
    QFETCH(int, number);
    // Captions run in reverse ("Doc 6" on button 1), so a button that opened the file matching its
    // caption would open the wrong one; each must open its own ManuscriptN.
    QByteArray lines;
    for (int n = 1; n <= 6; ++n)
        lines += QStringLiteral("Button%1=Doc %2\nManuscript%1=%3\n")
                     .arg(n)
                     .arg(7 - n)
                     .arg(book(QStringLiteral("doc%1.pdf").arg(n)))
                     .toUtf8();
    writeSettingsFile(settings(lines));
    TfFolionixMain *w = showLauncher();
    QTest::mouseClick(w->manuscriptButton(number), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{book(QStringLiteral("doc%1.pdf").arg(number))});
}

// Without a settings file, button 1 is shown but has no Manuscript1 value, so a click hands over
// nothing.
void TestLauncher::manuscriptClickWithoutFileOrName()
{
    TfFolionixMain *w = showLauncher();
    QTest::mouseClick(w->manuscriptButton(1), Qt::LeftButton);
    QVERIFY(m_opened.isEmpty());
    // A button shown below a higher manuscript but without a name of its own hands nothing over.
    writeSettingsFile(settings("Manuscript2=\nManuscript3=c.pdf\n"));
    w->SetUserProperties();
    QTest::mouseClick(w->manuscriptButton(2), Qt::LeftButton);
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_boxes->boxes.isEmpty());
}

// Names that a command line would split or read as options, and non-ASCII names; the web address
// needs no file.
void TestLauncher::manuscriptNamesReachDesktopIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("spaces") << "The Keeper's Daughter.pdf";
    QTest::newRow("leading dash") << "-rf --help.pdf";
    QTest::newRow("quotes and shell syntax") << "\"a\"; $(reboot) `id` |x.pdf";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Ærø – 日本語.pdf");
    QTest::newRow("a colon: a file first") << "Chapter1:Draft.pdf";
    QTest::newRow("web address") << "https://example.org/books/tale.pdf";
}

// Names go to the desktop whole, never through a command line: files by their full path.
void TestLauncher::manuscriptNamesReachDesktopIntact()
{
    QFETCH(QString, name);
    const bool address = name.startsWith(QLatin1String("https:"));
    // The file is created in m_books so it is found, and the row is skipped where the file system
    // refuses the name.
    if (!address && !test::touch(book(name)))
        QSKIP("this system allows no such file name");
    // WriteText stores the value as the settings file needs it, so the name reaches the launcher
    // unchanged.
    TSettingsFile(SettingsFilePath())
        .WriteText(SettingsSection, QStringLiteral("Manuscript1"), address ? name : book(name));
    TfFolionixMain *w = showLauncher();
    QTest::mouseClick(w->manuscriptButton(1), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{address ? name : book(name)});
    QVERIFY(m_boxes->boxes.isEmpty());
}

// A document that is not there is not handed over: the reader learns which name, where it was
// looked for, and what to do.
void TestLauncher::missingManuscriptIsReported()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString previous = QDir::currentPath();
    // With the current directory set to m_books, the relative name is looked for there first, then
    // beside the program.
    QDir::setCurrent(m_books.path());
    writeSettingsFile(settings("Manuscript1=Lost Chapter.pdf\n"));
    TfFolionixMain *w = showLauncher();
    QTest::mouseClick(w->manuscriptButton(1), Qt::LeftButton);
    // Restored before the checks, since a failing QCOMPARE returns at once.
    QDir::setCurrent(previous);
    QVERIFY(m_opened.isEmpty());
    // The message names the file in curly quotes and lists both places searched, in the platform's
    // own separators.
    QCOMPARE(
        m_boxes->texts(),
        QStringList{
            QStringLiteral(
                "\u201cLost Chapter.pdf\u201d cannot be opened: there is no such file.\n\n"
                "It was looked for here:\n%1\n%2\n\n"
                "The documents belong in the folder of this program. Ask the author "
                "for the complete folder.")
                .arg(QDir::toNativeSeparators(book(QStringLiteral("Lost Chapter.pdf"))),
                     QDir::toNativeSeparators(programDir + QStringLiteral("/Lost Chapter.pdf")))});
}

void TestLauncher::manuscriptReadAtClickTime()
{
    // A name that lies only beside the program is found there, whatever the current directory.
    const QString programDir = QCoreApplication::applicationDirPath();
    // Creates an empty file beside the program; the temporary QFile closes it when it is
    // destroyed.
    QFile(programDir + QStringLiteral("/tst_launcher_first.pdf")).open(QIODevice::WriteOnly);
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    writeSettingsFile(settings("Manuscript1=tst_launcher_first.pdf\n"));
    TfFolionixMain *w = showLauncher();
    QTest::mouseClick(w->manuscriptButton(1), Qt::LeftButton);
    // The file changes without SetUserProperties, and the second click opens the new path, so each
    // click reads the file afresh.
    writeSettingsFile(settings("Manuscript1=" + book(QStringLiteral("doc2.pdf")).toUtf8() + "\n"));
    QTest::mouseClick(w->manuscriptButton(1), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList({programDir + "/tst_launcher_first.pdf",
                                    book(QStringLiteral("doc2.pdf"))}));

    QDir::setCurrent(previous);
    QFile::remove(programDir + QStringLiteral("/tst_launcher_first.pdf"));
}

// Only http, https and mailto at the very start, in any letter case, are handed over as given.
// Anything else, a leading blank included, gets "mailto:" in front, and an empty value or no file
// gives a bare "mailto:".
void TestLauncher::linkTarget_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("target");
    QTest::newRow("plain address") << true << "author@example.org"
                                   << "mailto:author@example.org";
    QTest::newRow("spaces kept") << true << "Ann Author <ann@example.org>"
                                 << "mailto:Ann Author <ann@example.org>";
    QTest::newRow("https") << true << "https://example.org/books"
                           << "https://example.org/books";
    QTest::newRow("http") << true << "http://example.org"
                          << "http://example.org";
    QTest::newRow("mailto") << true << "mailto:ann@example.org?subject=Tales"
                            << "mailto:ann@example.org?subject=Tales";
    QTest::newRow("scheme in capitals") << true << "HTTPS://example.org"
                                        << "HTTPS://example.org";
    QTest::newRow("file: is no link") << true << "file:///etc/passwd"
                                      << "mailto:file:///etc/passwd";
    QTest::newRow("smb: is no link") << true << "smb://server/share"
                                     << "mailto:smb://server/share";
    QTest::newRow("javascript: is no link") << true << "javascript:alert(1)"
                                            << "mailto:javascript:alert(1)";
    QTest::newRow("data: is no link") << true << "data:text/html,x"
                                      << "mailto:data:text/html,x";
    // Only the scheme at the very start counts.
    QTest::newRow("a web scheme later on is no link") << true << "javascript:alert('http:')"
                                                      << "mailto:javascript:alert('http:')";
    QTest::newRow("a web scheme after a blank is no link") << true << " https://example.org"
                                                           << "mailto: https://example.org";
    QTest::newRow("empty") << true << ""
                           << "mailto:";
    QTest::newRow("no file") << false << ""
                             << "mailto:";
}

void TestLauncher::linkTarget()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, address);
    QFETCH(QString, target);
    if (fileExists)
        TSettingsFile(SettingsFilePath())
            .WriteText(SettingsSection, QStringLiteral("EmailOrURL"), address);
    showLauncher();
    // (140, 6) lies inside the link's declared 281 by 13 rectangle.
    QTest::mouseClick(label(), Qt::LeftButton, {}, QPoint(140, 6));
    QCOMPARE(m_opened, QStringList{target});
}

void TestLauncher::infoShowsAuthorText_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << true << "Three short novels."
                           << "Three short novels.";
    // "&&" shows as one "&", while a single "&" stays.
    QTest::newRow("ampersands") << true << "Tom && Jerry & friends"
                                << "Tom & Jerry & friends";
    // Markup and CRLF line breaks are shown as stored.
    QTest::newRow("lines and markup") << true << "<b>One</b>\r\nTwo"
                                      << "<b>One</b>\r\nTwo";
    QTest::newRow("no file") << false << ""
                             << "";
    // Taller than the screen: shown whole, scrolling, rather than cut.
    QStringList paragraphs;
    for (int number = 1; number <= 40; ++number)
        paragraphs << QStringLiteral("Paragraph %1. The keeper climbed the stairs at dusk and lit "
                                     "the lamp; the fog came in from the sea and the bell rang on "
                                     "the rocks until the morning came.")
                          .arg(number);
    const QString forty = paragraphs.join(QStringLiteral("\r\n\r\n"));
    QTest::newRow("40 paragraphs") << true << forty << forty;
}

void TestLauncher::infoShowsAuthorText()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    if (fileExists)
        TSettingsFile(SettingsFilePath())
            .WriteText(SettingsSection, QStringLiteral("InfoButtonText"), stored);
    showLauncher();
    // Drops any box raised while opening, so only the Info box is compared.
    m_boxes->boxes.clear();
    QTest::mouseClick(button("btnInfo"), Qt::LeftButton);
    QCOMPARE(m_boxes->texts(), QStringList{shown});
    QCOMPARE(m_boxes->boxes.first().title, QStringLiteral("Information"));
    QCOMPARE(m_boxes->boxes.first().icon, QMessageBox::Information);
    // The OK button is both the default and the Escape button.
    QVERIFY(m_boxes->boxes.first().okIsDefaultAndEscape);
}

// F1 must open the help document from the first button, from Info, and from the last button.
void TestLauncher::f1OpensHelpWhateverHasFocus_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("first button") << "btnManuscript1";
    QTest::newRow("Info") << "btnInfo";
    QTest::newRow("last button") << "btnManuscript6";
}

void TestLauncher::f1OpensHelpWhateverHasFocus()
{
    QFETCH(QString, focus);
    TfFolionixMain *w = showLauncher();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    button(qPrintable(focus))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(m_opened, QStringList{helpDocument()});
}

// A 16 MiB caption: the title bar, the button and the link show its start.
void TestLauncher::hugeValuesShownShort()
{
    // 16 << 20 is 16,777,216 characters, plus "end". The title, the first button and the link must
    // each show only the first 1000, followed by an ellipsis.
    const QString huge = QString(16 << 20, u'T') + QStringLiteral("end");
    TSettingsFile(SettingsFilePath())
        .WriteTexts(SettingsSection, {{"FormCaption", huge},
                                      {"Button1", huge},
                                      {"LabelCaption", huge},
                                      {"Manuscript1", "a"}});
    // A local launcher, destroyed at the end of the function rather than in cleanup.
    TfFolionixMain launcher;
    launcher.show();
    const QString shown = QString(1000, u'T') + QChar(0x2026);
    QCOMPARE(launcher.windowTitle(), shown);
    QCOMPARE(launcher.manuscriptButton(1)->text(), shown);
    QCOMPARE(launcher.findChild<QLabel *>(QStringLiteral("lblemailAuthor"))->text(), shown);
}

void TestLauncher::hostileFilesOpenLauncher_data()
{
    // Rows come from a shared helper and give the file's bytes and the title expected.
    test::addHostileFileRows();
}

// Whatever the file holds, the launcher starts on it.
void TestLauncher::hostileFilesOpenLauncher()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    writeSettingsFile(bytes);
    QElapsedTimer clock;
    clock.start();
    TfFolionixMain launcher;
    launcher.show();
    // Measures both construction and show.
    const qint64 launcherMs = clock.elapsed();
    qInfo("launcher %lld ms", launcherMs);
    // Generous for sanitizer builds on a loaded machine; a file that hangs the window fails.
    QVERIFY2(launcherMs < 10000, qPrintable(QStringLiteral("launcher %1 ms").arg(launcherMs)));
    QCOMPARE(launcher.windowTitle(), caption);
    // The only box allowed is the one for no manuscripts.
    QVERIFY(m_boxes->texts().isEmpty() ||
            m_boxes->texts() == QStringList{"No manuscript names have been assigned."});
}

void TestLauncher::shortcutOpensOneModalEditor()
{
    TfFolionixMain launcher;
    launcher.show();
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    int editors = 0;
    bool secondOpened = false;
    // Called for each modal widget other than the watched message boxes. The handler runs while
    // the editor is open, so everything in it happens inside the editor's modal loop.
    m_boxes->onOtherModal = [&](QWidget *modal) {
        auto *editor = qobject_cast<TfCustomSettings *>(modal);
        if (!editor)
            return;
        ++editors;
        // While it is open the launcher takes no input: a second Ctrl+Alt+W opens nothing.
        QTest::keyClick(&launcher, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
        for (QWidget *w : QApplication::topLevelWidgets())
            secondOpened |= qobject_cast<TfCustomSettings *>(w) && w != editor;
        editor->findChild<QLineEdit *>("edtFormCaption")->setText(QStringLiteral("Via shortcut"));
        // Closing without saving writes no settings file, so the title keeps its placeholder.
        editor->close();
    };
    QTest::keyClick(&launcher, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(editors, 1);
    QVERIFY(!secondOpened);
    // Once the shortcut has returned, no editor window is left open.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TfCustomSettings *>(w));
    QVERIFY(!QFile::exists(SettingsFilePath()));
    QCOMPARE(launcher.windowTitle(), QStringLiteral("Replace this"));
}

// A save in the editor shows in the launcher at once, which keeps its place on the screen.
void TestLauncher::assignUpdatesLauncherAtOnce()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    // Its manuscripts, and "a", are found beside the program: saving raises no warning.
    QVERIFY(test::placeDocuments());
    const auto remove = qScopeGuard([] { test::removeDocuments(); });
    TfFolionixMain launcher;
    launcher.show();
    QCOMPARE(launcher.outerHeight(), 210);
    const QPoint topLeft = launcher.pos();

    // The callback reads the file again into the launcher after the editor saves.
    TfCustomSettings editor([&] { launcher.SetUserProperties(); });
    editor.show();
    test::editorControl<QLineEdit>(&editor, "edtFormCaption")
        ->setText(QStringLiteral("Five Tales"));
    test::editorControl<QLineEdit>(&editor, "edtMs5BtnCaption")->setText(QStringLiteral("Fifth"));
    test::editorControl<QLineEdit>(&editor, "edtManuscript5FileName")->setText(QStringLiteral("a"));
    // Place 4 stays empty: the editor says so, and the author saves all the same.
    m_boxes->answer = test::saveAnyway;
    test::pressAssign(&editor);
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral(
                 "The launcher will not show these manuscripts as they should be:\n\nManuscript 4 "
                 "has no document: the launcher shows an empty button there.\n\nSave anyway?")});
    QCOMPARE(launcher.windowTitle(), QStringLiteral("Five Tales"));
    QCOMPARE(launcher.manuscriptButton(5)->text(), QStringLiteral("Fifth"));
    QVERIFY(!launcher.manuscriptButton(5)->isHidden());
    // Five manuscripts give 306, and the top-left point stays where it was.
    QCOMPARE(launcher.outerHeight(), 306);
    QCOMPARE(launcher.pos(), topLeft);
    QVERIFY(!editor.isVisible());
}

// The launcher keeps its layout at any font; the font chooser says which of its captions, those
// typed in the editor and Info, a font would cut.
void TestLauncher::fontThatCutsCaptionsIsSaid()
{
    // A caption with an access key in a known face at 8 points.
    writeSettingsFile("[UserFormSettings]\nButton1=Fog &Bell\nManuscript1=a.pdf\nFontName=DejaVu "
                      "Sans\nFontSize=8\n");
    // English quotes and lists, whatever the machine's language.
    const QLocale system;
    // The expected message uses English quotes and an English list; the guard restores the
    // machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
    TfFolionixMain launcher;
    launcher.show();
    launcher.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher));
    QStringList said;
    m_boxes->onOtherModal = [&](QWidget *modal) {
        auto *editor = qobject_cast<TfCustomSettings *>(modal);
        if (!editor)
            return;
        // Sixty Ws are cut at any of the sizes tried, so every message names them.
        editor->findChild<QLineEdit *>("edtMs6BtnCaption")->setText(QString(60, u'W'));
        // The click on btnFont blocks in the font dialog's modal loop; the zero-delay timer runs
        // once that loop is going and drives the dialog.
        QTimer::singleShot(0, editor, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            auto *size = dialog->findChild<QSpinBox *>("size");
            auto *label = dialog->findChild<QLabel *>("said");
            // Going back to 8 shows the message following the size down again, so it does not keep
            // its 16-point list.
            for (const int points : {8, 16, 8}) {
                size->setValue(points);
                // A hidden label counts as an empty string.
                said << (label->isVisibleTo(dialog) ? label->text() : QString());
            }
            qobject_cast<QDialog *>(dialog)->reject();
        });
        QTest::mouseClick(editor->findChild<QPushButton *>("btnFont"), Qt::LeftButton);
        editor->close();
    };
    QTest::keyClick(&launcher, Qt::Key_W, Qt::ControlModifier | Qt::AltModifier);
    const QString longCaption =
        QStringLiteral("\u201C") + QString(60, u'W') + QStringLiteral("\u201D");
    QCOMPARE(said,
             (QStringList{
                 QStringLiteral("In this font the launcher's buttons cut ") + longCaption + u'.',
                 QStringLiteral("In this font the launcher's buttons cut \u201CFog Bell\u201D, ") +
                     longCaption + QStringLiteral(", and \u201CInfo\u201D."),
                 QStringLiteral("In this font the launcher's buttons cut ") + longCaption + u'.',
             }));
}

void TestLauncher::textsSavedByEditorShown_data()
{
    test::addAwkwardTextRows();
}

// The launcher shows the texts as the editor saved them, and a caption of over 1000 characters
// cut there.
void TestLauncher::textsSavedByEditorShown()
{
    QFETCH(QString, text);
    {
        // The editor's scope ends before the launcher reads the file.
        TfCustomSettings editor;
        editor.show();
        for (const char *name : {"edtFormCaption", "edtMs2BtnCaption", "edtManuscript2FileName",
                                 "edtEmailAddressOrWebSite"})
            test::editorControl<QLineEdit>(&editor, name)->setText(text);
        m_boxes->answer = test::saveAnyway; // the text as a file name is found nowhere
        test::pressAssign(&editor);
        QVERIFY(!editor.isVisible());
    }
    TfFolionixMain launcher;
    launcher.show();
    // A caption longer than 1000 characters is shown as its first 1000 and an ellipsis.
    QCOMPARE(launcher.manuscriptButton(2)->text(),
             text.size() > 1000 ? text.left(1000) + QChar(0x2026) : text);
}

void TestLauncher::renamedProgramOffersTheBooksSettings_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("copied");
    // Buttons are matched by their full text, access marker included.
    QTest::newRow("copy") << QStringLiteral("&Copy folionix.INI") << true;
    QTest::newRow("without") << QStringLiteral("Start &without") << false;
}

// A program renamed to "Ólöfs Geschichten" says which settings file it reads and, as its own is
// not there, offers the one settings file of its folder; only the copy is written.
void TestLauncher::renamedProgramOffersTheBooksSettings()
{
    QFETCH(QString, answer);
    QFETCH(bool, copied);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString other = folder.filePath(QStringLiteral("folionix.INI"));
    const QString own = folder.filePath(QStringLiteral("\u00d3l\u00f6fs Geschichten.INI"));
    const QByteArray book("[UserFormSettings]\nFormCaption=Tales\n");
    QVERIFY(test::writeFile(other, book));
    // Picks the button whose text is the row's answer; nullptr when none matches.
    m_boxes->answer = [&](QMessageBox *box) -> QAbstractButton * {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                return button;
        }
        return nullptr;
    };
    OfferOtherSettings(own);
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral(
                             "This program reads and saves its settings in \u201c\u00d3l\u00f6fs "
                             "Geschichten.INI\u201d, which is not there yet:\n%1\n\nIts folder "
                             "holds the settings file \u201cfolionix.INI\u201d. Start from a copy "
                             "of it? \u201cfolionix.INI\u201d itself stays as it is.")
                             .arg(QDir::toNativeSeparators(own))});
    // Start without is the default, so pressing Enter copies nothing.
    QCOMPARE(m_boxes->boxes.first().defaultButton, QStringLiteral("Start &without"));
    QCOMPARE(QFile::exists(own), copied);
    if (copied)
        QCOMPARE(test::readFile(own), book);
    // In both rows the other folder's file keeps its bytes.
    QCOMPARE(test::readFile(other), book);

    // Once there, the program's own file is read as it is, without a question.
    m_boxes->boxes.clear();
    // Once the program's own file exists, OfferOtherSettings asks nothing.
    QVERIFY(test::writeFile(own, "[UserFormSettings]\n"));
    OfferOtherSettings(own);
    QCOMPARE(m_boxes->texts(), QStringList());
}

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
