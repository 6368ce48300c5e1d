/*
 * Drives the settings editor window (TfCustomSettings) through Qt Test. Each slot writes, damages
 * or locks the settings file, opens the editor through the EditorFixture helpers, acts on its
 * controls by object name with clicks and keys, and presses Assign. It then compares the file's
 * bytes, the message boxes collected in m_boxes and the count in m_applied. Colour and font
 * dialogs are replaced by choosers set through widgets::setColorChooser and setFontChooser, and
 * message boxes are answered through m_boxes->answer. The failure cases start the helper from
 * test::writerProgram() as a second process and steer it through its standard input and output.
 * assignRowOnSmallScreens reruns this same executable under Qt's offscreen platform, once for each
 * screen size.
 */
#include "editor/AddressCheck.h"
#include "editor/FolionixCustomSettingsForm.h"
#include "page/ReaderPage.h"
#include "page/ReadMe.h"
#include "platform/Shell.h"
#include "platform/SystemColors.h"
#include "settings/SettingsKeys.h"
#include "support/EditorFixture.h"
#include "widgets/Choosers.h"
#include "widgets/LongPlainTextEdit.h"

#include <QAccessible>
#include <QColorDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

using namespace folionix;
using test::readSettingsFile;
using test::saveAnyway;
using test::writeSettingsFile;

namespace {

// What Assign writes over no settings file, on the editor's declared state.
const QByteArray DeclaredFile =
    "[UserFormSettings]\nFormCaption=\nLabelCaption=\nEmailOrURL=\n"
    "Button1=\nButton2=\nButton3=\nButton4=\nButton5=\nButton6=\n"
    "Manuscript1=\nManuscript2=\nManuscript3=\nManuscript4=\nManuscript5=\n"
    "Manuscript6=\nInfoButtonText=\nFormColor=clBtnFace\nFontColor=clWindowText\n"
    "FontName=Bookman Old Style\nFontSize=8\nFontBold=0\nFontItalics=0\n"
    "FontUnderline=0\nFontStrikeout=0\n";

// The colour fieldColor is expected to report for the field that has focus; the fields without
// focus are compared with platform::systemColor(5) instead.
const QColor Lime(0, 255, 0);
// The form colour the chooser returns in fieldsReadOnAuthorsColours, against which the samples'
// preview is then checked.
const QColor Navy(0, 0, 128);

// Turns both screen colours into the stored colour form with platform::storedColor and hands them
// to ContrastRatio, so the result can be set against ReadableContrast like the editor's own
// figures.
double contrast(const QColor &a, const QColor &b)
{
    return ContrastRatio(platform::storedColor(a), platform::storedColor(b));
}

// The contrast an input shows on the screen: its background, taken where no text is, against
// the pixel inside its frame that stands out most from it (the text starts at the left).
double shownContrast(QWidget *input)
{
    // The widget as actually painted, so the check sees the colours on the screen and not the ones
    // its palette asks for.
    const QImage image = input->grab().toImage();
    // Six pixels in from the right edge at half height; the text starts at the left, so with the
    // short text the test types this pixel is background.
    const QColor background = image.pixelColor(image.width() - 6, image.height() / 2);
    // Starts at 1, the ratio of a colour with itself, so an input with no pixel that differs from
    // its background returns 1 and fails any threshold above that.
    double best = 1;
    constexpr int Frame = 3; // the frame and the focus ring are the desktop's
    // Rows and columns stay Frame pixels in from the edges, and columns stop at half the width.
    // For an image 100 by 30, x runs 3 to 49 and y runs 3 to 26, and the largest ratio found among
    // those pixels is kept.
    for (int y = Frame; y < image.height() - Frame; ++y) {
        for (int x = Frame; x < image.width() / 2; ++x)
            best = qMax(best, contrast(image.pixelColor(x, y), background));
    }
    return best;
}

} // namespace

// The settings editor: loading, saving, preview, keyboard, focus highlight and failures.
class TestEditor : public QObject, public test::EditorFixture {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void declaredStateAndFirstSave();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void infoTextKeepsEveryCharacter_data();
    void infoTextKeepsEveryCharacter();
    void hugeValuesKeptWhole();
    void missingKeysAndEmptyFontName();
    void oversizedFontSizeKeptUntilChanged();
    void layoutFitsEveryFont_data();
    void layoutFitsEveryFont();
    void styleFlags();
    void focusHighlightWalk();
    void keyboard_data();
    void keyboard();
    void accessKeysPressButtons();
    void memoTakesEnterAndLeavesOnTab();
    void undoRedoLeaveFieldsWhole_data();
    void undoRedoLeaveFieldsWhole();
    void refusedSaveKeepsEditorOpen();
    void unreadFileIsNeverSavedOver_data();
    void unreadFileIsNeverSavedOver();
    void twoCopiesKeepEachOthersChanges_data();
    void twoCopiesKeepEachOthersChanges();
    void keysRemovedMeanwhile_data();
    void keysRemovedMeanwhile();
    void waitingForAnotherCopyShows();
    void badColourKeepsEveryText_data();
    void badColourKeepsEveryText();
    void failingApplyKeepsEditorOpen();
    void readerPageFollowsEverySave();
    void readerPageThatCannotBeWritten();
    void readMeFollowsEverySave();
    void readMeThatCannotBeWritten();
    void previewTouchesOnlyWhatItShould();
    void cancelledDialogsChangeNothing();
    void realColourDialogIsWired();
    void f1OpensHelp();
    void screenReadersTellFieldsApart();
    void hostileFilesOpenEditor_data();
    void hostileFilesOpenEditor();
    void fieldsReadOnAuthorsColours_data();
    void fieldsReadOnAuthorsColours();
    void readability_data();
    void readability();
    void addressMark_data();
    void addressMark();
    void assignAsksAboutAddress_data();
    void assignAsksAboutAddress();
    void assignRowOnSmallScreens_data();
    void assignRowOnSmallScreens();
};

// Runs once before the first slot. It quietens the offscreen size-hint warnings and fails the
// whole run if test::placeDocuments reports failure.
void TestEditor::initTestCase()
{
    test::silenceOffscreenSizeHintWarnings();
    QVERIFY(test::placeDocuments());
}

void TestEditor::cleanupTestCase()
{
    // A run for one screen, started by assignRowOnSmallScreens, leaves them to its parent.
    if (qEnvironmentVariableIsEmpty("FOLIONIX_SCREEN_CHECK"))
        test::removeDocuments();
}

// Runs before every row of every slot, so each row starts from startTest's state and not from the
// file or editor the previous row left.
void TestEditor::init()
{
    startTest();
}

// Runs after every row, failed ones included, so endTest clears what the row left even when a
// QVERIFY returned from it early.
void TestEditor::cleanup()
{
    endTest();
}

// With no settings file, the editor shows its declared defaults. A first Assign writes exactly
// DeclaredFile, applies once, closes the editor and shows no message box.
void TestEditor::declaredStateAndFirstSave()
{
    TfCustomSettings *editor = openEditor();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Custom Settings"));
    // Which file Assign writes, for a program its author renamed.
    QCOMPARE(control<QPushButton>("btnAssignUserSettings")->toolTip(),
             QStringLiteral("Saves the settings in ") +
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                          QStringLiteral("/tst_editor.INI")));
    // The if skips every key whose control does not come back as a QLineEdit; the memo is checked
    // on its own below.
    for (const SettingKey &key : SettingKeys) {
        if (auto *edit = control<QLineEdit>(key.editorControl.data()))
            QVERIFY(edit->text().isEmpty());
    }
    QVERIFY(control<QPlainTextEdit>("mmoInfo")->toPlainText().isEmpty());
    QCOMPARE(editor->formColor(), clBtnFace);
    // The stored clBtnFace shows as the desktop colour with index 15, the same one the colour
    // dialog is opened with in previewTouchesOnlyWhatItShould.
    QCOMPARE(editor->palette().color(QPalette::Window), platform::systemColor(15));
    QCOMPARE(editor->font().family(), QStringLiteral("Bookman Old Style"));
    QCOMPARE(editor->font().pointSize(), 8);
    QCOMPARE(editor->fontColor(), clWindowText);
    // The declared size where the face that draws is Bookman's (or a twin of its metrics); a
    // wider stand-in, such as Wine's, makes the editor grow, never shrink.
    if (QFontInfo(editor->font()).family().contains(QLatin1String("Bookman")))
        QCOMPARE(test::outerGeometry(editor).size(), QSize(485, 676));
    else
        QVERIFY(test::outerGeometry(editor).size().expandedTo(QSize(485, 676)) ==
                test::outerGeometry(editor).size());

    assign();
    // The whole file, byte for byte: an extra key, a key out of order or a changed default fails
    // here.
    QCOMPARE(readSettingsFile(), test::asNewFile(DeclaredFile));
    // One apply and no box at all: a first save over no file neither asks nor warns.
    QCOMPARE(m_applied, 1);
    QVERIFY(!editor->isVisible());
    QVERIFY(m_boxes->boxes.isEmpty());
}

// The rows come from test::addAwkwardTextRows, each giving the column named text that the slot
// fetches.
void TestEditor::textsRoundTrip_data()
{
    test::addAwkwardTextRows();
}

void TestEditor::textsRoundTrip()
{
    QFETCH(QString, text);
    // The memo gets the row's text followed by a line break, an empty line, leading spaces, a tab
    // and trailing spaces, so the round trip also covers whitespace the one-line fields cannot
    // hold.
    const QString info = text + "\nsecond line\n\n  indented\tline  ";
    openEditor();
    // The same text goes into a caption, a button caption, a file name and the address field.
    for (const char *name : {"edtFormCaption", "edtMs2BtnCaption", "edtManuscript2FileName",
                             "edtEmailAddressOrWebSite"})
        control<QLineEdit>(name)->setText(text);
    control<QPlainTextEdit>("mmoInfo")->setPlainText(info);
    m_boxes->answer = saveAnyway; // the text as a file name is found nowhere
    assign();

    // A second openEditor reads the file just saved, so the comparisons below go through the file
    // and not through fields still held in memory.
    openEditor();
    for (const char *name : {"edtFormCaption", "edtMs2BtnCaption", "edtManuscript2FileName",
                             "edtEmailAddressOrWebSite"})
        QCOMPARE(control<QLineEdit>(name)->text(), text);
    // Qt's own text would have a line break where a long paragraph is cut into pieces.
    QCOMPARE(control<widgets::LongPlainTextEdit>("mmoInfo")->wholeText(), info);
    // Read straight from the file as well, so a value that the editor writes and reads back
    // wrongly in the same way still fails.
    const TSettingsFile ini(SettingsFilePath());
    QCOMPARE(ini.ReadText(SettingsSection, QStringLiteral("InfoButtonText"), QString()), info);
    QCOMPARE(ini.ReadText(SettingsSection, QStringLiteral("FormCaption"), QString()), text);
}

void TestEditor::infoTextKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text"); // as the file holds it; "|" marks where the author edits
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("saved");

    // A letter typed, and another typed and deleted.
    QTestEventList typed;
    // Most rows type x and y at the marker and then Backspace removes y, so the saved text differs
    // from the file's only by one x where the bar was.
    typed.addKeyClicks(QStringLiteral("xy"));
    typed.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("no-break spaces")
        << "Trois contes\u00A0: \u00AB\u00A0Le |phare\u00A0\u00BB" << typed
        << "Trois contes\u00A0: \u00AB\u00A0Le xphare\u00A0\u00BB";
    QTest::newRow("U+2028") << "one\u2028tw|o" << typed << "one\u2028twxo";
    QTest::newRow("U+2029") << "one\u2029tw|o" << typed << "one\u2029twxo";
    QTest::newRow("CR") << "one\rtw|o\rthree" << typed << "one\rtwxo\rthree";
    QTest::newRow("CRLF") << "one\r\ntw|o\r\nthree" << typed << "one\r\ntwxo\r\nthree";
    QTest::newRow("LF") << "one\ntw|o\nthree" << typed << "one\ntwxo\nthree";
    QTest::newRow("mixed breaks") << "a\r\nb\nc|\rd\u2029e\r\n"
                                  << typed << "a\r\nb\ncx\rd\u2029e\r\n";
    QTest::newRow("a break at the start") << "\r\nfir|st" << typed << "\r\nfirxst";
    QTest::newRow("a break at the end") << "la|st\r\n" << typed << "laxst\r\n";
    QTest::newRow("only breaks") << "\r\n|\n\r" << typed << "\r\nx\n\r";
    QTest::newRow("tabs") << "\tone\t|two\t" << typed << "\tone\txtwo\t";
    QTest::newRow("surrogate pairs")
        << "Le phare \U0001F600 |\U0001F3F3\uFE0F\u200D\U0001F308" << typed
        << "Le phare \U0001F600 x\U0001F3F3\uFE0F\u200D\U0001F308";
    // With no bar in the text, indexOf gives -1 and the slot puts the cursor at 0, so x alone is
    // saved.
    QTest::newRow("empty") << "" << typed << "x";
    QTestEventList enter, backspace;
    enter.addKeyClick(Qt::Key_Return);
    backspace.addKeyClick(Qt::Key_Backspace);
    // Enter in a text whose breaks are CRLF inserts a CRLF as well: "tw|o" becomes "tw\r\no".
    QTest::newRow("Enter in a CRLF text")
        << "one\r\ntw|o\r\nthree" << enter << "one\r\ntw\r\no\r\nthree";
    // Backspace at the bar removes the whole CRLF before it in one keystroke, since the editor
    // counts it as one position; the lone CR and the LF around it stay as they were.
    QTest::newRow("a break deleted") << "a\rb\r\n|c\nd" << backspace << "a\rbc\nd";
}

// The Info text as the file holds it, edited by the author and saved: every other character
// stays as it was, each line break of its own kind.
void TestEditor::infoTextKeepsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(QTestEventList, events);
    QFETCH(QString, saved);
    // Writes DeclaredFile, then the given Info text through TSettingsFile, and returns the
    // resulting bytes. It is called once to prepare the file and once with the expected text, so
    // the saved file must equal what TSettingsFile itself writes for that text.
    const auto fileHolding = [](const QString &info) {
        writeSettingsFile(DeclaredFile);
        TSettingsFile(SettingsFilePath())
            .WriteText(SettingsSection, QStringLiteral("InfoButtonText"), info);
        return readSettingsFile();
    };
    // The bar is only a marker in the row data; the file gets the text without it.
    fileHolding(QString(text).remove(u'|'));
    openEditor();
    auto *memo = control<QPlainTextEdit>("mmoInfo");
    // The author's place in the document, where a CRLF is one position.
    const qsizetype marker = qMax(text.indexOf(u'|'), qsizetype(0));
    QTextCursor cursor = memo->textCursor();
    // Turns the bar's index in the row's text into a cursor position by taking off one for each
    // CRLF before it. For "one\r\ntw|o" the bar is at 7 and one CRLF precedes it, so the cursor
    // goes to 6, between w and o.
    cursor.setPosition(int(marker - text.left(marker).count(QLatin1String("\r\n"))));
    memo->setTextCursor(cursor);
    // The row's events are sent to the memo directly, so they do not depend on which widget has
    // focus.
    events.simulate(memo);
    assign();
    QCOMPARE(m_applied, 1);

    const QByteArray file = readSettingsFile();
    const TSettingsFile ini(SettingsFilePath());
    QCOMPARE(ini.ReadText(SettingsSection, QStringLiteral("InfoButtonText"), {}), saved);
    // The whole file and not just the key, so a change to any other line, or to how the other
    // breaks are written, fails as well.
    QCOMPARE(file, fileHolding(saved));
}

// A 16 MiB caption: the editor holds it all and saves it back unchanged. (The launcher's title
// bar and button show its start: its own test, hugeValuesShownShort.)
void TestEditor::hugeValuesKeptWhole()
{
    // 16 << 20 is 16,777,216 characters, and "end" follows them for 16,777,219 in all. A value cut
    // short anywhere loses the end marker and fails the compares.
    const QString huge = QString(16 << 20, u'T') + QStringLiteral("end");
    TSettingsFile(SettingsFilePath())
        .WriteTexts(SettingsSection, {{"FormCaption", huge},
                                      {"Button1", huge},
                                      {"LabelCaption", huge},
                                      {"Manuscript1", "a"}});
    openEditor();
    QCOMPARE(control<QLineEdit>("edtFormCaption")->text(), huge);
    // Saved without a change in the editor: FormCaption comes back through its field, and Button1
    // through a field the test never looks at.
    assign();
    const TSettingsFile ini(SettingsFilePath());
    QCOMPARE(ini.ReadText(SettingsSection, QStringLiteral("FormCaption"), QString()), huge);
    QCOMPARE(ini.ReadText(SettingsSection, QStringLiteral("Button1"), QString()), huge);
}

// Shown at 144 points, a stored 200 stays 200 through a save that does not touch the font.
void TestEditor::oversizedFontSizeKeptUntilChanged()
{
    // A FontSize above what the editor shows; the check below expects it shown at 144.
    writeSettingsFile("[UserFormSettings]\nFontSize=200\n");
    TfCustomSettings *editor = openEditor();
    QCOMPARE(editor->font().pointSize(), 144);
    assign();
    // The line breaks on both sides make the match whole, so a value such as 2000 would not count
    // as 200.
    QVERIFY(readSettingsFile().contains("\nFontSize=200\n"));

    editor = openEditor();
    // The chooser returns the font it was given at 20 points, as a size picked in the dialog
    // would.
    widgets::setFontChooser([](const widgets::FontChoice &initial) {
        widgets::FontChoice chosen = initial;
        chosen.font.setPointSize(20);
        return std::optional<widgets::FontChoice>(chosen);
    });
    QTest::mouseClick(control<QPushButton>("btnFont"), Qt::LeftButton);
    // Cleared right after the click so this chooser answers no later dialog.
    widgets::setFontChooser({});
    assign();
    QVERIFY(readSettingsFile().contains("\nFontSize=20\n"));
}

void TestEditor::layoutFitsEveryFont_data()
{
    // Twelve rows: six sizes, each plain and bold, named like "14 pt bold".
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    for (const int size : {8, 12, 14, 16, 20, 24}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 pt").arg(size))) << size << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 pt bold").arg(size))) << size << true;
    }
}

// At any font from 8 to 24 points every text shows whole and nothing runs into its neighbour.
void TestEditor::layoutFitsEveryFont()
{
    QFETCH(int, size);
    QFETCH(bool, bold);
    // Writes only the font keys; the rest of the editor starts from its declared values.
    writeSettingsFile(QStringLiteral("[UserFormSettings]\nFontSize=%1\nFontBold=%2\n")
                          .arg(size)
                          .arg(int(bold))
                          .toUtf8());
    TfCustomSettings *editor = openEditor();
    // Nothing to scroll sideways while the screen has room for the contents beside a vertical
    // scroll bar, also when the contents scroll down.
    auto *scroll = control<QScrollArea>("scroll");
    const QSize room = editor->screen()->availableGeometry().size();
    const int frame = editor->frameGeometry().width() - editor->width();
    const int bar = editor->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, editor);
    // The sideways check applies only when the contents, a vertical scroll bar and the window
    // frame fit in the screen's width. With contents 700 wide, a bar of 16 and a frame of 8 on a
    // screen 1024 wide, 724 fits, so the view must not scroll sideways.
    if (scroll->widget()->width() + bar + frame <= room.width()) {
        QVERIFY2(scroll->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 px to scroll sideways in a window %2 x %3 (view %4 "
                                           "wide, contents %5) on %6 x %7")
                                .arg(scroll->horizontalScrollBar()->maximum())
                                .arg(editor->frameGeometry().width())
                                .arg(editor->frameGeometry().height())
                                .arg(scroll->viewport()->width())
                                .arg(scroll->widget()->width())
                                .arg(room.width())
                                .arg(room.height())));
    }
    // Only Panel1's direct children are checked; anything nested inside them is measured as part
    // of its parent.
    QWidget *panel = control("Panel1");
    const QList<QWidget *> controls =
        panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *widget : controls) {
        const QString name = widget->objectName();
        const QFontMetrics metrics = widget->fontMetrics();
        QRect used = widget->geometry(); // what the control draws in
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A wrapping label must be tall enough for its text at its own width. Its used area
            // shrinks to that height, so the overlap check looks only at the lines drawn.
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(name));
                used.setHeight(label->heightForWidth(label->width()));
            } else {
                // A one-line label's text, measured in the font it draws with, must fit the label.
                // used becomes that text's size at the label's position, so an empty tail lying
                // over a neighbour does not count.
                const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
                QVERIFY2(text.width() <= label->width() && text.height() <= label->height(),
                         qPrintable(name));
                used.setSize(text);
            }
        } else if (qobject_cast<QLineEdit *>(widget)) {
            // A line edit needs at least two pixels more than one line of its font.
            QVERIFY2(metrics.height() + 2 <= widget->height(), qPrintable(name));
        } else if (qobject_cast<QPushButton *>(widget)) {
            // A button must be at least as wide as its size hint, so its caption is not cut off.
            QVERIFY2(widget->sizeHint().width() <= widget->width(), qPrintable(name));
        }
        QVERIFY2(panel->rect().contains(used),
                 qPrintable(name + QStringLiteral(" leaves the panel")));
        for (QWidget *other : controls) {
            // Labels are left out as neighbours: only a control's used area lying over an input or
            // a button fails.
            if (other != widget && !qobject_cast<QLabel *>(other))
                QVERIFY2(!used.intersects(other->geometry()),
                         qPrintable(name + QStringLiteral(" runs into ") + other->objectName()));
        }
    }
    auto *assign = control<QPushButton>("btnAssignUserSettings");
    QVERIFY(assign->sizeHint().width() <= assign->width());
    // Assign must be wide enough and lie outside the scroll area, both rectangles taken in the
    // editor's coordinates.
    QVERIFY(!QRect(assign->mapTo(editor, QPoint()), assign->size())
                 .intersects(QRect(scroll->mapTo(editor, QPoint()), scroll->size())));
}

void TestEditor::missingKeysAndEmptyFontName()
{
    // The file holds a comment, a section with only some of the keys, an empty FontName and
    // another section. Missing keys take their defaults, and the empty FontName falls back to the
    // declared face. The save keeps the comment, the existing order and the other section.
    writeSettingsFile(
        "; kept\n[UserFormSettings]\nButton3=Third\nFontName=\nFontSize=11\n[Other]\nx=1\n");
    TfCustomSettings *editor = openEditor();
    QCOMPARE(control<QLineEdit>("edtMs3BtnCaption")->text(), QStringLiteral("Third"));
    QVERIFY(control<QLineEdit>("edtFormCaption")->text().isEmpty());
    QCOMPARE(editor->font().family(), QStringLiteral("Bookman Old Style"));
    QCOMPARE(editor->font().pointSize(), 11);
    QCOMPARE(editor->formColor(), clBtnFace);
    assign();
    const QByteArray saved = readSettingsFile();
    // Keys already present keep their place and order at the top of the section. The missing ones
    // are added after them, ending with FontStrikeout just before [Other].
    QVERIFY(saved.startsWith(
        "; kept\n[UserFormSettings]\nButton3=Third\nFontName=Bookman Old Style\nFontSize=11\n"));
    QVERIFY(saved.endsWith("FontStrikeout=0\n[Other]\nx=1\n"));
    // Each known key appears once after the save: a key already present is rewritten where it
    // stands, not added a second time.
    for (const SettingKey &key : SettingKeys)
        QCOMPARE(saved.count("\n" + QString(key.name).toLatin1() + "="), 1);
}

void TestEditor::styleFlags()
{
    // FontUnderline=no is not 1, and the test expects it read as off; FontStrikeout is absent and
    // is expected off too.
    writeSettingsFile("[UserFormSettings]\nFontBold=1\nFontItalics=0\nFontUnderline=no\n");
    TfCustomSettings *editor = openEditor();
    QVERIFY(editor->font().bold() && !editor->font().italic() && !editor->font().underline() &&
            !editor->font().strikeOut());

    // The chooser turns bold off and italic and strikeout on, and leaves underline as it came.
    widgets::setFontChooser([](const widgets::FontChoice &initial) {
        QFont font = initial.font;
        font.setBold(false);
        font.setItalic(true);
        font.setStrikeOut(true);
        return widgets::FontChoice{font, initial.color};
    });
    QTest::mouseClick(control<QPushButton>("btnFont"), Qt::LeftButton);
    assign();
    const QByteArray saved = readSettingsFile();
    for (const char *line :
         {"\nFontBold=0\n", "\nFontItalics=1\n", "\nFontUnderline=0\n", "\nFontStrikeout=1\n"})
        QVERIFY2(saved.contains(line), line);
    // The font colour was not changed in the dialog, so it keeps its desktop-colour name.
    QVERIFY(saved.contains("FontColor=clWindowText\n"));
}

void TestEditor::focusHighlightWalk()
{
    // The slots that press keys or check focus open with true, and then the first field holds
    // focus, as the first compare checks.
    openEditor(true);
    QCOMPARE(QApplication::focusWidget(), control("edtFormCaption"));
    QCOMPARE(fieldColor("edtFormCaption"), Lime);
    QCOMPARE(fieldColor("edtLabelCaption"), platform::systemColor(5));
    QCOMPARE(fieldColor("mmoInfo"), platform::systemColor(5));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("edtLabelCaption"));
    QCOMPARE(fieldColor("edtFormCaption"), platform::systemColor(5));
    QCOMPARE(fieldColor("edtLabelCaption"), Lime);

    // TabFocusReason counts as focus arriving, so the highlight moves to the memo without a key
    // press.
    control("mmoInfo")->setFocus(Qt::TabFocusReason);
    QCOMPARE(fieldColor("mmoInfo"), Lime);
    QCOMPARE(fieldColor("edtLabelCaption"), platform::systemColor(5));

    // The chooser cancels, so the dialog changes nothing, yet after the click no field may stay
    // green.
    widgets::setColorChooser([](const QColor &) { return std::nullopt; });
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    // Keys with an empty editorControl have no field and are skipped.
    for (const SettingKey &key : SettingKeys) {
        if (!key.editorControl.isEmpty())
            QVERIFY2(fieldColor(key.editorControl.data()) != Lime, key.editorControl.data());
    }
}

void TestEditor::keyboard_data()
{
    // focus is a control's object name, key a Qt::Key held as int, and assigns whether that key
    // saves and closes the editor.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("assigns");
    QTest::newRow("Esc in an edit box") << "edtFormCaption" << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc on a button") << "btnAssignUserSettings" << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in an edit box")
        << "edtManuscript3FileName" << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in an edit box") << "edtFormCaption" << int(Qt::Key_Enter) << false;
    QTest::newRow("Enter on Assign") << "btnAssignUserSettings" << int(Qt::Key_Return) << true;
    QTest::newRow("Space on Assign") << "btnAssignUserSettings" << int(Qt::Key_Space) << true;
}

void TestEditor::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, assigns);
    // Starts from the example file so that its bytes can be compared before and after.
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    const QByteArray before = readSettingsFile();
    TfCustomSettings *editor = openEditor(true);
    // A change is made first, so a key that saved when it should not would alter the file.
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("changed"));
    control(qPrintable(focus))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // QTRY waits, since a button pressed from the keyboard acts after its short pressed look.
    QTRY_COMPARE(m_applied, assigns ? 1 : 0);
    QCOMPARE(editor->isVisible(), !assigns);
    // The file keeps its bytes exactly when the key does not assign.
    QCOMPARE(readSettingsFile() == before, !assigns);

    if (!assigns) {
        // The close box (or Alt+F4) writes nothing either.
        QVERIFY(editor->close());
        QCOMPARE(readSettingsFile(), before);
        QCOMPARE(m_applied, 0);
    }
}

void TestEditor::accessKeysPressButtons()
{
    // Counters that the choosers raise, so each access key can be traced to the one dialog it
    // opened.
    int colours = 0, fonts = 0;
    widgets::setColorChooser([&](const QColor &) {
        ++colours;
        return std::nullopt;
    });
    widgets::setFontChooser([&](const widgets::FontChoice &) {
        ++fonts;
        return std::nullopt;
    });
    openEditor(true);
    // Access keys press a button the way a click does, after its short pressed look.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(colours, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(fonts, 1);
    // In an edit box the letter alone is text; on a button it presses the button.
    QTest::keyClick(control("edtFormCaption"), Qt::Key_F);
    // Typed without Shift, the letter arrives lower-case.
    QCOMPARE(control<QLineEdit>("edtFormCaption")->text(), QStringLiteral("f"));
    control("btnFormColor")->setFocus();
    // With focus on btnFormColor, F alone acts as btnFont's access key and raises fonts to 2
    // instead of typing.
    QTest::keyClick(control("btnFormColor"), Qt::Key_F);
    QTRY_COMPARE(fonts, 2);
    // Alt+A is Assign's access key; the caption "f" typed above is what gets saved.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(m_applied, 1);
    QVERIFY(readSettingsFile().contains(test::asNewFile("FormCaption=f\n")));
}

void TestEditor::memoTakesEnterAndLeavesOnTab()
{
    openEditor(true);
    auto *memo = control<QPlainTextEdit>("mmoInfo");
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("one"));
    // Enter inside the memo is a line break and not a save.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("two"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("one\ntwo"));
    // Tab leaves the memo for btnFormColor instead of inserting a tab, so the text stays as typed.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("btnFormColor"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("one\ntwo"));
}

void TestEditor::undoRedoLeaveFieldsWhole_data()
{
    // field is the line edit's object name, and expected its text after the steps and the typing,
    // which must also be what gets saved.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("steps"); // keys, or "menu:" and an item of the context menu
    QTest::addColumn<QString>("typed");     // typed afterwards
    QTest::addColumn<QString>("expected");

    const QString caption = QStringLiteral("edtFormCaption"); // "Tales from the Lighthouse"
    // Ctrl+Backspace takes the selection from its start to the word before the cursor.
    QTest::newRow("Select All, Ctrl+Backspace, undo, redo")
        << caption << QStringList{"Ctrl+A", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Shift+Z"} << "x"
        << "xLighthouse";
    // The expected text puts the cursor at the start: Ctrl+Delete removes "Tales ", undo restores
    // it, redo removes it again, and x goes in front.
    QTest::newRow("Ctrl+Delete, undo, redo")
        << caption << QStringList{"Ctrl+Delete", "Ctrl+Z", "Ctrl+Shift+Z"} << "x"
        << "xfrom the Lighthouse";
    // Qt 6.4 redoes the deletion of one character with the cursor before it by selecting from -1
    // to 1: the next letter typed deletes the last character instead.
    QTest::newRow("a letter, Ctrl+Backspace, undo, redo")
        << caption << QStringList{"Q", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Shift+Z"} << "x"
        << "xTales from the Lighthouse";
    QTest::newRow("a letter, Ctrl+Backspace, undo, Ctrl+Y")
        << caption << QStringList{"Q", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Y"} << "x"
        << "xTales from the Lighthouse";
    // End and Shift+Left select the final e; Q replaces it with a lower-case q, undo and redo
    // bring the q back, and x follows it.
    QTest::newRow("the last letter typed over, undo, redo")
        << caption << QStringList{"End", "Shift+Left", "Q", "Ctrl+Z", "Ctrl+Shift+Z"} << "x"
        << "Tales from the Lighthousqx";
    // There the field is empty and shows nothing, but the next two letters typed vanish.
    QTest::newRow("Select All, a letter, Ctrl+Backspace, undo, redo")
        << caption << QStringList{"Ctrl+A", "Q", "Ctrl+Backspace", "Ctrl+Z", "Ctrl+Shift+Z"} << "xy"
        << "xy";
    // Qt 6.4 redoes the first letter with the cursor one past the end: the next letter typed
    // comes after a space.
    QTest::newRow("two letters, undone, one redone")
        << caption << QStringList{"Q", "End", "Q", "Ctrl+Z", "Ctrl+Z", "Ctrl+Shift+Z"} << "x"
        << "qxTales from the Lighthouse";
    // The "menu:" steps pick a context-menu item by its text, ampersand included, through
    // test::chooseFromContextMenu.
    QTest::newRow("undo, redo from the context menu")
        << caption << QStringList{"Q", "Ctrl+Backspace", "menu:&Undo", "menu:&Redo"} << "x"
        << "xTales from the Lighthouse";
    // The same steps on a file-name field, whose value from the example file ends the expected
    // text.
    QTest::newRow("undo, redo from a file name's context menu")
        << "edtManuscript1FileName"
        << QStringList{"Q", "Ctrl+Backspace", "menu:&Undo", "menu:&Redo"} << "x"
        << "xKeepersDaughter.pdf";
}

// Whatever undo and redo leave, the cursor stands in the text, the next letter goes where the
// cursor is, and the text in the field is the text saved.
void TestEditor::undoRedoLeaveFieldsWhole()
{
    QFETCH(QString, field);
    QFETCH(QStringList, steps);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    openEditor(true);
    auto *edit = control<QLineEdit>(qPrintable(field));
    edit->setFocus();
    // Each step is either a context-menu item or one key combination. After every step the cursor
    // and any selection must lie inside the text, so a step that leaves them out of range fails at
    // once, with the step named.
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("menu:"))) {
            QVERIFY2(test::chooseFromContextMenu(edit, step.mid(5)), qPrintable(step));
        } else {
            // Only the first combination of the sequence is pressed; each step names just one.
            const QKeySequence keys = QKeySequence::fromString(step);
            // Skipped where the platform's Redo bindings do not include Ctrl+Y, since there it
            // would not redo.
            if (step == QLatin1String("Ctrl+Y") &&
                !QKeySequence::keyBindings(QKeySequence::Redo).contains(keys))
                QSKIP("Ctrl+Y is not Redo here");
            QTest::keyClick(edit, keys[0].key(), keys[0].keyboardModifiers());
        }
        const int length = int(edit->text().size());
        QVERIFY2(edit->cursorPosition() >= 0 && edit->cursorPosition() <= length,
                 qPrintable(QStringLiteral("after %1: cursor at %2 in \"%3\"")
                                .arg(step)
                                .arg(edit->cursorPosition())
                                .arg(edit->text())));
        QVERIFY2(!edit->hasSelectedText() ||
                     (edit->selectionStart() >= 0 && edit->selectionEnd() <= length),
                 qPrintable(QStringLiteral("after %1: selection from %2 to %3 in \"%4\"")
                                .arg(step)
                                .arg(edit->selectionStart())
                                .arg(edit->selectionEnd())
                                .arg(edit->text())));
    }
    // Typed after the steps, it shows where the cursor and the selection really stood.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), expected);

    m_boxes->answer = saveAnyway; // a changed file name is found nowhere
    assign();
    QCOMPARE(m_applied, 1);
    // Finds the key whose control is the row's field, so the saved value is read under that key's
    // name; the QVERIFY fails if no key has that field.
    const SettingKey *key = nullptr;
    for (const SettingKey &each : SettingKeys) {
        if (each.editorControl == field)
            key = &each;
    }
    QVERIFY(key);
    QCOMPARE(TSettingsFile(SettingsFilePath()).ReadText(SettingsSection, QString(key->name), {}),
             expected);
}

void TestEditor::refusedSaveKeepsEditorOpen()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    const QByteArray before = readSettingsFile();
    // The file is made readable only, for owner and group. Assign must show one critical refusal
    // built by test::refusal, keep the editor open with the typed text, apply nothing and leave
    // the file as it was.
    QFile::setPermissions(SettingsFilePath(), QFile::ReadOwner | QFile::ReadGroup);
    TfCustomSettings *editor = openEditor();
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("New caption"));
    assign();
    QCOMPARE(m_boxes->texts(), QStringList{test::refusal(
                                   SettingsFilePath(), QStringLiteral("The file is read-only."))});
    QCOMPARE(m_boxes->boxes.first().icon, QMessageBox::Critical);
    QVERIFY(editor->isVisible());
    QCOMPARE(control<QLineEdit>("edtFormCaption")->text(), QStringLiteral("New caption"));
    QCOMPARE(m_applied, 0);
    QCOMPARE(readSettingsFile(), before);
}

void TestEditor::unreadFileIsNeverSavedOver_data()
{
    QTest::addColumn<QString>("why");         // what keeps the file from being read at opening
    QTest::addColumn<bool>("readableAtSave"); // whether it can be read when Assign is pressed
    QTest::newRow("larger than the limit, then rewritten: merged") << "too large" << true;
    QTest::newRow("larger than the limit still: refused") << "too large" << false;
    QTest::newRow("held by another program, then let go: merged") << "held" << true;
}

// A file that is there but cannot be read when the editor opens is named to the author at
// once; Assign never writes the editor's starting values over it.
void TestEditor::unreadFileIsNeverSavedOver()
{
    QFETCH(QString, why);
    QFETCH(bool, readableAtSave);
    const QByteArray example = test::testData(QStringLiteral("example.ini"));
    writeSettingsFile(example);
    QProcess holder;
    QString reason;
    if (why == "held") {
        // On Windows the helper opens the file without sharing and prints "open". Elsewhere it
        // exits with 4 without printing, so waitForReadyRead returns false once it has ended and
        // the row is skipped.
        holder.start(test::writerProgram(), {QStringLiteral("exclusive"), SettingsFilePath()});
        if (!holder.waitForReadyRead(20000) && holder.state() == QProcess::NotRunning &&
            holder.exitCode() == 4)
            QSKIP("on this system no program can hold a file so that others cannot read it");
        // Any other early end of the helper fails the row, with its exit code and standard error.
        QVERIFY2(holder.state() == QProcess::Running,
                 qPrintable(QStringLiteral("the holder ended with %1: %2")
                                .arg(holder.exitCode())
                                .arg(QString::fromUtf8(holder.readAllStandardError()))));
        QCOMPARE(holder.readAll().trimmed(), QByteArray("open"));
        reason = QStringLiteral("Another program holds it open and lets no one else read it.");
    } else {
        QFile file(SettingsFilePath());
        // 64 << 20 is 67,108,864 bytes; one more makes the file 67,108,865, just past the 64 MiB
        // limit the message names.
        QVERIFY(file.open(QIODevice::ReadWrite) && file.resize((qint64(64) << 20) + 1));
        reason = QStringLiteral("It is larger than a settings file may be (64 MiB).");
    }
    // Lets the holder go and waits for it on any way out of the slot, a failed QVERIFY included,
    // so no process keeps the file open past the row.
    auto release = qScopeGuard([&] {
        if (holder.state() != QProcess::NotRunning) {
            holder.write("\n");
            holder.waitForFinished(20000);
        }
    });

    TfCustomSettings *editor = openEditor();
    // One box at opening names the file and the reason, and says what Assign will do.
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("The settings file %1 could not be read. %2\n\nThe editor "
                                        "shows its own starting values. "
                                        "\u201cAssign Settings and Close\u201d keeps every setting "
                                        "you do not change here, and saves only "
                                        "once the file can be read.")
                             .arg(QDir::toNativeSeparators(SettingsFilePath()), reason)});
    // The editor shows its own starting values here, not the file's.
    QVERIFY(control<QLineEdit>("edtMs1BtnCaption")->text().isEmpty());
    QCOMPARE(editor->formColor(), clBtnFace);
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("Only this changed"));
    // Cleared so that the check after Assign sees only what the save shows.
    m_boxes->boxes.clear();

    // In the rows readable at save, the guard is dismissed and the file freed by hand. Either the
    // holder gets its line and must end, or the example file is written back at its normal size.
    if (readableAtSave) {
        release.dismiss();
        if (why == "held") {
            holder.write("\n");
            QVERIFY(holder.waitForFinished(20000));
        } else {
            writeSettingsFile(example);
        }
    }
    // Taken after any release, so before is the file as Assign finds it.
    const QByteArray before = readSettingsFile();
    assign();
    // Still unreadable: Assign refuses and gives the reason, keeps the editor open, and writes and
    // applies nothing.
    if (!readableAtSave) {
        QCOMPARE(m_boxes->texts(),
                 QStringList{test::refusal(
                     SettingsFilePath(),
                     QStringLiteral(
                         "It could not be read, and saving over it would lose what it holds. ") +
                         reason)});
        QVERIFY(editor->isVisible());
        QCOMPARE(readSettingsFile(), before);
        QCOMPARE(m_applied, 0);
        return;
    }
    QCOMPARE(m_boxes->texts(), QStringList());
    // Readable again: the save merges, so only the one changed caption differs from the example
    // file.
    QCOMPARE(readSettingsFile(),
             QByteArray(example).replace("Tales from the Lighthouse", "Only this changed"));
    QCOMPARE(m_applied, 1);
}

void TestEditor::keysRemovedMeanwhile_data()
{
    // While the editor is open, Button2's line is taken out of the file by hand; the author then
    // changes the row's field and saves.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("button2"); // Button2's line after the save, or nothing
    QTest::newRow("not changed here: it stays out") << "edtFormCaption" << QByteArray();
    QTest::newRow("changed here: the author's value")
        << "edtMs2BtnCaption" << QByteArray("Button2=Typed\n");
}

void TestEditor::keysRemovedMeanwhile()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, button2);
    // LabelCaption was not there when the editor opened: the save writes what the editor showed.
    const QByteArray example = test::testData(QStringLiteral("example.ini"));
    // At opening the file has no LabelCaption line, so the editor shows that field empty.
    writeSettingsFile(QByteArray(example).replace("LabelCaption=Write to the author\n", ""));
    openEditor();
    // Then, while the editor is open, the Button2 line is taken out as well.
    writeSettingsFile(QByteArray(example)
                          .replace("LabelCaption=Write to the author\n", "")
                          .replace("Button2=Fog Bell\n", ""));
    control<QLineEdit>(field.toLatin1().constData())->setText(QStringLiteral("Typed"));
    assign();
    QVERIFY(!m_editor->isVisible());
    const QByteArray file = readSettingsFile();
    // Button2 comes back only when its field was changed here; otherwise the removal made outside
    // the editor stands.
    QCOMPARE(file.count("Button2="), button2.isEmpty() ? 0 : 1);
    if (!button2.isEmpty())
        QVERIFY2(file.contains("\n" + button2), file.constData());
    // LabelCaption is saved empty, the value the editor showed. Button3, touched by neither, stays
    // as in the example.
    QVERIFY2(file.contains("\nLabelCaption=\n"), file.constData());
    QVERIFY2(file.contains("\nButton3=Last Light\n"), file.constData());
}

void TestEditor::twoCopiesKeepEachOthersChanges_data()
{
    // Copy A and copy B both open the editor on one file; A changes a setting and saves, then B
    // changes a setting and saves.
    QTest::addColumn<QString>("changedByA");
    QTest::addColumn<QString>("changedByB");
    QTest::addColumn<QByteArray>("saved"); // what the file's lines become
    QTest::addColumn<QString>("told");     // what B is told, if anything
    // The start of what B is told; each row adds the names of the settings both copies changed.
    const QString told = QStringLiteral(
        "Another copy of the program saved the settings after this editor opened, "
        "and it had changed these settings too. Your values have replaced its values:\n\n");
    // A changes the caption and B the first button: the file ends up with both values, and B is
    // told nothing.
    QTest::newRow("different settings: both kept")
        << "caption"
        << "button 1"
        << QByteArray("FormCaption=A's caption\nLabelCaption=Write to the "
                      "author\nEmailOrURL=author@example.org\n"
                      "Button1=B's button\n")
        << "";
    QTest::newRow("the same setting: B's wins, B is told")
        << "button 1"
        << "button 1"
        << QByteArray("FormCaption=Tales from the Lighthouse\nLabelCaption=Write to the author\n"
                      "EmailOrURL=author@example.org\nButton1=B's button\n")
        << told + "Manuscript 1's button caption";
    // A writes the very value B will write; since the two agree, B is not told of a clash.
    QTest::newRow("the same setting, the same value: nothing to tell")
        << "button 1, as B"
        << "button 1"
        << QByteArray("FormCaption=Tales from the Lighthouse\nLabelCaption=Write to the author\n"
                      "EmailOrURL=author@example.org\nButton1=B's button\n")
        << "";
    // A's font size and B's form colour are separate settings, so both are kept: FormColor becomes
    // clBlack from B's black, and FontSize becomes A's 20.
    QTest::newRow("font and colour: both kept")
        << "font"
        << "colour"
        << QByteArray(
               "FormColor=clBlack\nFontColor=clMaroon\nFontName=Bookman Old Style\nFontSize=20\n")
        << "";
    // A's size and B's italic both belong to the font, which is merged as a whole. B's font wins,
    // so the size stays 10 and FontItalics becomes 1, and B is told "Font".
    QTest::newRow("the font as a whole: B's wins, B is told")
        << "font"
        << "italic"
        << QByteArray(
               "FormColor=$00E6F5FF\nFontColor=clMaroon\nFontName=Bookman Old Style\nFontSize=10\n"
               "FontBold=1\nFontItalics=1\n")
        << told + "Font";
}

void TestEditor::twoCopiesKeepEachOthersChanges()
{
    QFETCH(QString, changedByA);
    QFETCH(QString, changedByB);
    QFETCH(QByteArray, saved);
    QFETCH(QString, told);
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    // Two editors built directly, not through openEditor, and both shown before either saves, so
    // each starts from the example file as it was.
    TfCustomSettings a, b;
    a.show();
    b.show();
    // Makes one named change in an editor, either text typed into a field or a font or colour
    // chosen through its button. who goes into the typed text.
    auto change = [](TfCustomSettings &editor, const QString &what, const QString &who) {
        auto *caption = editor.findChild<QLineEdit *>(QStringLiteral("edtFormCaption"));
        auto *button = editor.findChild<QLineEdit *>(QStringLiteral("edtMs1BtnCaption"));
        if (what == "caption")
            caption->setText(who + QStringLiteral("'s caption"));
        else if (what == "button 1")
            button->setText(who + QStringLiteral("'s button"));
        else if (what == "button 1, as B")
            button->setText(QStringLiteral("B's button"));
        // A font or a colour chosen in its dialog.
        if (what == "font" || what == "italic") {
            // Captures what by value, so the chooser still knows which change to make when the
            // button calls it.
            widgets::setFontChooser([what](const widgets::FontChoice &initial) {
                QFont font = initial.font;
                if (what == "font")
                    font.setPointSize(20);
                else
                    font.setItalic(true);
                return widgets::FontChoice{font, initial.color};
            });
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnFont")),
                              Qt::LeftButton);
        }
        if (what == "colour") {
            widgets::setColorChooser(
                [](const QColor &) { return std::optional<QColor>(QColor(0, 0, 0)); });
            QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("btnFormColor")),
                              Qt::LeftButton);
        }
    };
    // A saves first and must close without a message; only then does B change and save over A's
    // file.
    change(a, changedByA, QStringLiteral("A"));
    QTest::mouseClick(a.findChild<QPushButton *>(QStringLiteral("btnAssignUserSettings")),
                      Qt::LeftButton);
    QVERIFY(!a.isVisible());
    QCOMPARE(m_boxes->texts(), QStringList());
    change(b, changedByB, QStringLiteral("B"));
    QTest::mouseClick(b.findChild<QPushButton *>(QStringLiteral("btnAssignUserSettings")),
                      Qt::LeftButton);
    QVERIFY(!b.isVisible());
    QCOMPARE(m_boxes->texts(), told.isEmpty() ? QStringList() : QStringList{told});
    const QByteArray file = readSettingsFile();
    // Each expected line must appear whole, between line breaks, somewhere in the file; lines not
    // listed are not checked.
    for (const QByteArray &line : saved.split('\n')) {
        if (!line.isEmpty())
            QVERIFY2(file.contains("\n" + line + "\n"), line.constData());
    }
}

// A save that waits for another copy's shows a busy cursor, and goes on once that copy is done;
// the window keeps painting meanwhile, but takes no second save.
void TestEditor::waitingForAnotherCopyShows()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    QProcess holder;
    // The holder takes the save lock, prints "locked" and keeps the lock until it reads a line.
    // Waiting for that word makes Assign start while the lock is held.
    holder.start(test::writerProgram(), {QStringLiteral("hold"), SettingsFilePath()});
    QVERIFY2(holder.waitForReadyRead(20000), holder.readAllStandardError().constData());
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
    openEditor();
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("After the wait"));
    bool busySeen = false;
    QTimer watch;
    // Polls every 10 ms. It fires during assign only because the waiting save keeps the event loop
    // running.
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, this, [&] {
        // On the first tick that finds a wait cursor, it presses Assign a second time and then
        // sends the holder its line, freeing the lock so the waiting save can go on.
        if (!busySeen && QApplication::overrideCursor() &&
            QApplication::overrideCursor()->shape() == Qt::WaitCursor) {
            busySeen = true;
            // Assign pressed again while the first waits is not a second save.
            control<QPushButton>("btnAssignUserSettings")->click();
            holder.write("\n");
        }
    });
    watch.start();
    assign();
    watch.stop();
    QVERIFY2(busySeen, "no busy cursor while the save waited");
    // The override cursor is gone once the save is done.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QVERIFY(holder.waitForFinished(20000));
    QCOMPARE(m_boxes->texts(), QStringList());
    QVERIFY(readSettingsFile().contains("\nFormCaption=After the wait\n"));
    // One apply despite the second click: the click made while waiting started no save of its own.
    QCOMPARE(m_applied, 1);
}

void TestEditor::badColourKeepsEveryText_data()
{
    // fontColor is what the file's FontColor line is set to, and shownFontColor the colour value
    // the editor must hold after opening.
    QTest::addColumn<QByteArray>("fontColor");
    QTest::addColumn<quint32>("shownFontColor");
    QTest::newRow("bad FormColor") << QByteArray("clMaroon") << 0x00000080u;
    // The first bad colour is the one reported.
    QTest::newRow("bad FormColor and FontColor") << QByteArray("dusk") << 0x80000008u;
}

void TestEditor::badColourKeepsEveryText()
{
    QFETCH(QByteArray, fontColor);
    QFETCH(quint32, shownFontColor);
    // FormColor is unreadable in every row; in the second row FontColor is unreadable too.
    writeSettingsFile(test::testData(QStringLiteral("example.ini"))
                          .replace("FormColor=$00E6F5FF", "FormColor=sunset")
                          .replace("FontColor=clMaroon", "FontColor=" + fontColor));
    TfCustomSettings *editor = openEditor(true);
    // One message only, for "sunset", and the editor still opens on every other value in the file.
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("'sunset' is not a valid integer value.")});
    QCOMPARE(editor->formColor(), clBtnFace);
    QCOMPARE(editor->fontColor(), shownFontColor);
    QVERIFY(editor->font().bold());
    QCOMPARE(control<QLineEdit>("edtFormCaption")->text(),
             QStringLiteral("Tales from the Lighthouse"));
    QCOMPARE(control<QLineEdit>("edtManuscript3FileName")->text(), QStringLiteral("LastLight.rtf"));
    QVERIFY(control<QPlainTextEdit>("mmoInfo")->toPlainText().startsWith(
        QStringLiteral("Three short novels.")));
    // Focus and its green highlight are in place despite the message at opening.
    QCOMPARE(QApplication::focusWidget(), control("edtFormCaption"));
    QCOMPARE(fieldColor("edtFormCaption"), Lime);

    assign();
    const QByteArray saved = readSettingsFile();
    QVERIFY(saved.contains("FormCaption=Tales from the Lighthouse\n"));
    // The unreadable FormColor is saved as clBtnFace, the value the editor fell back to.
    QVERIFY(saved.contains("FormColor=clBtnFace\n"));
}

void TestEditor::failingApplyKeepsEditorOpen()
{
    // An editor whose apply step throws EConvertError. Its message is shown with a full stop added
    // and the editor stays open, while the file has already been written.
    m_editor = std::make_unique<TfCustomSettings>(
        [] { throw EConvertError("'x' is not a valid integer value"); });
    m_editor->show();
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("Saved anyway"));
    assign();
    QCOMPARE(m_boxes->texts(), QStringList{QStringLiteral("'x' is not a valid integer value.")});
    QVERIFY(m_editor->isVisible());
    QVERIFY(readSettingsFile().contains(test::asNewFile("FormCaption=Saved anyway\n")));
}

// Each save writes the page for readers without the program beside the settings, from what was
// saved; a page of that name the program did not write is kept and named once.
void TestEditor::readerPageFollowsEverySave()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    // ReaderPagePathFor gives where the page sits beside the settings file.
    const QString page = ReaderPagePathFor(SettingsFilePath());
    // The page's bytes, or a fixed text when it cannot be opened, so a missing page fails the
    // checks with a readable message.
    auto pageBytes = [&] {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no page)");
    };
    // The launcher keeps what the author was told for the run, over every opening of the editor.
    QStringList toldAboutPages;
    // One opening, caption change and save. The shared list is handed to each editor, so a warning
    // already given in an earlier opening is not shown again.
    auto saveCaption = [&](const QString &caption) {
        openEditor()->setToldAboutPages(&toldAboutPages);
        control<QLineEdit>("edtFormCaption")->setText(caption);
        assign();
        QVERIFY(!m_editor->isVisible());
    };

    saveCaption(QStringLiteral("First <Tales>"));
    // The caption is escaped in the page's heading: < and > become &lt; and &gt;.
    QVERIFY2(pageBytes().contains("<h1>First &lt;Tales&gt;</h1>"), pageBytes().constData());
    // The page is recognised as one the program wrote; the author's page written below is not.
    QVERIFY(IsOwnReaderPage(pageBytes()));
    saveCaption(QStringLiteral("Second"));
    QVERIFY2(pageBytes().contains("<h1>Second</h1>"), pageBytes().constData());
    // The page equals ReaderPageBytes of the file just saved, byte for byte.
    QCOMPARE(pageBytes(), ReaderPageBytes(TSettingsFile(SettingsFilePath())));
    QVERIFY(m_boxes->texts().isEmpty());

    const QByteArray authors = "<!DOCTYPE html><title>My own page</title>\n";
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(authors);
    }
    // Two saves over the author's page: the page is kept both times, and one box, not two, names
    // it.
    saveCaption(QStringLiteral("Third"));
    saveCaption(QStringLiteral("Fourth"));
    QCOMPARE(TSettingsFile(SettingsFilePath())
                 .ReadText(SettingsSection, QStringLiteral("FormCaption"), {}),
             QStringLiteral("Fourth"));
    QCOMPARE(pageBytes(), authors);
    QCOMPARE(m_boxes->texts(),
             QStringList{
                 QStringLiteral(
                     "The settings are saved. Beside them, %1 was not written by this program (or "
                     "was changed since), so it is left as it is and does not show these settings. "
                     "Rename or remove it, and the next save writes the page for readers without "
                     "the program there.")
                     .arg(QDir::toNativeSeparators(page))});
    // Four saves and four applies: keeping the author's page does not stop a save from being
    // applied.
    QCOMPARE(m_applied, 4);
}

// The settings are saved and the editor closes as after any save; the page's failure is named.
void TestEditor::readerPageThatCannotBeWritten()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    // The page of an earlier save, which the author then marked read-only.
    const QString page = ReaderPagePathFor(SettingsFilePath());
    // The page as an earlier save writes it, then made readable only, for everyone.
    const QByteArray old = ReaderPageBytes(TSettingsFile(SettingsFilePath()));
    QVERIFY(test::writeFile(page, old));
    QVERIFY(QFile::setPermissions(page, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Gives write permission back before removing, so the page does not stay behind read-only
    // however the slot ends.
    auto remove = qScopeGuard([&] {
        QFile::setPermissions(page, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(page);
    });
    openEditor();
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("Saved"));
    assign();
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(m_applied, 1);
    QCOMPARE(TSettingsFile(SettingsFilePath())
                 .ReadText(SettingsSection, QStringLiteral("FormCaption"), {}),
             QStringLiteral("Saved"));
    // The settings are saved and the editor closes, and one critical box names the page and the
    // reason. The page keeps its old bytes.
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral(
                             "The settings are saved, but the page for readers without the program "
                             "is not:\n\nUnable to write to %1\n\nThe file is read-only.")
                             .arg(QDir::toNativeSeparators(page))});
    QCOMPARE(m_boxes->boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(test::readFile(page), old);
}

// Each save writes READ ME FIRST.txt beside the settings too, for the caption just saved; the
// author's own file of that name is kept and named once.
void TestEditor::readMeFollowsEverySave()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    const QString readMe = ReadMePathFor(SettingsFilePath());
    QStringList toldAboutPages;
    auto saveCaption = [&](const QString &caption) {
        openEditor()->setToldAboutPages(&toldAboutPages);
        control<QLineEdit>("edtFormCaption")->setText(caption);
        assign();
        QVERIFY(!m_editor->isVisible());
    };

    saveCaption(QString::fromUtf8("Möwen über Föhr"));
    const QByteArray first = test::readFile(readMe);
    // The first line holds the caption just saved followed by ": read me first" and a CRLF, after
    // the same leading bytes that the second save's check expects.
    QVERIFY2(first.startsWith("\xEF\xBB\xBF"
                              "M\xC3\xB6wen \xC3\xBC"
                              "ber F\xC3\xB6hr: read me first\r\n"),
             first.constData());
    // IsOwnReadMe knows this note as the program's own, unlike the author's file written below.
    QVERIFY(IsOwnReadMe(first));
    saveCaption(QStringLiteral("Second"));
    QVERIFY(test::readFile(readMe).startsWith("\xEF\xBB\xBFSecond: read me first\r\n"));
    QVERIFY(m_boxes->texts().isEmpty());

    // The author's own read-me: kept through the next two saves and named in a single box.
    const QByteArray authors = "Start the program and enjoy the tales.\r\n";
    QVERIFY(test::writeFile(readMe, authors));
    saveCaption(QStringLiteral("Third"));
    saveCaption(QStringLiteral("Fourth"));
    QCOMPARE(test::readFile(readMe), authors);
    QCOMPARE(
        m_boxes->texts(),
        QStringList{QStringLiteral("The settings are saved. Beside them, %1 was not written by "
                                   "this program (or was changed since), so it is left as it "
                                   "is. Rename or remove it, and the next save writes there "
                                   "the note that tells readers what to do first.")
                        .arg(QDir::toNativeSeparators(readMe))});
    QCOMPARE(m_applied, 4);
}

// A read-me that cannot be written is named after the save, which stands.
void TestEditor::readMeThatCannotBeWritten()
{
    writeSettingsFile(test::testData(QStringLiteral("example.ini")));
    const QString readMe = ReadMePathFor(SettingsFilePath());
    const QByteArray old = ReadMeBytes(TSettingsFile(SettingsFilePath()));
    QVERIFY(test::writeFile(readMe, old));
    QVERIFY(QFile::setPermissions(readMe, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Restores the owner's write permission first, so that the remove can succeed after the test.
    auto remove = qScopeGuard([&] {
        QFile::setPermissions(readMe, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(readMe);
    });
    openEditor();
    control<QLineEdit>("edtFormCaption")->setText(QStringLiteral("Saved"));
    assign();
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(TSettingsFile(SettingsFilePath())
                 .ReadText(SettingsSection, QStringLiteral("FormCaption"), {}),
             QStringLiteral("Saved"));
    // The save stands, and the box names the read-me and why it could not be written; the old note
    // is untouched.
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral("The settings are saved, but the note that tells readers "
                                        "what to do first is not:\n\nUnable to write to %1\n\nThe "
                                        "file is read-only.")
                             .arg(QDir::toNativeSeparators(readMe))});
    QCOMPARE(m_boxes->boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(test::readFile(readMe), old);
}

void TestEditor::previewTouchesOnlyWhatItShould()
{
    TfCustomSettings *editor = openEditor();
    const QColor panelBefore = control("Panel1")->palette().color(QPalette::Window);
    const QColor buttonBefore = control("btnFont")->palette().color(QPalette::Button);
    // offered records the colour the chooser was opened with.
    QColor offered;
    widgets::setColorChooser([&](const QColor &initial) {
        offered = initial;
        return QColor(0x20, 0x30, 0x40);
    });
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    QCOMPARE(offered, platform::systemColor(15)); // the button face, as the desktop shows it
    // The form colour is held with red in the low byte: QColor(0x20, 0x30, 0x40) becomes
    // 0x00403020.
    QCOMPARE(editor->formColor(), 0x00403020u);
    QCOMPARE(editor->palette().color(QPalette::Window), QColor(0x20, 0x30, 0x40));
    // The preview colours the window only; Panel1, the buttons and the fields keep their own
    // colours.
    QCOMPARE(control("Panel1")->palette().color(QPalette::Window), panelBefore);
    QCOMPARE(control("btnFont")->palette().color(QPalette::Button), buttonBefore);
    QCOMPARE(fieldColor("edtLabelCaption"), platform::systemColor(5));

    QFont big(QStringLiteral("DejaVu Serif"), 14);
    big.setItalic(true);
    widgets::setFontChooser([&](const widgets::FontChoice &) {
        return widgets::FontChoice{big, QColor(200, 0, 0)};
    });
    QTest::mouseClick(control<QPushButton>("btnFont"), Qt::LeftButton);
    // The chosen font reaches labels, fields, the memo and the buttons alike.
    for (const char *name :
         {"Label1", "Label16", "edtFormCaption", "mmoInfo", "btnFont", "btnAssignUserSettings"}) {
        QCOMPARE(control(name)->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(control(name)->font().pointSize(), 14);
        QVERIFY(control(name)->font().italic());
    }
    // The text colour shows on the samples; the editor's own labels keep the desktop's.
    QCOMPARE(control("lblSample")->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    QCOMPARE(control("btnSample")->palette().color(QPalette::ButtonText), QColor(200, 0, 0));
    QCOMPARE(control("Label3")->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    // QColor(200, 0, 0) held the same way: 200 is 0xC8, in the low byte.
    QCOMPARE(editor->fontColor(), 0x000000C8u);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Custom Settings"));
}

void TestEditor::cancelledDialogsChangeNothing()
{
    TfCustomSettings *editor = openEditor();
    QList<QColor> offered;
    // The first call returns red and later calls cancel; every call records the colour it was
    // opened with.
    widgets::setColorChooser([&](const QColor &initial) {
        offered << initial;
        return offered.size() == 1 ? std::optional<QColor>(QColor(Qt::red)) : std::nullopt;
    });
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    // The second and third dialogs open on red, the colour chosen before, and cancelling them
    // leaves it: 0x000000FF.
    QCOMPARE(offered, QList<QColor>({platform::systemColor(15), QColor(Qt::red), QColor(Qt::red)}));
    QCOMPARE(editor->formColor(), 0x000000FFu);

    const QFont before = editor->font();
    widgets::setFontChooser([](const widgets::FontChoice &) { return std::nullopt; });
    QTest::mouseClick(control<QPushButton>("btnFont"), Qt::LeftButton);
    // A cancelled font dialog leaves both the font and the font colour as they were.
    QCOMPARE(editor->font(), before);
    QCOMPARE(editor->fontColor(), clWindowText);
}

void TestEditor::realColourDialogIsWired()
{
    TfCustomSettings *editor = openEditor();
    QString seen;
    // Called with the modal window that opens. Here it sets a colour on the real QColorDialog and
    // accepts it, and records the class name so a different dialog fails the compare.
    m_boxes->onOtherModal = [&](QWidget *modal) {
        auto *dialog = qobject_cast<QColorDialog *>(modal);
        seen = modal->metaObject()->className();
        if (!dialog)
            return;
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    };
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    QCOMPARE(seen, QStringLiteral("QColorDialog"));
    // QColor(10, 20, 30) held with red low: 0x0A, 0x14 and 0x1E read from the right give
    // 0x001E140A.
    QCOMPARE(editor->formColor(), 0x001E140Au);

    // Opened from the keyboard, the dialog leaves the field in editing: it stays green.
    m_editor->activateWindow();
    // The editor must be the active window again before the keyboard part, or Alt+C would not
    // reach it.
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    control("edtMs2BtnCaption")->setFocus();
    QColor whileOpen;
    m_boxes->onOtherModal = [&](QWidget *modal) {
        // Once the keyboard is in the dialog, the editor has lost the active window.
        if (QTest::qWaitFor([&] { return modal->isAncestorOf(QApplication::focusWidget()); }))
            whileOpen = fieldColor("edtMs2BtnCaption");
        // Rejected whether or not the focus was found, so the dialog's loop ends and the test goes
        // on.
        static_cast<QDialog *>(modal)->reject();
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    // whileOpen stays invalid until the dialog has had the keyboard; QTRY gives the dialog time to
    // open.
    QTRY_VERIFY(whileOpen.isValid());
    QCOMPARE(whileOpen, Lime);
    // After the dialog closes, focus is back in the field it was opened from.
    QCOMPARE(m_editor->focusWidget(), control("edtMs2BtnCaption"));
}

void TestEditor::f1OpensHelp()
{
    // The help file is expected beside the test executable. It is created empty for the test and
    // removed right after F1, before the compare, so it does not linger if the compare fails.
    const QString help =
        QCoreApplication::applicationDirPath() + QStringLiteral("/FolionixHelp.rtf");
    QVERIFY(test::touch(help));
    openEditor(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QFile::remove(help);
    // m_opened lists what the editor asked to open: the help file, once.
    QCOMPARE(m_opened, QStringList{help});
}

// Every field is named by the label above it (and related to it); the buttons say what they do.
void TestEditor::screenReadersTellFieldsApart()
{
    openEditor();
    QCOMPARE(QAccessible::queryAccessibleInterface(m_editor.get())->role(), QAccessible::Dialog);
    QStringList names;
    for (const SettingKey &key : SettingKeys) {
        // Keys without a control, or whose control is not found, are skipped.
        QWidget *input = key.editorControl.isEmpty() ? nullptr : control(key.editorControl.data());
        if (!input)
            continue;
        QAccessibleInterface *field = QAccessible::queryAccessibleInterface(input);
        const QString name = field->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), key.editorControl.data());
        names << name;
        // The first Label relation must lead to a label whose name equals the field's name.
        const auto labels = field->relations(QAccessible::Label);
        QVERIFY2(!labels.isEmpty() && labels.first().first->text(QAccessible::Name) == name,
                 key.editorControl.data());
    }
    // Sixteen named fields, checked as a count here and as sixteen distinct names below.
    QCOMPARE(names.size(), 16);
    QCOMPARE(names.first(), QStringLiteral("What would you like the program's caption to say? "
                                           "(this form's caption is \"Custom Settings\")"));
    QVERIFY(names.contains(QStringLiteral("Manuscript 4's file name")));
    QVERIFY(
        names.contains(QStringLiteral("Text to display when user selects the \"Info\" button")));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 16); // no two alike
    for (const char *button : {"btnAssignUserSettings", "btnFormColor", "btnFont"}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control(button));
        // No & in a button's name, so the access-key marker is not read out.
        QVERIFY(!face->text(QAccessible::Name).contains(u'&'));
        QVERIFY2(!face->text(QAccessible::Description).isEmpty(), button);
    }
}

void TestEditor::hostileFilesOpenEditor_data()
{
    test::addHostileFileRows();
}

// Whatever the file holds, the editor opens on it, and says nothing. (The launcher's half, that
// it starts on it, is its own test, hostileFilesOpenLauncher.)
void TestEditor::hostileFilesOpenEditor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    writeSettingsFile(bytes);
    QElapsedTimer clock;
    // Timed from just before openEditor, the time is logged on every row and capped at ten
    // seconds.
    clock.start();
    openEditor();
    const qint64 editorMs = clock.elapsed();
    qInfo("editor %lld ms", editorMs);
    // Generous for sanitizer builds on a loaded machine; a file that hangs the window fails.
    QVERIFY2(editorMs < 10000, qPrintable(QStringLiteral("editor %1 ms").arg(editorMs)));
    // The field shows the row's caption, except that a row whose caption is "Replace this" expects
    // an empty field.
    QCOMPARE(control<QLineEdit>("edtFormCaption")->text(),
             caption == "Replace this" ? QString() : caption);
    QCOMPARE(m_boxes->texts(), QStringList());
}

void TestEditor::fieldsReadOnAuthorsColours_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("darkDesktop"); // light text on dark fields, as a dark theme has it
    QTest::newRow("white on navy") << QColor(Qt::white) << false;
    QTest::newRow("black on navy") << QColor(Qt::black) << false;
    QTest::newRow("white on navy, dark desktop") << QColor(Qt::white) << true;
}

// The author's colours are previewed on the samples; the editor's own fields keep the desktop's
// colours and a green highlight that reads, whatever the author chose.
void TestEditor::fieldsReadOnAuthorsColours()
{
    QFETCH(QColor, text);
    QFETCH(bool, darkDesktop);
    // The desktop palette is saved and put back by the guard on every way out, so the dark palette
    // does not reach later rows.
    const QPalette desktop = QApplication::palette();
    const auto restore = qScopeGuard([&] { QApplication::setPalette(desktop); });
    if (darkDesktop) {
        QPalette dark = desktop;
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        QApplication::setPalette(dark);
    }
    TfCustomSettings *editor = openEditor(true);
    // The form colour becomes Navy and the font the bold 20-point one in the row's text colour;
    // the samples show both.
    widgets::setColorChooser([](const QColor &) { return Navy; });
    QTest::mouseClick(control<QPushButton>("btnFormColor"), Qt::LeftButton);
    QFont big = editor->font();
    big.setPointSize(20);
    big.setBold(true); // thick strokes: pixels of the text's own colour on the screen
    widgets::setFontChooser([&](const widgets::FontChoice &) {
        return widgets::FontChoice{big, text};
    });
    QTest::mouseClick(control<QPushButton>("btnFont"), Qt::LeftButton);
    QCOMPARE(control("lblSample")->palette().color(QPalette::Window), Navy);
    QCOMPARE(control("lblSample")->palette().color(QPalette::WindowText), text);
    QCOMPARE(control("btnSample")->palette().color(QPalette::ButtonText), text);

    auto *caption = control<QLineEdit>("edtLabelCaption");
    // Capital H's give wide strokes for shownContrast to find.
    caption->setText(QStringLiteral("HHHH"));
    // Checked first without focus, then with focus and the green highlight.
    for (const bool focused : {false, true}) {
        if (focused) {
            caption->setFocus(Qt::TabFocusReason);
            caption->deselect(); // the selection is the desktop's colours
        }
        QCOMPARE(fieldColor("edtLabelCaption"), focused ? Lime : platform::systemColor(5));
        const double shown = shownContrast(caption);
        QVERIFY2(
            shown >= ReadableContrast,
            qPrintable(
                QStringLiteral("contrast %1 on the screen, focused: %2").arg(shown).arg(focused)));
    }
    // Besides the pixels, each field's palette text against base must reach ReadableContrast.
    for (const SettingKey &key : SettingKeys) {
        if (key.editorControl.isEmpty())
            continue;
        const QPalette palette = control(key.editorControl.data())->palette();
        const double used = contrast(palette.color(QPalette::Text), palette.color(QPalette::Base));
        QVERIFY2(used >= ReadableContrast,
                 qPrintable(QStringLiteral("%1: %2").arg(key.editorControl.data()).arg(used)));
    }
}

void TestEditor::readability_data()
{
    QTest::addColumn<TColor>("form");
    QTest::addColumn<TColor>("font");
    QTest::addColumn<QString>("says"); // the start of what the editor says
    QTest::addColumn<QString>("page"); // how it says the page reads
    // Black on #757575 is 4.56:1, on #747474 4.49:1: the two sides of 4.5, shown rounded down.
    QTest::newRow("black on grey 75")
        << TColor(0x757575) << clBlack << "The text reads well on the launcher's buttons ("
        << "the reader's page (4.5:1).";
    // Grey 74 falls just under 4.5:1 and is shown as 4.4:1, not rounded up to 4.5.
    QTest::newRow("black on grey 74")
        << TColor(0x747474) << clBlack << "Hard to read, below 4.5:1: the reader's page (4.4:1)."
        << "the reader's page (4.4:1)";
    // The button face is the desktop's light grey.
    QTest::newRow("white on navy")
        << TColor(0x800000) << clWhite << "Hard to read, below 4.5:1: the launcher's buttons (1."
        << "";
    QTest::newRow("navy on navy") << TColor(0x800000) << TColor(0x800000)
                                  << "Hard to read, below 4.5:1: the reader's page (1.0:1)."
                                  << "the reader's page (1.0:1)";
}

// How the text colour reads where readers see it, said under the colour and font buttons.
void TestEditor::readability()
{
    QFETCH(TColor, form);
    QFETCH(TColor, font);
    QFETCH(QString, says);
    QFETCH(QString, page);
    // English numbers (4.5, not 4,5), whatever the machine's language.
    const QLocale system;
    // The default locale is set to US English for the compare and put back by the guard.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
    // Colours are written as $ and eight hex digits: TColor(0x757575) gives FormColor=$00757575.
    writeSettingsFile(QStringLiteral("[UserFormSettings]\nFormColor=$%1\nFontColor=$%2\n")
                          .arg(form, 8, 16, QLatin1Char('0'))
                          .arg(font, 8, 16, QLatin1Char('0'))
                          .toUtf8());
    openEditor();
    const QString said = control<QLabel>("lblReadable")->text();
    QVERIFY2(said.startsWith(says), qPrintable(said));
    // The page is mentioned exactly in the rows that give a page text; for white on navy it must
    // not be.
    QCOMPARE(said.contains(QLatin1String("the reader's page (")), !page.isEmpty());
    QVERIFY2(said.contains(page), qPrintable(said));
}

void TestEditor::addressMark_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("says");   // the start of what the mark says
    QTest::addColumn<QString>("mended"); // the address after a click on the mark
    using V = AddressCheck::Verdict;
    // An empty address: the mark says "No address" and a click leaves the field empty.
    QTest::newRow("empty") << "" << int(V::Empty) << "No address"
                           << "";
    QTest::newRow("e-mail") << "x@y.z" << int(V::Mail) << "An e-mail address"
                            << "x@y.z";
    QTest::newRow("mailto") << "mailto:x@y.z" << int(V::Mail) << "An e-mail address"
                            << "mailto:x@y.z";
    QTest::newRow("web page") << "https://x.y" << int(V::Web) << "A web page"
                              << "https://x.y";
    QTest::newRow("www") << "www.example.org" << int(V::LooksWeb)
                         << "This looks like a web page, but without https:// in front the link "
                            "hands \u201cmailto:www.example.org\u201d to the mail program."
                         << "https://www.example.org";
    QTest::newRow("domain") << "olof-geschichten.de/buch" << int(V::LooksWeb)
                            << "This looks like a web page"
                            << "https://olof-geschichten.de/buch";
    QTest::newRow("space") << "a b@c.de" << int(V::Space)
                           << "The address contains a space: the link hands \u201cmailto:a "
                              "b@c.de\u201d to the mail program as it is"
                           << "a b@c.de";
    // Containing "http:" somewhere does not make the text a web page.
    QTest::newRow("script") << "javascript:alert('http:')" << int(V::NoAddress)
                            << "Neither an e-mail address nor a web page: the link hands "
                               "\u201cmailto:javascript:alert('http:')\u201d"
                            << "javascript:alert('http:')";
    QTest::newRow("two @") << "a@b@c.de" << int(V::NoAddress) << "Neither"
                           << "a@b@c.de";
    QTest::newRow("scheme alone") << "https://" << int(V::NoAddress) << "Neither"
                                  << "https://";
}

// The address field's mark says what the launcher's link will do with the address; a web page
// written without its scheme gets it from a click on the mark.
void TestEditor::addressMark()
{
    QFETCH(QString, address);
    QFETCH(int, verdict);
    QFETCH(QString, says);
    QFETCH(QString, mended);
    // The verdict is checked on CheckAddress directly first, then the same text through the
    // field's mark.
    QCOMPARE(int(CheckAddress(address).verdict), verdict);
    openEditor();
    auto *edit = control<QLineEdit>("edtEmailAddressOrWebSite");
    // Set to "x" first so that setting the row's text is a change even when it is empty, and the
    // mark is updated.
    edit->setText(QStringLiteral("x"));
    edit->setText(address);
    auto *mark = edit->findChild<QAction *>(QStringLiteral("addressMark"));
    QVERIFY(mark);
    QVERIFY2(mark->toolTip().startsWith(says), qPrintable(mark->toolTip()));
    // The mark's tooltip is repeated as the field's tooltip and as its accessible description.
    QCOMPARE(edit->toolTip(), mark->toolTip());
    QCOMPARE(edit->accessibleDescription(), mark->toolTip());
    // Triggering the mark changes only the rows that look like a web page; every other row keeps
    // its text.
    mark->trigger();
    QCOMPARE(edit->text(), mended);
}

void TestEditor::assignAsksAboutAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("asked"); // empty: saved without a question
    QTest::newRow("e-mail") << "author@example.org"
                            << "";
    QTest::newRow("web page") << "https://www.olof-geschichten.de"
                              << "";
    QTest::newRow("none") << ""
                          << "";
    QTest::newRow("web page without https://")
        << "www.olof-geschichten.de"
        << "The address behind the link does not look right:\n\n\u201cwww.olof-geschichten.de"
           "\u201d: This looks like a web page, but without https:// in front the link hands "
           "\u201cmailto:www.olof-geschichten.de\u201d to the mail program. Click the mark to "
           "write it as https://www.olof-geschichten.de.\n\nSave anyway?";
    QTest::newRow("space") << "a b@c.de"
                           << "The address behind the link does not look right:\n\n\u201ca "
                              "b@c.de\u201d: The address contains a space: the link hands "
                              "\u201cmailto:a b@c.de\u201d to the mail program as it is, and no "
                              "address has one.\n\nSave anyway?";
}

// Assign asks before it saves an address that looks wrong: Go back keeps the editor open and
// the file as it was, Save anyway saves it as written.
void TestEditor::assignAsksAboutAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, asked);
    // Each row runs twice, first answering Go back and then Save anyway, each time on a fresh
    // editor with no settings file.
    for (const bool saveIt : {false, true}) {
        openEditor();
        control<QLineEdit>("edtEmailAddressOrWebSite")->setText(address);
        QStringList questions;
        // Records every question asked; escapeButton is the Go back answer.
        m_boxes->answer = [&](QMessageBox *box) {
            questions << box->text();
            return saveIt ? saveAnyway(box) : box->escapeButton();
        };
        assign();
        QCOMPARE(questions, asked.isEmpty() ? QStringList() : QStringList{asked});
        const bool saved = asked.isEmpty() || saveIt;
        QCOMPARE(m_editor->isVisible(), !saved);
        // The file exists only after a save, since each pass starts without one.
        QCOMPARE(QFile::exists(SettingsFilePath()), saved);
        if (saved) {
            const TSettingsFile ini(SettingsFilePath());
            // The default "-" tells a missing key apart from a saved empty address.
            QCOMPARE(
                ini.ReadText(SettingsSection, QStringLiteral("EmailOrURL"), QStringLiteral("-")),
                address);
        }
        // The editor is dropped and the file removed, so the second pass starts as the first did.
        m_editor.reset();
        test::removeSettingsFile();
    }
}

void TestEditor::assignRowOnSmallScreens_data()
{
    QTest::addColumn<QSize>("screen"); // in pixels of the device, a 40-pixel task bar taken off
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("fontSize");
    // Five rows, each checked in a process of its own.
    QTest::newRow("1366x768 at 125 %") << QSize(1366, 728) << 1.25 << 8;
    QTest::newRow("1366x768 at 150 %") << QSize(1366, 728) << 1.5 << 8;
    QTest::newRow("1366x768 at 150 %, 12 pt") << QSize(1366, 728) << 1.5 << 12;
    QTest::newRow("1920x1080 at 125 %") << QSize(1920, 1040) << 1.25 << 8;
    QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1040) << 1.5 << 8;
}

// On a small screen at a large scale the window stays on the screen, its fields scroll and
// "Assign Settings and Close" stays in view outside them. Each screen is a run of this program
// of its own, on a screen of that size at that scale.
void TestEditor::assignRowOnSmallScreens()
{
    QFETCH(QSize, screen);
    QFETCH(double, scale);
    QFETCH(int, fontSize);
    // Set only in the child run started below; there the row is checked on the configured screen.
    if (!qEnvironmentVariableIsEmpty("FOLIONIX_SCREEN_CHECK")) {
        writeSettingsFile(
            QStringLiteral("[UserFormSettings]\nFontSize=%1\n").arg(fontSize).toUtf8());
        TfCustomSettings *editor = openEditor();
        const QRect room = editor->screen()->availableGeometry();
        // The available height in device-independent pixels must be the configured height over the
        // scale, within one pixel: 728 at 1.25 is 582.4, rounded to 582.
        QVERIFY2(qAbs(room.height() - qRound(screen.height() / scale)) <= 1,
                 qPrintable(QStringLiteral("screen %1 high").arg(room.height())));
        const QRect outer = test::outerGeometry(editor);
        QVERIFY2(room.contains(outer),
                 qPrintable(QStringLiteral("window %1,%2 %3x%4 on a screen %5x%6")
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(room.width())
                                .arg(room.height())));
        auto *assign = control<QPushButton>("btnAssignUserSettings");
        // Assign lies outside the scroll area, so scrolling the fields never hides it.
        QVERIFY(!control("scroll")->isAncestorOf(assign));
        const QRect shown(assign->mapTo(editor, QPoint()), assign->size());
        // Fully shown: inside the window, visible, and with its whole rectangle as its visible
        // region.
        QVERIFY2(editor->rect().contains(shown) && assign->isVisible() &&
                     assign->visibleRegion() == QRegion(assign->rect()),
                 qPrintable(QStringLiteral("Assign at %1,%2 %3x%4 in a window %5x%6")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(editor->width())
                                .arg(editor->height())));
        return;
    }
    // The parent run needs the offscreen platform, whose configfile option sets the screen.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("the screens are those of Qt's offscreen platform");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One screen of the row's size at 96 dpi with a device pixel ratio of 1; the scale comes from
    // QT_SCALE_FACTOR instead.
    file.write(
        QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, )"
                       R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
            .arg(screen.width())
            .arg(screen.height())
            .toUtf8());
    file.close();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FOLIONIX_SCREEN_CHECK"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this executable again with only this slot and this row's data tag.
    run.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("assignRowOnSmallScreens:") + QString::fromUtf8(QTest::currentDataTag())});
    QVERIFY2(run.waitForFinished(120000), "the run for one screen did not end");
    const QString output = QString::fromUtf8(run.readAll());
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
    // Three passes: initTestCase, the row and cleanupTestCase, which in the child leaves the
    // documents in place.
    QVERIFY2(output.contains(QLatin1String("Totals: 3 passed, 0 failed")), qPrintable(output));
}

// QTEST_MAIN creates the application object the widgets need and runs every slot in order.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
