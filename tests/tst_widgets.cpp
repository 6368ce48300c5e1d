/*
 * Drives the program's widgets and dialogs with Qt Test, one slot per behaviour, most of them with
 * a _data partner whose rows reach the slot through QFETCH. Message boxes and other modal dialogs
 * are read and answered through MessageBoxWatcher: a test sets its whileOpen or onOtherModal
 * callback, then calls the function that opens the box, and the callback is handed the box to
 * measure, press keys in or close. The line-edit tests build every text with lineText, so each
 * text ends in the same words and each key lands at an offset known from the text's size. The memo
 * tests build theirs with prose or paragraphs and check wholeText() against the text put in, or
 * against Qt's own QPlainTextEdit given the same keys. The tests that install translations or set
 * the default locale remove the translators, and those that set a locale reset it, before they
 * return.
 */
#include "platform/Shell.h"
#include "support/GuiSupport.h"
#include "widgets/Choosers.h"
#include "widgets/Dialogs.h"
#include "widgets/FontDialog.h"
#include "widgets/HandOver.h"
#include "widgets/LongLineEdit.h"
#include "widgets/LongPlainTextEdit.h"
#include "widgets/Shortcuts.h"
#include "widgets/TextSteps.h"
#include "widgets/Translations.h"

#include <QAbstractProxyModel>
#include <QAbstractSpinBox>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <limits>
#include <memory>

using namespace folionix;
using namespace folionix::widgets;
using test::MessageBoxWatcher;

namespace {

// Every line-edit text ends in these words, so that moves by words have known stops.
const QString Tail = QStringLiteral(" alpha beta.gamma");

// Exactly `size` characters: "lorem " over and over, then Tail.
QString lineText(qsizetype size)
{
    // One more repetition than size / 6 gives at least size characters of "lorem " before the cut;
    // for size 20 that is 4 repetitions, 24 characters.
    QString text = QStringLiteral("lorem ").repeated(size / 6 + 1);
    // Keeps size - 17 characters, so that Tail's 17 make exactly size: for size 20, "lor" plus
    // Tail. Each size used here is well above Tail's length.
    text.truncate(size - Tail.size());
    return text + Tail;
}

// The text before Tail in lineText(size).
QString filler(qsizetype size)
{
    // For size 20 this is "lor"; the edit rows build their expected texts from it and from the end
    // of Tail, so that only the last words change.
    return lineText(size).chopped(Tail.size());
}

// A piece of text as a line of ASCII: line breaks and other characters as \uXXXX.
QString legible(QStringView text)
{
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

// Where two texts part, told in a line instead of megabytes; empty when they are equal.
QString difference(const QString &actual, const QString &expected)
{
    // Equal texts give the empty string that COMPARE_TEXT takes as success.
    if (actual == expected)
        return {};
    // Counts the common prefix: for "abcX" and "abcY" it stops at 3, and the message then shows
    // "X" against "Y".
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    // Forty code units from the parting point on each side are enough to see what went wrong,
    // while the whole message stays one readable line.
    return QStringLiteral("sizes %1 and %2 (expected), first different at %3: \"%4\" / \"%5\"")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(legible(QStringView(actual).mid(at, 40)), legible(QStringView(expected).mid(at, 40)));
}

// QCOMPARE would print both texts in full, which for the megabyte texts here floods the log; this
// prints only the sizes and where the texts part. The do-while makes the macro one statement, so
// it is safe after an if without braces.
#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        const QString parted = difference((actual), (expected));                                   \
        QVERIFY2(parted.isEmpty(), qPrintable(parted));                                            \
    } while (false)

// The platform's own keys for a command, as the user presses them.
void addKey(QTestEventList &events, QKeySequence::StandardKey key, int times = 1)
{
    // Only the first key of the platform's first binding is sent: a standard key with several
    // bindings is always pressed by its first one, as QKeySequence(StandardKey) orders them.
    const QKeyCombination combination = QKeySequence(key)[0];
    for (int i = 0; i < times; ++i)
        events.addKeyClick(combination.key(), combination.keyboardModifiers());
}

// (A QTestEventList is never assigned to: its assignment shares the events it then deletes.)
QTestEventList keys(std::initializer_list<QKeySequence::StandardKey> list)
{
    // Built and returned whole, so a caller that wants a fresh list never assigns one to another.
    QTestEventList events;
    for (QKeySequence::StandardKey key : list)
        addKey(events, key);
    return events;
}

// Clears and refills the caller's list in place, so a _data function can reuse one list for many
// rows without the assignment the note above warns of.
void startOver(QTestEventList &events, std::initializer_list<QKeySequence::StandardKey> list)
{
    events.clear();
    for (QKeySequence::StandardKey key : list)
        addKey(events, key);
}

// One key that types a whole character, as an emoji key or a compose sequence does.
void typeCharacter(QWidget *widget, const QString &character)
{
    // Qt::Key_unknown with a text carries the whole string in one key event, so a surrogate pair
    // or a joiner arrives as one character and not as two key presses.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
}

// A line edit as the editor's form has it: no length limit of its own.
std::unique_ptr<LongLineEdit> lineEdit(const QString &text)
{
    // The edit is shown so that key events and exposure waits reach a real window; the caller owns
    // it through the unique_ptr and it is deleted at the end of the test.
    auto edit = std::make_unique<LongLineEdit>();
    // QLineEdit's own default limit of 32767 would cut the texts of megabytes the tests load, so
    // it is raised to the largest int.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // 300 pixels wide and one line high: far narrower than any text used, so the texts always run
    // past the edge.
    edit->resize(300, edit->sizeHint().height());
    // The text is set before show(), so the widget first appears already holding it, with the
    // cursor where loading leaves it.
    edit->setWholeText(text);
    edit->show();
    return edit;
}

} // namespace
// The program's own widgets and dialogs: shortcuts, titles, message boxes, the font and file
// choosers, the hand-over of a blank name, the translations, and the line edit and the memo that
// stay quick on texts of megabytes, driven as a user would, with the steps they take through a
// text.
class TestWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs these private slots in the order they are declared, and each slot with a _data
    // partner once for every row that partner adds.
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
    void infoTextScrolls_data();
    void infoTextScrolls();
    void shortInfoTextIsTheBox();
    void scrollingBoxKeys_data();
    void scrollingBoxKeys();
    void fontChooser_data();
    void fontChooser();
    void guardTurnsExceptionsIntoReports();
    void blankNamesHandNothingOver();
    void germanTranslation();
    void fontDialogTranslated();
    void everyLanguageWhole_data();
    void everyLanguageWhole();
    void fileChooserInOneLanguage();

    // The line edit and memo tests below load texts just under, at and over the program's length
    // limits, so each behaviour is checked on both sides of the switch between Qt's handling and
    // the program's.
    void lineEditing_data();
    void lineEditing();
    void lineContextMenu_data();
    void lineContextMenu();
    void lineModeAtTheLimit_data();
    void lineModeAtTheLimit();
    void lineWholeText();
    void lineSeenByScreenReaders_data();
    void lineSeenByScreenReaders();
    void lineTextChangedOncePerEdit();
    void lineWholeCharacters_data();
    void lineWholeCharacters();
    void memoWholeText_data();
    void memoWholeText();
    void memoAcrossJoins_data();
    void memoAcrossJoins();
    void memoCutsAsItGrows_data();
    void memoCutsAsItGrows();
    void memoDrop();
    void memoCutAfterMovedChange_data();
    void memoCutAfterMovedChange();
    void memoKeepsEveryCharacter_data();
    void memoKeepsEveryCharacter();
    void memoLineBreaks_data();
    void memoLineBreaks();

    // These exercise the free functions for stepping through text by character, code point and
    // word, and for finding the change between two texts, with no widget involved.
    void characterSteps_data();
    void characterSteps();
    void codeUnitSteps_data();
    void codeUnitSteps();
    void wordSteps_data();
    void wordSteps();
    void textChanges_data();
    void textChanges();
    void typedCharacters_data();
    void typedCharacters();
};

// Each row gives a stored 16-bit value and the key sequence it should read as; the row names say
// which shortcut each value is meant to be.
void TestWidgets::storedShortcuts_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QKeySequence>("expected");
    QTest::newRow("Ctrl+Alt+W") << 49239 << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W);
    QTest::newRow("F1") << 112 << QKeySequence(Qt::Key_F1);
    QTest::newRow("Shift+F12") << (0x2000 | 0x7B) << QKeySequence(Qt::SHIFT | Qt::Key_F12);
    QTest::newRow("Ctrl+S") << (0x4000 | 'S') << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Alt+5") << (0x8000 | '5') << QKeySequence(Qt::ALT | Qt::Key_5);
    QTest::newRow("Delete") << 0x2E << QKeySequence(Qt::Key_Delete);
    // Zero stands for no shortcut and must give an empty sequence.
    QTest::newRow("none") << 0 << QKeySequence();
    // The same high bits as the Ctrl+S row, with a key part that maps to no Qt key: the whole
    // shortcut is dropped, not kept as a bare modifier.
    QTest::newRow("unknown key") << (0x4000 | 0xE5) << QKeySequence();
}

void TestWidgets::storedShortcuts()
{
    QFETCH(int, stored);
    QFETCH(QKeySequence, expected);
    // Every stored value fits in 16 bits, so the cast to quint16 changes none of them.
    QCOMPARE(widgets::shortcutFromStored(quint16(stored)), expected);
}

// The title is the executable's file name up to its first full stop; the rows expect a name in
// lower case to stay as it is, and one with capitals to become a capital followed by lower case.
void TestWidgets::applicationTitle_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/opt/folionix/folionix"
                           << "folionix";
    QTest::newRow("extension") << "/books/Reader.exe"
                               << "Reader";
    QTest::newRow("first full stop") << "/books/READER.setup.exe"
                                     << "Reader";
    // A full stop in a folder's name plays no part: only the file name is looked at.
    QTest::newRow("dotted folder") << "/books.old/MyBooks"
                                   << "Mybooks";
}

void TestWidgets::applicationTitle()
{
    QFETCH(QString, executable);
    QFETCH(QString, title);
    QCOMPARE(widgets::applicationTitleFor(executable), title);
}

// The rows pin the rule by the last character: a quote or a bracket, which sort before the full
// stop, and the full stop itself get nothing added; a slash, which sorts after it, and a letter
// get the stop; empty text stays empty.
void TestWidgets::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "'red' is not a valid integer value"
                            << "'red' is not a valid integer value.";
    QTest::newRow("path") << "Unable to write to /x/Reader.INI"
                          << "Unable to write to /x/Reader.INI.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("quote sorts before") << "Bad 'x'"
                                        << "Bad 'x'";
    QTest::newRow("bracket sorts before") << "(x)"
                                          << "(x)";
    QTest::newRow("slash sorts after") << "a/"
                                       << "a/.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWidgets::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // A path ending in "INI" gets its stop after the extension, so the rule looks at the last
    // character only and not at whether the text ends in a file name.
    QCOMPARE(widgets::withFullStop(message), shown);
}

// The box must show its text exactly as passed, markup and ampersand included, under the title
// "Information" with the information icon and one OK button that both Enter and Esc press.
void TestWidgets::informationBox()
{
    MessageBoxWatcher watcher;
    // Bold tags and an ampersand check that the text is shown literally: in rich text the tags
    // would vanish and the ampersand could turn into a mnemonic.
    widgets::showInformation(QStringLiteral("<b>Tom & Jerry</b>"));
    QCOMPARE(watcher.boxes.size(), 1);
    const auto &box = watcher.boxes.first();
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.text, QStringLiteral("<b>Tom & Jerry</b>"));
    // Plain text format is what makes the tags above appear as typed.
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
}

// A word longer than the box is wide wraps inside it, whole, instead of being cut at its edge.
void TestWidgets::longWordsWrapInBoxes()
{
    // 403 letters with no space: far wider than any box the screen allows, so the label must wrap
    // it somewhere inside the word.
    const QString word = QString(400, u'W') + QStringLiteral("end");
    MessageBoxWatcher watcher;
    bool fits = false;
    watcher.whileOpen = [&](QMessageBox *box) {
        // The label is found by the object name QMessageBox gives its text label.
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // The label fits its text when it is at least as wide as its smallest size hint and as
        // high as its width needs for the wrapped text; a missing label counts as not fitting.
        fits = label && label->width() >= label->minimumSizeHint().width() &&
               label->height() >= label->heightForWidth(label->width());
    };
    widgets::showInformation(QStringLiteral("Before ") + word + QStringLiteral(" after"));
    QCOMPARE(watcher.boxes.size(), 1);
    QVERIFY(fits);
    // The box inserts zero-width spaces (U+200B) where it may wrap; with them removed, the text
    // must be the one passed, not a word cut short.
    QCOMPARE(watcher.boxes.first().text.remove(QChar(0x200B)),
             QStringLiteral("Before ") + word + QStringLiteral(" after"));
}

// Both rows are longer than a line of a box: one with slashes, one with backslashes, each with
// long folder names and no space inside the path.
void TestWidgets::pathsBreakAtTheirSeparators_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("Linux")
        << "/home/reader/Documents/MyBooks/TheLighthouseStories/VolumeOne/folionix.INI";
    QTest::newRow("Windows")
        << "Z:\\home\\reader\\Documents\\MyBooks\\TheLighthouseStories\\VolumeOne\\folionix.INI";
}

// A path longer than a line wraps after its folder separators, never inside a name.
void TestWidgets::pathsBreakAtTheirSeparators()
{
    QFETCH(QString, path);
    MessageBoxWatcher watcher;
    QString shown;
    watcher.whileOpen = [&](QMessageBox *box) { shown = box->text(); };
    widgets::showInformation(QStringLiteral("Unable to write to ") + path);
    // The break points are invisible, so the text with them removed must still be the message
    // passed in.
    QCOMPARE(QString(shown).remove(QChar(0x200B)), QStringLiteral("Unable to write to ") + path);
    // Without a single break point the path could only be cut at the box's edge or stretch the box
    // past the screen.
    QVERIFY2(shown.contains(QChar(0x200B)), "a path longer than a line has nowhere to wrap");
    // Visits each zero-width space in turn; the search from i + 1 moves on past the one just
    // checked.
    for (qsizetype i = shown.indexOf(QChar(0x200B)); i >= 0;
         i = shown.indexOf(QChar(0x200B), i + 1)) {
        // Each break point must follow a slash or backslash; the message names the twelve
        // characters before the bad break and the whole shown text.
        QVERIFY2(shown[i - 1] == u'/' || shown[i - 1] == u'\\',
                 qPrintable(
                     QStringLiteral("a break after '%1': %2").arg(shown.left(i).right(12), shown)));
    }
}

namespace {

// What a box showed and where, taken while it was open.
struct ShownBox {
    QString text; // without the invisible break points
    QRect outer;  // the frame, in screen coordinates
    QRect button; // the button Enter presses, in screen coordinates
    // False when the box has no default button or it is hidden; boxesFitTheScreen then fails.
    bool buttonVisible = false;
    bool textVisible = false; // the label is large enough for all the text it shows
    // The label font's line spacing, in pixels: boxesFitTheScreen uses it to judge how much room a
    // cut box leaves free.
    int lineSpacing = 0;
};

// Shows a box as the program does ("information", "error" or "ask") and answers it.
ShownBox showBox(const QString &kind, const QString &text,
                 const QString &answer = QStringLiteral("Yes"))
{
    // Runs the box to its end: the callback measures it while it is open, and the watcher's
    // recorded texts give what it showed once it has closed.
    ShownBox shown;
    MessageBoxWatcher watcher;
    watcher.whileOpen = [&](QMessageBox *box) {
        // QMessageBox sizes itself anew on a layout request; the box must stay within the screen.
        QEvent layoutRequest(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box, &layoutRequest);
        // The frame is measured after the layout request, so it reflects the size QMessageBox
        // settles on and not the one it had when first shown.
        shown.outer = test::outerGeometry(box);
        // A box with no default button leaves button empty, which no screen contains, so the fit
        // check fails with a clear message.
        if (const QAbstractButton *button = box->defaultButton()) {
            // The button's top left corner is mapped to screen coordinates, so its rectangle can
            // be compared with the frame and the screen directly.
            shown.button = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
            shown.buttonVisible = button->isVisible();
        }
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // The same fit test as in longWordsWrapInBoxes: width at least the minimum hint, height
        // enough for that width.
        shown.textVisible = label->width() >= label->minimumSizeHint().width() &&
                            label->height() >= label->heightForWidth(label->width());
        shown.lineSpacing = label->fontMetrics().lineSpacing();
    };
    // Any kind but "information" and "error" is a question, asked with answer and answer + " not"
    // as its two buttons.
    if (kind == QLatin1String("information"))
        widgets::showInformation(text);
    else if (kind == QLatin1String("error"))
        widgets::reportError(text);
    else
        widgets::ask(text, answer, answer + QStringLiteral(" not"));
    // value(0) gives an empty string when no box was recorded, and outer stays empty too, which
    // the callers report as "no box was shown".
    shown.text = watcher.texts().value(0);
    return shown;
}

// Prints "x,y wxh", for instance "0,0 1024x768", for the failure messages.
QString describe(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

// Each row shows one box and checks its place and text; the two megabyte texts are built to just
// under 2^20 characters.
void TestWidgets::boxesFitTheScreen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer"); // the answers of a question: this and "… not"
    QTest::addColumn<bool>("whole");     // shown whole, or its beginning and "…"
    // The line is 46 characters, so 1 048 576 / 46 = 22 795 lines, 1 048 570 characters in all.
    const QString megabyteOfLines =
        QStringLiteral("A line of the report, with a few words on it.\n").repeated((1 << 20) / 46);
    // 40 329 copies of the 26 letters, 1 048 554 characters with no space or line break to wrap
    // at.
    const QString megabyteWord =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated((1 << 20) / 26);
    // Short text shows whole, so the check compares it exactly and stops there.
    QTest::newRow("short text") << "information"
                                << "The documents are ready."
                                << "" << true;
    QTest::newRow("a megabyte of lines") << "information" << megabyteOfLines << "" << false;
    QTest::newRow("a megabyte in one line without spaces")
        << "information" << megabyteWord << "" << false;
    QTest::newRow("an error of a megabyte") << "error" << megabyteOfLines << "" << false;
    // A question of a megabyte also gets its two buttons, "Overwrite" and "Overwrite not", on the
    // screen with it.
    QTest::newRow("a question of a megabyte") << "ask" << megabyteWord << "Overwrite" << false;
    // QMessageBox lets a box on a screen of 1024 pixels or less be as wide as the screen.
    QTest::newRow("answers wider than the screen") << "ask"
                                                   << "Keep it?" << QString(200, u'W') << true;
}

// However long its text, a box lies on the screen, frame included, with the button Enter presses
// on it, and shows its text whole or as much of its beginning as fills the screen.
void TestWidgets::boxesFitTheScreen()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(bool, whole);
    // The available geometry leaves out task bars and docks, so a box that lies within it is fully
    // reachable.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QElapsedTimer clock;
    clock.start();
    const ShownBox shown = showBox(kind, text, answer);
    // The time covers building, showing, measuring and answering the box, the whole cost a user
    // would wait for.
    const qint64 took = clock.elapsed();
    // An empty frame means showBox's callback never ran.
    QVERIFY2(!shown.outer.isEmpty(), "no box was shown");
    QVERIFY2(available.contains(shown.outer),
             qPrintable(QStringLiteral("frame %1 beyond the screen's %2")
                            .arg(describe(shown.outer), describe(available))));
    // The default button must be visible and lie both on the screen and on the box, or the user
    // could not reach the button Enter presses.
    QVERIFY2(
        shown.buttonVisible && available.contains(shown.button) &&
            shown.outer.contains(shown.button),
        qPrintable(QStringLiteral("default button %1 (visible: %2) not on the box %3 within %4")
                       .arg(describe(shown.button))
                       .arg(shown.buttonVisible)
                       .arg(describe(shown.outer), describe(available))));
    QVERIFY2(shown.textVisible, "the label is smaller than the text it shows");
    // Three seconds for a box of a megabyte keeps the cutting of the text from walking the whole
    // text slowly.
    QVERIFY2(took < 3000,
             qPrintable(QStringLiteral("the box took %1 ms to show, not under 3000").arg(took)));
    if (whole) {
        QCOMPARE(shown.text, text);
        return;
    }
    // U+2026 is the horizontal ellipsis, the mark of a text cut short.
    QVERIFY2(shown.text.endsWith(QChar(0x2026)),
             qPrintable(QStringLiteral("no ellipsis at the end of: ") + shown.text.right(80)));
    // chopped(1) drops the ellipsis; what remains must be the very beginning of the text, not a
    // piece from its middle.
    QVERIFY2(text.startsWith(shown.text.chopped(1)),
             qPrintable(QStringLiteral("not the text's beginning: ") + shown.text.left(80)));
    // As much as fits: less than two lines of the screen left over.
    QVERIFY2(available.height() - shown.outer.height() < 2 * shown.lineSpacing,
             qPrintable(QStringLiteral(
                            "frame %1 leaves more than two lines of %2 px free on the screen's %3")
                            .arg(describe(shown.outer))
                            .arg(shown.lineSpacing)
                            .arg(describe(available))));
}

// Line after line, a box grows until the next line would not fit; with that line, the box shows
// the lines that fit, the last with "…", and drops the rest.
void TestWidgets::boxesCutAtTheLastLineThatFits()
{
    // Shows up to a thousand boxes, each with one line more than the one before, until the program
    // first cuts the text.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QStringList lines;
    QList<ShownBox> whole;
    for (int count = 1; count <= 1000; ++count) {
        lines << QStringLiteral("Line %1").arg(count);
        const ShownBox shown = showBox(QStringLiteral("information"), lines.join(u'\n'));
        QVERIFY2(available.contains(shown.outer),
                 qPrintable(QStringLiteral("%1 lines: frame %2 beyond the screen's %3")
                                .arg(count)
                                .arg(describe(shown.outer), describe(available))));
        // The first text that differs from what was passed is the first cut one.
        if (shown.text != lines.join(u'\n')) {
            // Two whole boxes before it are needed to measure how much one line adds to a box's
            // height.
            QVERIFY2(whole.size() >= 2,
                     qPrintable(QStringLiteral("cut at %1 lines: ").arg(count) + shown.text));
            // The cut text is every line but the newest, the last of them followed by the
            // ellipsis.
            QCOMPARE(shown.text, lines.mid(0, count - 1).join(u'\n') + QChar(0x2026));
            QVERIFY(shown.textVisible);
            // The last box shown whole had no room for one more line.
            const int last = whole.last().outer.height();
            // The height one line adds: with whole boxes of 682 and 700 pixels, 18 a line, and
            // with 710 available, 700 + 18 = 718 no longer fits, as the check wants.
            const int perLine = last - whole.at(whole.size() - 2).outer.height();
            QVERIFY2(
                perLine > 0 && last + perLine > available.height(),
                qPrintable(
                    QStringLiteral("%1 lines were cut, but %2 lines took %3 px of %4, %5 px a line")
                        .arg(count)
                        .arg(count - 1)
                        .arg(last)
                        .arg(available.height())
                        .arg(perLine)));
            // Done at the first cut: the boxes after it would show the same lines.
            return;
        }
        QVERIFY(shown.textVisible);
        whole << shown;
    }
    // A thousand short lines are taller than any screen this runs on, so reaching the end means
    // the box never cut its text.
    QFAIL("a thousand lines were shown whole");
}

namespace {

// An author's note of `count` paragraphs of about 200 characters, each starting with its number,
// a blank line between them.
QString paragraphs(int count)
{
    // Each paragraph starts with its number, so the last one shown can be told apart from every
    // other.
    QStringList list;
    for (int number = 1; number <= count; ++number) {
        list << QStringLiteral("Paragraph %1. ").arg(number) +
                    QStringLiteral("The keeper climbed the stairs at dusk and lit the lamp, "
                                   "as every evening; the fog came in from the sea and the "
                                   "bell rang on the rocks until the morning came. ");
    }
    // The blank line between paragraphs makes section("\n\n", -1) give back the last paragraph.
    return list.join(QStringLiteral("\n\n"));
}

// The scrolling area of a box, or null when the box shows its text as a plain message box does.
QScrollArea *scrollArea(QMessageBox *box)
{
    return box->findChild<QScrollArea *>();
}

} // namespace

void TestWidgets::infoTextScrolls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the whole text, or its beginning and "…"
    QTest::addColumn<QString>("last");  // what the text shown ends in
    // Forty paragraphs of about 200 characters, some 8 000 characters: taller than a screen, well
    // under the box's cut.
    const QString forty = paragraphs(40);
    // The last column is the last paragraph alone, which the label's text must end in once
    // scrolled.
    QTest::newRow("40 paragraphs") << forty << forty << forty.section(QStringLiteral("\n\n"), -1);
    // 330 paragraphs are 64 000 characters; the box shows up to 65 536 of a text.
    const QString most = paragraphs(330);
    QTest::newRow("330 paragraphs") << most << most << most.section(QStringLiteral("\n\n"), -1);
    // Five thousand paragraphs, about a megabyte: only the first 65 536 characters show, so the
    // text ends in the ellipsis and the last column is just that.
    const QString megabyte = paragraphs(5000);
    // left(65536) counts code units; these paragraphs are all ASCII, so that is also characters.
    QTest::newRow("5000 paragraphs")
        << megabyte << megabyte.left(65536) + QChar(0x2026) << QString(QChar(0x2026));
}

// An Info text taller than the screen shows whole, nothing cut, in a box that stays on the
// screen; scrolled to its end, the box shows the last paragraph. Of a text of megabytes it shows
// its first 65 536 characters and "…".
void TestWidgets::infoTextScrolls()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, last);
    // Run on a screen of a given size, it must have that size, or the run tests nothing new.
    const QString screen = qEnvironmentVariable("FOLIONIX_TEST_SCREEN");
    const QSize size = QGuiApplication::primaryScreen()->size();
    // With the variable unset, the test runs on whatever screen there is and checks no size.
    if (!screen.isEmpty())
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), screen);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    MessageBoxWatcher watcher;
    QRect outer;
    bool scrolls = false, labelWhole = false, endShown = false;
    int lineSpacing = 0;
    QString labelText;
    // The callback stops early when the box has no scrolling area; then labelWhole and endShown
    // stay false, and the checks below fail.
    watcher.whileOpen = [&](QMessageBox *box) {
        QEvent layoutRequest(QEvent::LayoutRequest); // as QMessageBox sizes itself again
        QCoreApplication::sendEvent(box, &layoutRequest);
        outer = test::outerGeometry(box);
        QScrollArea *area = scrollArea(box);
        // A maximum above zero means the content is taller than the area, so it really scrolls.
        scrolls = area && area->verticalScrollBar()->maximum() > 0;
        if (!scrolls)
            return;
        // Scrolled to the bottom before the label is measured, so endShown checks the view the
        // user would have at the end.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QLabel *label = qobject_cast<QLabel *>(area->widget());
        // Break points are removed, so the label's text can be compared with the last paragraph
        // passed in.
        labelText = label ? label->text().remove(QChar(0x200B)) : QString();
        lineSpacing = label ? label->fontMetrics().lineSpacing() : 0;
        // The label must be at least as high as its text needs at its width, so nothing at its
        // bottom is clipped.
        labelWhole = label && label->height() >= label->heightForWidth(label->width());
        // The label's last pixel row lies within the area's visible part.
        endShown = label && label->mapTo(area->viewport(), QPoint(0, label->height() - 1)).y() <
                                area->viewport()->height();
    };
    QElapsedTimer clock;
    clock.start();
    widgets::showScrollingInformation(text);
    const qint64 took = clock.elapsed();
    QCOMPARE(watcher.boxes.size(), 1);
    QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("frame %1 beyond the screen's %2")
                                                       .arg(describe(outer), describe(available))));
    // All three rows are taller than the screen, so each must scroll.
    QVERIFY2(scrolls, "a text taller than the screen does not scroll");
    // As high as the screen, but a line above and below.
    QVERIFY2(outer.height() >= available.height() - 4 * lineSpacing,
             qPrintable(QStringLiteral("frame %1 far lower than the screen's %2")
                            .arg(describe(outer), describe(available))));
    // The watcher's recorded text is the whole text for the short rows and the first 65 536
    // characters and "…" for the long one.
    COMPARE_TEXT(watcher.boxes.first().text, shown);
    QVERIFY2(labelText.endsWith(last),
             qPrintable(QStringLiteral("the text shown ends in: ") + labelText.right(80)));
    QVERIFY2(labelWhole, "the label is smaller than its text");
    QVERIFY2(endShown, "scrolled to its end, the box does not show the text's last line");
    // Five seconds for a text of a megabyte, cut to 65 536 characters, keeps the building of the
    // label from taking long.
    QVERIFY2(took < 5000,
             qPrintable(QStringLiteral("the box took %1 ms to show, not under 5 s").arg(took)));
}

// A short Info text shows as every message box of the program does: no scrolling area, the
// information icon, one OK that Enter and Esc press.
void TestWidgets::shortInfoTextIsTheBox()
{
    MessageBoxWatcher watcher;
    bool plain = false;
    // The box is plain when it has no scrolling area and its label sits directly in the box, as
    // QMessageBox places it.
    watcher.whileOpen = [&](QMessageBox *box) {
        const QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        plain = !scrollArea(box) && label && label->parentWidget() == box;
    };
    // Three paragraphs, about 600 characters, fit on any screen, so the program must not switch to
    // scrolling.
    const QString text = paragraphs(3);
    widgets::showScrollingInformation(text);
    QCOMPARE(watcher.boxes.size(), 1);
    const auto &box = watcher.boxes.first();
    QVERIFY2(plain, "a short text is shown in a scrolling area");
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, QStringLiteral("Information"));
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.format, Qt::PlainText);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(box.okIsDefaultAndEscape);
}

void TestWidgets::scrollingBoxKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// In a box that scrolls, the page keys scroll its text, and Enter and Esc still close it.
void TestWidgets::scrollingBoxKeys()
{
    QFETCH(int, key);
    MessageBoxWatcher watcher;
    // The -1 starts are left when the box has no scrolling area or no focused widget, so the check
    // on Page Down fails.
    int before = -1, after = -1;
    bool closed = false;
    QString selectable;
    watcher.whileOpen = [&](QMessageBox *box) {
        QScrollArea *area = scrollArea(box);
        QWidget *focus = box->focusWidget();
        if (!area || !focus)
            return;
        before = area->verticalScrollBar()->value();
        // The key goes to whatever holds the focus, as a real key press would, not to the scroll
        // area by name.
        QTest::keyClick(focus, Qt::Key_PageDown);
        after = area->verticalScrollBar()->value();
        // As selectable as any message box's text is on this system (by mouse on Linux; on
        // Windows a box's text is not).
        const auto boxes = Qt::TextInteractionFlags(
            box->style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, box));
        if (const auto *label = qobject_cast<QLabel *>(area->widget());
            label && (label->textInteractionFlags() & boxes) != boxes)
            selectable = QStringLiteral("the text cannot be selected as a message box's can");
        // The focus is asked again, since Page Down may have moved it; then the key under test
        // goes there.
        QTest::keyClick(box->focusWidget(), Qt::Key(key));
        // The box is hidden once Enter or Esc has closed it.
        closed = !box->isVisible();
    };
    // A hundred paragraphs, about 20 000 characters, taller than the screen, so the box scrolls.
    widgets::showScrollingInformation(paragraphs(100));
    QCOMPARE(watcher.boxes.size(), 1);
    QVERIFY2(before == 0 && after > 0,
             qPrintable(QStringLiteral("Page Down scrolled from %1 to %2").arg(before).arg(after)));
    QVERIFY2(selectable.isEmpty(), qPrintable(selectable));
    QVERIFY2(closed, "the key left the box open");
}

void TestWidgets::fontChooser_data()
{
    // Starting from Bookman Old Style (not installed here), 11 points, bold, maroon.
    QTest::addColumn<QString>("field"); // where the keys go
    QTest::addColumn<QString>("typed"); // typed there first, all its text replaced
    QTest::addColumn<int>("key");       // then this key
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("italic");
    // Enter at once must return the starting font untouched: family, size and bold as they came
    // in.
    QTest::newRow("Enter at once changes nothing")
        << "family"
        << "" << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << false;
    // A cancelled dialog returns nothing, so the family, size and italic columns of this row are
    // never looked at.
    QTest::newRow("Esc cancels from the family field")
        << "family"
        << "Deja" << int(Qt::Key_Escape) << false << "" << 0 << false;
    QTest::newRow("a typed family keeps the styles")
        << "family"
        << "DejaVu Sans" << int(Qt::Key_Enter) << true << "DejaVu Sans" << 11 << false;
    // Typed in lower case and in part, the family still resolves to the installed family it
    // begins, with that family's own spelling.
    QTest::newRow("a family typed in part picks the first that fits")
        << "family"
        << "dejavu sans m" << int(Qt::Key_Return) << true << "DejaVu Sans Mono" << 11 << false;
    QTest::newRow("only the size changes")
        << "size"
        << "14" << int(Qt::Key_Return) << true << "Bookman Old Style" << 14 << false;
    QTest::newRow("Enter in the list confirms")
        << "families"
        << "" << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << false;
    // A space toggles the italic check box, then Enter confirms with the other styles kept.
    QTest::newRow("a style toggled")
        << "italic"
        << " " << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << true;
    QTest::newRow("Enter on the colour button confirms")
        << "colour"
        << "" << int(Qt::Key_Return) << true << "Bookman Old Style" << 11 << false;
    // A face the system knows by another spelling keeps the stored one while untouched.
    QTest::newRow("stored spelling kept")
        << "size"
        << "12" << int(Qt::Key_Return) << true << "dejavu serif" << 12 << false;
}

// The real dialog, driven by keys as an author would.
void TestWidgets::fontChooser()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(bool, accepted);
    QFETCH(QString, family);
    QFETCH(int, size);
    QFETCH(bool, italic);
    // Only the stored-spelling row starts from a lower-case family the system knows by another
    // spelling; all other rows start from a family not installed.
    QFont start(
        family == QLatin1String("dejavu serif") ? family : QStringLiteral("Bookman Old Style"), 11);
    start.setBold(true);
    const QColor maroon(128, 0, 0);
    MessageBoxWatcher watcher;
    QStringList dialogs;
    QColor sample;
    // Called for each modal widget that is not a message box; only the font dialog is driven, any
    // other is recorded and rejected at once.
    watcher.onOtherModal = [&](QWidget *modal) {
        dialogs << QString::fromLatin1(modal->metaObject()->className());
        if (!qobject_cast<widgets::FontDialog *>(modal)) {
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        // The sample label's text colour must be the starting colour, so the dialog shows the text
        // as it would be printed.
        sample = modal->findChild<QLabel *>(QStringLiteral("sample"))
                     ->palette()
                     .color(QPalette::WindowText);
        // The field column names the child widget by its object name: "family", "size",
        // "families", "italic" or "colour".
        QWidget *target = modal->findChild<QWidget *>(field);
        target->setFocus();
        if (!typed.isEmpty()) {
            // Ctrl+A selects the field's whole text first, so the typed text replaces it instead
            // of adding to it.
            if (qobject_cast<QLineEdit *>(target) || qobject_cast<QAbstractSpinBox *>(target))
                QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(target, typed);
        }
        // A dialog the key might open is recorded and closed (the watcher is busy with this one).
        QTimer::singleShot(0, modal, [&dialogs, modal] {
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                other && other != modal) {
                dialogs << QString::fromLatin1(other->metaObject()->className());
                other->reject();
            }
        });
        // The key under test, sent to the field that holds the focus, as the user would press it
        // there.
        QTest::keyClick(target, Qt::Key(key));
        if (modal->isVisible()) // the key did not end the dialog: fail, but do not hang
            static_cast<QDialog *>(modal)->done(-1);
    };
    // The dialog is modal, so this returns only once the callback above has ended it, with the
    // font and colour chosen or nothing.
    const auto chosen = widgets::chooseFont({start, maroon}, 144, nullptr);
    // Exactly one dialog opened, the font dialog itself: Enter on the colour button must confirm
    // and not open a colour chooser.
    QCOMPARE(dialogs, QStringList{"folionix::widgets::FontDialog"});
    QCOMPARE(sample, maroon);
    // A value exactly when the dialog was accepted.
    QCOMPARE(chosen.has_value(), accepted);
    if (!accepted)
        return;
    QCOMPARE(chosen->font.family(), family);
    QCOMPARE(chosen->font.pointSize(), size);
    // Bold was set at the start and no row touches it, so every accepted font must still be bold.
    QVERIFY(chosen->font.bold());
    QCOMPARE(chosen->font.italic(), italic);
    QVERIFY(!chosen->font.underline() && !chosen->font.strikeOut());
    // No row changes the colour, so the chosen colour is always the starting maroon.
    QCOMPARE(chosen->color, maroon);
}

void TestWidgets::guardTurnsExceptionsIntoReports()
{
    MessageBoxWatcher watcher;
    bool after = false;
    // The exception leaves the lambda at the throw, so the assignment after it is never reached.
    widgets::guarded([&] {
        throw std::runtime_error("'red' is not a valid integer value");
        after = true;
    });
    // A thrown value that is no std::exception still becomes a report, with a generic text.
    widgets::guarded([] { throw 42; });
    QVERIFY(!after);
    // The first report gets the full stop that withFullStop adds; the second is the generic
    // "Unknown error.".
    QCOMPARE(watcher.texts(),
             QStringList({"'red' is not a valid integer value.", "Unknown error."}));
    // Reports are error boxes, with the critical icon.
    QCOMPARE(watcher.boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(watcher.boxes.first().title, widgets::applicationTitle());
    // The title comes from the running program, here the test's own executable.
    QCOMPARE(watcher.boxes.first().title, QStringLiteral("tst_widgets"));
}

void TestWidgets::blankNamesHandNothingOver()
{
    QStringList handed;
    // The handler records each target it is given instead of opening anything.
    platform::setOpenHandler([&](const QString &target) { handed << target; });
    // Neither an empty name nor one of only blanks and a tab may reach the handler.
    widgets::handOverDocument(QString());
    widgets::handOverDocument(QStringLiteral(" \t "));
    // The handler is reset before the check, so no later test calls into a lambda whose captured
    // list is gone.
    platform::setOpenHandler({});
    QCOMPARE(handed, QStringList());
}

void TestWidgets::germanTranslation()
{
    // English, the program's own language, installs nothing and returns false.
    QVERIFY(!widgets::installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
    // German has a translation and returns true; the lookups below then read from it.
    QVERIFY(widgets::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    QCOMPARE(
        QCoreApplication::translate("FolionixConst", "No manuscript names have been assigned."),
        QStringLiteral("Es wurden keine Manuskriptnamen vergeben."));
    // The placeholder survives translation and is filled in afterwards.
    QCOMPARE(QCoreApplication::translate("folionix", "Unable to write to %1").arg("x"),
             QStringLiteral("In x kann nicht geschrieben werden"));
    QCOMPARE(QCoreApplication::translate("ManuscriptCheck", "Found beside the program"),
             QStringLiteral("Neben dem Programm gefunden"));
    // The reader is told in their language when a document does not open.
    QCOMPARE(
        QCoreApplication::translate("folionix",
                                    "\u201c%1\u201d cannot be opened: no mail program or "
                                    "web browser on this computer takes this address."),
        QString::fromUtf8("\u201e%1\u201c lässt sich nicht öffnen: Kein E-Mail-Programm und kein "
                          "Webbrowser auf diesem Computer nimmt diese Adresse an."));
    // Qt's own dialogs speak German too, from the translation built into the program.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Removes every translator found among the application's children, so the tests after this one
    // see the program's own English texts.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The font dialog speaks the program's language: its layout's texts are translated as the
// form's own.
void TestWidgets::fontDialogTranslated()
{
    // The scope guard removes the translators and resets the default locale even when a check
    // below fails and returns early.
    const auto removeAll = qScopeGuard([] {
        for (QTranslator *translator :
             QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    });
    QVERIFY(widgets::installTranslations(QLocale(QLocale::German, QLocale::Germany)));
    // The dialog is built but never shown: its texts are set when it is made, and they are all
    // that is checked.
    const widgets::FontDialog dialog({QFont(QStringLiteral("Bookman Old Style"), 11), Qt::black},
                                     144, nullptr);
    QStringList shown{dialog.windowTitle()};
    // Gathers the title, every label, every group box title and every button text the dialog
    // holds.
    for (const QObject *child : dialog.findChildren<QObject *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(child))
            shown << label->text();
        else if (const auto *box = qobject_cast<const QGroupBox *>(child))
            shown << box->title();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child);
                 button &&
                 !qobject_cast<const QDialogButtonBox *>(button->parent())) // Qt's own OK, Cancel
            shown << button->text();
    }
    // Children with no text give empty strings; those are dropped and the rest sorted, so the
    // comparison ignores the order of the children.
    shown.removeAll(QString());
    shown.sort();
    QStringList expected{QStringLiteral("&Durchgestrichen"),
                         QStringLiteral("&Fett"),
                         QString::fromUtf8("&Größe:"),
                         QStringLiteral("&Kursiv"),
                         QStringLiteral("&Unterstrichen"),
                         QStringLiteral("AaBbYyZz 123"),
                         QStringLiteral("Schrift"),
                         QStringLiteral("Schrift&art:"),
                         QStringLiteral("Stil"),
                         QString::fromUtf8("Text&farbe …")};
    expected.sort();
    QCOMPARE(shown, expected);
}

void TestWidgets::everyLanguageWhole_data()
{
    QTest::addColumn<QLocale>("locale");
    // The title of the program's custom settings, in the row's language.
    QTest::addColumn<QString>("editorTitle"); // the program's own
    QTest::addColumn<QString>("cancel");      // Qt's, for its dialogs
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                            << QString::fromUtf8("Réglages personnalisés") << "Annuler";
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain)
                             << QString::fromUtf8("Configuración personalizada") << "Cancelar";
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy)
                             << QStringLiteral("Impostazioni personalizzate") << "Annulla";
    QTest::newRow("Dutch") << QLocale(QLocale::Dutch, QLocale::Netherlands)
                           << QStringLiteral("Eigen instellingen") << "Annuleren";
    QTest::newRow("Portuguese, Brazil")
        << QLocale(QLocale::Portuguese, QLocale::Brazil)
        << QString::fromUtf8("Configurações personalizadas") << "Cancelar";
    QTest::newRow("Portuguese, Portugal")
        << QLocale(QLocale::Portuguese, QLocale::Portugal)
        << QString::fromUtf8("Configurações personalizadas") << "Cancelar";
    // A language the program has no translation for: both the program's texts and Qt's stay
    // English.
    QTest::newRow("Swedish: English")
        << QLocale(QLocale::Swedish, QLocale::Sweden) << "Custom Settings"
        << "Cancel";
}

// Each language the program has comes with Qt's own translation of its dialogs, and no other.
void TestWidgets::everyLanguageWhole()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, editorTitle);
    QFETCH(QString, cancel);
    auto removeAll = qScopeGuard([] {
        for (QTranslator *translator :
             QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::system());
    });
    // The default locale before anything is installed, usually the system's.
    const QLocale before;
    // installTranslations returns true exactly for the languages with a translation, which are the
    // rows whose title is not English.
    QCOMPARE(widgets::installTranslations(locale), editorTitle != QLatin1String("Custom Settings"));
    QCOMPARE(QCoreApplication::translate("TfCustomSettings", "Custom Settings"), editorTitle);
    // Qt's Cancel in the same language: a program translation comes with Qt's and never without
    // it.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    // A language the program lacks: dates and numbers are English too, not the system's.
    QCOMPARE(QLocale().language(),
             cancel == QLatin1String("Cancel") ? QLocale::English : before.language());
}

// Qt's file dialog writes sizes and dates in the program's language, and opens wide enough for
// its columns.
void TestWidgets::fileChooserInOneLanguage()
{
    // The test reads Qt's own file dialog, which this platform does not show.
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("Windows shows its own file dialog, in its own language");
    QTemporaryDir folder;
    // The file is created, then grown to 2048 bytes, so the size column has a value that
    // formattedDataSize can be compared with.
    QVERIFY(test::touch(folder.filePath(QStringLiteral("Tale.pdf"))));
    {
        QFile grow(folder.filePath(QStringLiteral("Tale.pdf")));
        QVERIFY(grow.open(QIODevice::WriteOnly) && grow.write(QByteArray(2048, 'x')) == 2048);
    }
    const QLocale german(QLocale::German, QLocale::Germany);
    // The default locale is German for the dialog, which takes its formats from it.
    QLocale::setDefault(german);
    auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    QString size, date, wanted;
    int width = 0, enough = 0;
    // chooseFile blocks in the dialog's event loop; the timer fires inside that loop every 20 ms
    // until the dialog has read the folder.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // Ticks before the dialog opens find no modal widget and do nothing.
        if (!dialog)
            return;
        // Without a proxy model, file stays invalid and the tick waits for the next one.
        QAbstractItemModel *model = dialog->proxyModel();
        const QString path = folder.filePath(QStringLiteral("Tale.pdf"));
        const QModelIndex file =
            model ? dialog->proxyModel()->mapFromSource(
                        qobject_cast<QFileSystemModel *>(dialog->proxyModel()->sourceModel())
                            ->index(path))
                  : QModelIndex();
        // Column 3 is the date, column 1 the size; an empty date means the file system model has
        // not yet filled in the row.
        if (!file.isValid() ||
            model->index(file.row(), 3, file.parent()).data().toString().isEmpty())
            return; // the folder is still being read
        size = model->index(file.row(), 1, file.parent()).data().toString();
        date = model->index(file.row(), 3, file.parent()).data().toString();
        // The date the dialog should show: the file's last change, in German's short format.
        wanted = german.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat);
        width = dialog->width();
        // A hundred average characters: wide enough for the name, size, type and date columns side
        // by side.
        enough = QFontMetrics(dialog->font()).averageCharWidth() * 100;
        // Rejecting makes chooseFile return an empty string, which the caller checks.
        dialog->reject();
    });
    poll.start();
    QCOMPARE(widgets::chooseFile(folder.path(), nullptr), QString());
    // The size in German, as formattedDataSize writes it with the German locale.
    QCOMPARE(size, german.formattedDataSize(2048));
    QCOMPARE(date, wanted);
    QVERIFY2(width >= enough,
             qPrintable(QStringLiteral("%1 px wide, %2 wanted").arg(width).arg(enough)));
}

void TestWidgets::lineEditing_data()
{
    // Each row loads lineText(size), sets the clipboard, plays the keys and checks the text, the
    // cursor and the clipboard.
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("clipboard"); // on the clipboard before the keys; null leaves it
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");     // -1: not looked at
    QTest::addColumn<QString>("copied"); // on the clipboard after the keys; null: not looked at

    // Exactly the limit: Qt's own field until an edit takes it over. One over: this class's.
    for (const qsizetype n : {LongLineLength, LongLineLength + 1}) {
        const QString text = lineText(n);
        const QString start = filler(n);
        // Row names carry the size, so both sizes' rows are told apart: "backspace, N" and
        // "backspace, N+1".
        const auto row = [n](const char *name) -> QTestData & {
            return QTest::addRow("%s, %lld", name, qlonglong(n));
        };
        QTestEventList events;

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("xyz"));
        // Typing at the end of a text of n characters leaves the cursor at n + 3.
        row("type at the end") << n << QString() << events << text + QStringLiteral("xyz")
                               << int(n + 3) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClick(Qt::Key_Backspace);
        events.addKeyClick(Qt::Key_Backspace);
        // Two backspaces take "ma" off "gamma" and leave the cursor at n - 2.
        row("backspace") << n << QString() << events << start + QStringLiteral(" alpha beta.gam")
                         << int(n - 2) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfLine});
        events.addKeyClick(Qt::Key_Delete);
        events.addKeyClick(Qt::Key_Delete);
        // Two deletes at the start take "lo" off the first "lorem ": what was "lorem " reads "rem
        // ", and the cursor stays at 0.
        row("delete at the start")
            << n << QString() << events << QStringLiteral("rem ") + text.mid(6) << 0 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfLine});
        events.addKeyClicks(QStringLiteral("Q"));
        row("home then type") << n << QString() << events << QStringLiteral("Q") + text << 1
                              << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        // Three characters selected leftwards are "mma"; typing Z over them leaves "gaZ" and the
        // cursor at n - 2.
        addKey(events, QKeySequence::SelectPreviousChar, 3);
        events.addKeyClicks(QStringLiteral("Z"));
        row("select left, type over")
            << n << QString() << events << start + QStringLiteral(" alpha beta.gaZ") << int(n - 2)
            << QString();

        // Everything is replaced by "new", the cursor after it at 3.
        startOver(events, {QKeySequence::SelectAll});
        events.addKeyClicks(QStringLiteral("new"));
        row("select all, type") << n << QString() << events << QStringLiteral("new") << 3
                                << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("x"));
        addKey(events, QKeySequence::Undo);
        // One letter typed and undone gives the loaded text back, with the cursor at its end.
        row("undo typing") << n << QString() << events << text << int(n) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("x"));
        addKey(events, QKeySequence::Undo);
        addKey(events, QKeySequence::Redo);
        row("undo, redo typing") << n << QString() << events << text + QStringLiteral("x")
                                 << int(n + 1) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClick(Qt::Key_Backspace);
        addKey(events, QKeySequence::Undo);
        row("undo backspace") << n << QString() << events << text << int(n) << QString();

        startOver(events, {QKeySequence::SelectAll});
        events.addKeyClicks(QStringLiteral("q"));
        addKey(events, QKeySequence::Undo);
        addKey(events, QKeySequence::Redo);
        addKey(events, QKeySequence::Undo);
        // After undo, redo, undo the text is the loaded one; the cursor is not checked.
        row("undo, redo, undo replacing all")
            << n << QString() << events << text << -1 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::SelectPreviousChar, 3);
        addKey(events, QKeySequence::Copy);
        addKey(events, QKeySequence::MoveToEndOfLine);
        addKey(events, QKeySequence::Paste);
        // The copied "mma" is pasted at the end, so the clipboard must still hold "mma"
        // afterwards.
        row("copy, paste") << n << QString() << events << text + QStringLiteral("mma") << int(n + 3)
                           << QStringLiteral("mma");

        // Letters typed one after another are undone together, as in Qt's own field.
        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("xyz"));
        addKey(events, QKeySequence::Undo);
        row("undo a word typed") << n << QString() << events << text << int(n) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::SelectPreviousChar, 5);
        addKey(events, QKeySequence::Cut);
        // "gamma" cut leaves "beta." at the end and goes to the clipboard.
        row("cut") << n << QString() << events << start + QStringLiteral(" alpha beta.")
                   << int(n - 5) << QStringLiteral("gamma");

        startOver(events, {QKeySequence::MoveToStartOfLine, QKeySequence::Paste});
        // The clipboard is set to "pasted" for this row only; the other rows set it to a word they
        // never paste.
        row("paste at the start") << n << QStringLiteral("pasted") << events
                                  << QStringLiteral("pasted") + text << 6 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        // From the end, three words back stop at "gamma" (n - 5), at "." (n - 6) and at "beta" (n
        // - 10); the typed bar goes there and the cursor ends at n - 9.
        addKey(events, QKeySequence::MoveToPreviousWord, 3);
        events.addKeyClicks(QStringLiteral("|"));
        row("words left") << n << QString() << events
                          << start + QStringLiteral(" alpha |beta.gamma") << int(n - 9)
                          << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        // Four words back reach "alpha" at n - 16; two forward stop at "beta" (n - 10) and at "."
        // (n - 6), where the bar goes, the cursor then at n - 5.
        addKey(events, QKeySequence::MoveToPreviousWord, 4);
        addKey(events, QKeySequence::MoveToNextWord, 2);
        events.addKeyClicks(QStringLiteral("|"));
        row("words right") << n << QString() << events
                           << start + QStringLiteral(" alpha beta|.gamma") << int(n - 5)
                           << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfLine,
                           QKeySequence::MoveToNextWord});
        events.addKeyClicks(QStringLiteral("|"));
        row("word right from the start")
            << n << QString() << events << QStringLiteral("lorem |") + text.mid(6) << 7
            << QString();
    }
}

void TestWidgets::lineEditing()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QFETCH(int, cursor);
    QFETCH(QString, copied);

    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(size));
    // Waiting for the window to be shown makes the key events reach a widget that is on screen and
    // can take focus.
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    // A row with no clipboard text still sets one, so no row pastes what an earlier row left
    // behind.
    QGuiApplication::clipboard()->setText(clipboard.isNull() ? QStringLiteral("unused")
                                                             : clipboard);
    events.simulate(edit.get());

    // COMPARE_TEXT keeps the failure message short for the texts of the long size.
    COMPARE_TEXT(edit->text(), expected);
    // A cursor of -1 in the row means the row does not check it.
    if (cursor >= 0)
        QCOMPARE(edit->cursorPosition(), cursor);
    if (!copied.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestWidgets::lineContextMenu_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QTestEventList>("events"); // before the items
    QTest::addColumn<QStringList>("items");     // chosen from the context menu, one after another
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("copied"); // on the clipboard afterwards; null: not looked at

    for (const qsizetype n : {LongLineLength, LongLineLength + 1}) {
        const QString text = lineText(n);
        const QString start = filler(n) + QStringLiteral(" alpha beta.");
        const auto row = [n](const char *name) -> QTestData & {
            return QTest::addRow("%s, %lld", name, qlonglong(n));
        };
        // One letter typed at the end, for the Undo and Redo items to act on.
        QTestEventList typed = keys({QKeySequence::MoveToEndOfLine});
        typed.addKeyClicks(QStringLiteral("x"));
        // The last five characters, "gamma", selected for Cut, Copy and Delete.
        QTestEventList selected = keys({QKeySequence::MoveToEndOfLine});
        addKey(selected, QKeySequence::SelectPreviousChar, 5);

        // In Qt's "no echo" mode its own Undo empties the field and its Copy copies nothing.
        row("Undo") << n << typed << QStringList{"&Undo"} << text << QString();
        // Undo then Redo brings back the typed "x".
        row("Undo, Redo") << n << typed << QStringList{"&Undo", "&Redo"}
                          << text + QStringLiteral("x") << QString();
        // Cut leaves the text ending in "beta." and puts "gamma" on the clipboard.
        row("Cut") << n << selected << QStringList{"Cu&t"} << start << QStringLiteral("gamma");
        row("Copy") << n << selected << QStringList{"&Copy"} << text << QStringLiteral("gamma");
        // Delete takes the selection away without touching the clipboard, so it is not checked.
        row("Delete") << n << selected << QStringList{"Delete"} << start << QString();
        row("Paste") << n << keys({QKeySequence::MoveToEndOfLine}) << QStringList{"&Paste"}
                     << text + QStringLiteral("pasted") << QString();
    }
}

// The context menu's items do what the keys do, however long the text.
void TestWidgets::lineContextMenu()
{
    QFETCH(qsizetype, size);
    QFETCH(QTestEventList, events);
    QFETCH(QStringList, items);
    QFETCH(QString, expected);
    QFETCH(QString, copied);

    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(size));
    // "pasted" is on the clipboard before the keys; the Copy and Cut rows replace it, the Paste
    // row inserts it.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    events.simulate(edit.get());
    // Each item is chosen by its menu text, mnemonic ampersand included; a failure names the item.
    for (const QString &item : items)
        QVERIFY2(folionix::test::chooseFromContextMenu(edit.get(), item), qPrintable(item));

    COMPARE_TEXT(edit->text(), expected);
    if (!copied.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestWidgets::lineModeAtTheLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isLong");

    // A text of exactly the limit is not long; one over is.
    QTest::newRow("exactly the limit") << LongLineLength << QString() << false;
    QTest::newRow("one over") << LongLineLength + 1 << QString() << true;
    // One under plus one typed reaches the limit exactly and stays not long; at the limit, one
    // typed goes over and makes the edit long.
    QTest::newRow("one under, one typed") << LongLineLength - 1 << QStringLiteral("x") << false;
    QTest::newRow("the limit, one typed") << LongLineLength << QStringLiteral("x") << true;
}

void TestWidgets::lineModeAtTheLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, typed);
    QFETCH(bool, isLong);

    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(size));
    // To the end without selecting, so the typed letter is appended.
    edit->end(false);
    QTest::keyClicks(edit.get(), typed);

    QCOMPARE(edit->isLong(), isLong);
    COMPARE_TEXT(edit->text(), lineText(size) + typed);
    // The cursor sits after the typed letter, at the new end of the text.
    QCOMPARE(edit->cursorPosition(), int(size + typed.size()));
}

void TestWidgets::lineSeenByScreenReaders_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("exactly the limit") << LongLineLength;
    QTest::newRow("one over") << LongLineLength + 1;
}

// Whether or not Qt's display is switched off, a screen reader meets an editable text field
// holding the whole text, never the password field Qt's "no echo" mode would make of it.
void TestWidgets::lineSeenByScreenReaders()
{
    QFETCH(qsizetype, size);
    const auto edit = lineEdit(lineText(size));
    // The interface is queried from the widget, as a screen reader would get it.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit.get());
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QVERIFY(field->state().editable);
    QVERIFY(!field->state().readOnly);
    // Not a password field, whatever mode the widget uses inside to draw its text.
    QVERIFY(!field->state().passwordEdit);
    // The screen reader's value is the whole text, not an empty or masked one.
    COMPARE_TEXT(field->text(QAccessible::Value), lineText(size));
}

void TestWidgets::lineWholeText()
{
    // Sixteen MiB in one line, far beyond QLineEdit's own limit and the long-line limit.
    const QString text = lineText(16 * 1024 * 1024);
    const std::unique_ptr<LongLineEdit> edit = lineEdit(text);
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));

    QVERIFY(edit->isLong());
    COMPARE_TEXT(edit->text(), text);
    // Loading leaves the cursor at the start of the text.
    QCOMPARE(edit->cursorPosition(), 0);

    keys({QKeySequence::MoveToEndOfLine}).simulate(edit.get());
    QTest::keyClicks(edit.get(), QStringLiteral("!"));
    // The exclamation mark makes the text one longer than the 16 MiB loaded.
    QCOMPARE(edit->text().size(), 16 * 1024 * 1024 + 1);
    QCOMPARE(edit->text().right(6), QStringLiteral("gamma!"));
    keys({QKeySequence::Undo}).simulate(edit.get());
    // One undo takes the mark back and gives the loaded text exactly.
    COMPARE_TEXT(edit->text(), text);
}

void TestWidgets::lineTextChangedOncePerEdit()
{
    // One over the limit, so the edit handles the text itself from the start.
    const qsizetype n = LongLineLength + 1;
    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(n));
    QSignalSpy changed(edit.get(), &QLineEdit::textChanged);

    QTestEventList events = keys({QKeySequence::MoveToEndOfLine});
    events.addKeyClicks(QStringLiteral("ab"));
    events.addKeyClick(Qt::Key_Backspace);
    addKey(events, QKeySequence::Undo);
    addKey(events, QKeySequence::Redo);
    addKey(events, QKeySequence::SelectPreviousChar);
    addKey(events, QKeySequence::Copy);
    addKey(events, QKeySequence::MoveToNextChar);
    addKey(events, QKeySequence::Paste);
    // The edits give six changes: "a" to n + 1, "b" to n + 2, backspace to n + 1, undo to n + 2,
    // redo to n + 1, then the copied "a" pasted after the deselected one to n + 2. Selecting,
    // copying and moving change nothing and must send no signal.
    events.simulate(edit.get());

    QList<qsizetype> sizes;
    for (const QList<QVariant> &signal : changed)
        sizes << signal.at(0).toString().size();
    // One signal for each edit, none for the other keys, and each carrying the text after that
    // edit.
    QCOMPARE(sizes, (QList<qsizetype>{n + 1, n + 2, n + 1, n + 2, n + 1, n + 2}));
    // The last signal's text is the text the edit ends with.
    COMPARE_TEXT(changed.last().at(0).toString(), edit->text());
    COMPARE_TEXT(edit->text(), lineText(n) + QStringLiteral("aa"));
}

void TestWidgets::lineWholeCharacters_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("end");   // the last character of the text
    QTest::addColumn<QString>("typed"); // one key's text, typed at the end first
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expectedEnd"); // what follows "gamma" afterwards

    // An emoji outside the Basic Multilingual Plane, two code units.
    const QString face = QStringLiteral("\U0001F600");
    // A letter and a combining acute accent: one character on screen, two code points.
    const QString accented = QStringLiteral("e\u0301");
    // A zero-width non-joiner, a typed character with nothing to see.
    const QString joiner = QStringLiteral("\u200C");
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    // Left moves over a whole character and Delete then takes it whole, pair or accented letter
    // alike.
    const QTestEventList leftDelete =
        keys({QKeySequence::MoveToPreviousChar, QKeySequence::Delete});
    // One character selected leftwards, then typed over with "y".
    QTestEventList selectTypeOver = keys({QKeySequence::SelectPreviousChar});
    selectTypeOver.addKeyClicks(QStringLiteral("y"));

    // A short text that Qt handles and one over the limit that the edit handles itself, so both
    // behave the same.
    for (const qsizetype n : {qsizetype(1000), LongLineLength + 1}) {
        const auto row = [n](const char *name) -> QTestData & {
            return QTest::addRow("%s, %lld", name, qlonglong(n));
        };
        // Backspace takes one code point, as Qt's does: a whole pair, an accent off its letter.
        row("backspace, surrogate pair") << n << face << QString() << backspace << QString();
        row("backspace, accent") << n << accented << QString() << backspace << QStringLiteral("e");
        row("left, delete, surrogate pair") << n << face << QString() << leftDelete << QString();
        row("left, delete, accented letter")
            << n << accented << QString() << leftDelete << QString();
        // The whole pair is selected and replaced by "y", never half of it.
        row("select left, type over, surrogate pair")
            << n << face << QString() << selectTypeOver << QStringLiteral("y");
        row("typed emoji") << n << QString() << face << QTestEventList() << face;
        // The typed emoji or joiner is taken back in one undo, as one edit.
        row("typed emoji, undone")
            << n << QString() << face << keys({QKeySequence::Undo}) << QString();
        row("typed joiner, undone")
            << n << QString() << joiner << keys({QKeySequence::Undo}) << QString();
    }
}

void TestWidgets::lineWholeCharacters()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, end);
    QFETCH(QString, typed);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expectedEnd);

    // The text is shortened by the end's size, so text plus end has exactly size code units.
    const QString text = lineText(size - end.size());
    const std::unique_ptr<LongLineEdit> edit = lineEdit(text + end);
    keys({QKeySequence::MoveToEndOfLine}).simulate(edit.get());
    if (!typed.isEmpty())
        typeCharacter(edit.get(), typed);
    events.simulate(edit.get());

    // The text keeps everything up to "gamma", followed by the expected end, and the cursor sits
    // at the very end.
    QCOMPARE(edit->text().size(), text.size() + expectedEnd.size());
    QCOMPARE(edit->text().mid(text.size() - 5), QStringLiteral("gamma") + expectedEnd);
    QCOMPARE(edit->cursorPosition(), int(text.size() + expectedEnd.size()));
}

// Prose with words of several lengths, so that pieces end in different words.
QString prose(qsizetype size)
{
    const QString words = QStringLiteral("Alpha beta gamma, delta epsilon. Zeta eta theta iota? ");
    // The words are 54 characters; repeated enough to reach size and cut there, so prose(100) is
    // 108 characters cut to 100.
    return words.repeated(size / words.size() + 1).left(size);
}

// Each block of the memo: its text, and whether Qt has laid it out.
struct Block {
    QString text;
    // True once Qt has laid out the block into lines; blocks never shown stay unlaid-out, with no
    // lines.
    bool laidOut;
};

QList<Block> blocksOf(const LongPlainTextEdit &memo)
{
    QList<Block> blocks;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        blocks.append({block.text(), block.layout()->lineCount() > 0});
    return blocks;
}

// Where a position of the memo lies in its whole text: a join between two blocks is a position
// of the memo and no character of the text.
int inText(const LongPlainTextEdit &memo, int position)
{
    // Walks the blocks, counting how far into the whole text each one starts.
    const QString text = memo.wholeText();
    int at = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        // The position lies in this block, separator included: its offset in the block added to
        // where the block starts in the text.
        if (position < block.position() + block.length())
            return at + position - block.position();
        // The block's characters, without the separator position that length() includes.
        at += block.length() - 1;
        // A line feed in the text at this point is a real paragraph break and counts as a
        // character; a join between pieces counts as none. For pieces "abc" and "def", memo
        // position 4 gives text position 3.
        if (text.mid(at, 1) == u"\n")
            ++at;
    }
    // A position beyond the last block gives -1.
    return -1;
}

void TestWidgets::memoWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("cut");

    // One paragraph of a mebibyte, cut into many pieces.
    QTest::newRow("prose of 1 MiB") << prose(1024 * 1024) << 1 << true;
    QTest::newRow("run of 1 MiB") << QString(1024 * 1024, u'x') << 1 << true;
    // Nowhere to wrap, and no cut may part a letter from its accent or a surrogate pair.
    QTest::newRow("run of accented letters")
        << QStringLiteral("a") + QStringLiteral("e\u0301").repeated(SplitLength) << 1 << true;
    QTest::newRow("run of faces") << QStringLiteral("a") +
                                         QStringLiteral("\U0001F600").repeated(SplitLength)
                                  << 1 << true;
    // Three paragraphs, the middle exactly at the limit: none of them is cut.
    QTest::newRow("the limit, between CRLFs")
        << QStringLiteral("Intro.\r\n") + prose(SplitLength) + QStringLiteral("\r\nEnd.") << 3
        << false;
    // The middle paragraph one over the limit is cut, so there are more blocks than paragraphs.
    QTest::newRow("one over, between CRLFs")
        << QStringLiteral("Intro.\r\n") + prose(SplitLength + 1) + QStringLiteral("\r\nEnd.") << 3
        << true;
}

// A long paragraph is set in pieces that end where a line may wrap, only those shown are laid
// out, and the text comes back whole.
void TestWidgets::memoWholeText()
{
    QFETCH(QString, text);
    QFETCH(int, paragraphs);
    QFETCH(bool, cut);

    LongPlainTextEdit memo;
    // A small window, so only a piece or two is visible and laid out.
    memo.resize(400, 100);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.setWholeText(text);
    // repaint() lays out and draws the visible blocks at once, so laidOut below reflects what is
    // shown.
    memo.repaint();

    COMPARE_TEXT(memo.wholeText(), text);
    const QList<Block> blocks = blocksOf(memo);
    // More blocks than paragraphs exactly when the text is cut.
    QCOMPARE(blocks.size() > paragraphs, cut);
    qsizetype laidOut = 0, offset = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QString &piece = blocks[i].text;
        // A cut text's pieces are at most PieceLength; a text not cut keeps its paragraphs whole,
        // each at most SplitLength.
        QVERIFY2(piece.size() <= (cut ? PieceLength : SplitLength), qPrintable(QString::number(i)));
        if (blocks[i].laidOut)
            laidOut += piece.size();
        offset += piece.size();
        // A CRLF between paragraphs is two characters of the text and no characters of any block,
        // so the offset steps over it.
        if (text.mid(offset, 2) == u"\r\n") {
            offset += 2;
        } else if (i + 1 < blocks.size()) {
            // A join, where a line may wrap: after a space, in a run between whole characters.
            const QChar last = piece.back(), next = blocks[i + 1].text.front();
            // Only texts with spaces must be cut after a space; the runs with none have nowhere
            // else.
            if (text.contains(u' '))
                QCOMPARE(last, u' ');
            // No join after a high surrogate, which would part a pair, and none before a combining
            // mark, which would part a letter from its accent.
            QVERIFY2(!last.isHighSurrogate() && !next.isMark(), qPrintable(QString::number(i)));
        }
    }
    // Not the whole paragraph: what fills the window, a piece or two.
    QVERIFY2(laidOut <= 2 * PieceLength + 20, qPrintable(QString::number(laidOut)));
}

void TestWidgets::memoAcrossJoins_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QTestEventList>("events");

    QTestEventList typed, backspace;
    typed.addKeyClicks(QStringLiteral("q"));
    backspace.addKeyClick(Qt::Key_Backspace);
    // The keys of each row are pressed at each of the three places below.
    const std::pair<const char *, QTestEventList> keyRows[] = {
        {"Backspace", backspace},
        {"Delete", keys({QKeySequence::Delete})},
        {"Delete, undone", keys({QKeySequence::Delete, QKeySequence::Undo})},
        {"word before deleted", keys({QKeySequence::DeleteStartOfWord})},
        {"word after deleted", keys({QKeySequence::DeleteEndOfWord})},
        {"Left", keys({QKeySequence::MoveToPreviousChar})},
        {"Right", keys({QKeySequence::MoveToNextChar})},
        {"Left, Right", keys({QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextChar})},
        {"word left", keys({QKeySequence::MoveToPreviousWord})},
        {"word right", keys({QKeySequence::MoveToNextWord})},
        {"two right, copied",
         keys({QKeySequence::SelectNextChar, QKeySequence::SelectNextChar, QKeySequence::Copy})},
        {"two left, copied", keys({QKeySequence::SelectPreviousChar,
                                   QKeySequence::SelectPreviousChar, QKeySequence::Copy})},
        {"across, cut", keys({QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
                              QKeySequence::SelectNextWord, QKeySequence::Cut})},
        {"a letter typed", typed},
        {"Enter", keys({QKeySequence::InsertParagraphSeparator})},
    };
    // Each key row is added once for each place, the place written into the row's name.
    for (const QString &place :
         {QStringLiteral("end of a piece"), QStringLiteral("start of the next"),
          QStringLiteral("after an empty piece")}) {
        for (const auto &[name, events] : keyRows)
            QTest::addRow("%s, %s", name, qPrintable(place)) << place << QTestEventList(events);
    }
}

// Where two pieces of a paragraph meet, every key does what it does in Qt's own memo holding the
// paragraph whole: with the cursor at the end of a piece, at the start of the next, and at the
// start of one after a piece emptied.
void TestWidgets::memoAcrossJoins()
{
    QFETCH(QString, place);
    QFETCH(QTestEventList, events);

    // Three pieces' worth of prose, so the memo has at least three blocks to stand at the joins
    // of.
    const QString text = prose(3 * PieceLength);
    LongPlainTextEdit memo;
    memo.show();
    memo.setWholeText(text);
    QTextCursor cursor = memo.textCursor();
    const QTextBlock second = memo.document()->begin().next();
    // A second and a third block must exist for every place the test stands at.
    QVERIFY(second.isValid() && second.next().isValid());
    QString expectedStart = text;
    int at = second.position(); // in the text, one join fewer
    // At the end of a piece: one position before the start of the next block.
    if (place == u"end of a piece") {
        at -= 1;
    } else if (place == u"after an empty piece") {
        // The second piece emptied: two joins, one after the other.
        expectedStart.remove(at - 1, second.length() - 1);
        cursor.setPosition(second.position());
        cursor.setPosition(second.position() + second.length() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // After emptying, the empty second block sits between two joins; the cursor goes to the
        // start of the third block.
        at += 1;
    }
    cursor.setPosition(at);
    memo.setTextCursor(cursor);

    // Qt's own memo, holding the same text with no joins, is the reference for what the keys
    // should do.
    QPlainTextEdit whole;
    whole.setPlainText(expectedStart);
    whole.show();
    QTextCursor wholeCursor = whole.textCursor();
    // In the whole text, all three places are the same point, where the second piece begins.
    wholeCursor.setPosition(second.position() - 1);
    whole.setTextCursor(wholeCursor);

    // The clipboard is cleared before each run, so the copies of the two memos are compared, not
    // what was there before.
    QGuiApplication::clipboard()->clear();
    events.simulate(&whole);
    const QString wholeCopied = QGuiApplication::clipboard()->text();
    QGuiApplication::clipboard()->clear();
    events.simulate(&memo);

    // The same keys must leave the same text in the memo as in Qt's.
    COMPARE_TEXT(memo.wholeText(), whole.toPlainText());
    // And copy the same text to the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), wholeCopied);
    // The cursor's ends in the text, and Qt's.
    QCOMPARE(inText(memo, memo.textCursor().anchor()), whole.textCursor().anchor());
    QCOMPARE(inText(memo, memo.textCursor().position()), whole.textCursor().position());
}

void TestWidgets::memoCutsAsItGrows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted"); // at the end
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("committed"); // then this, from an input method
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("cut");

    QTestEventList none, typed, undone;
    typed.addKeyClicks(QStringLiteral("x"));
    addKey(undone, QKeySequence::Undo);
    // A copy made by construction, then extended: typed, then undone.
    QTestEventList typedUndone = typed;
    addKey(typedUndone, QKeySequence::Undo);
    QTestEventList redone = undone;
    addKey(redone, QKeySequence::Redo);
    // The null string means no commit from an input method in that row.
    const QString limit = prose(SplitLength), none2;
    // One letter short of the limit plus one typed reaches the limit exactly and is not cut.
    QTest::newRow("typed to the limit")
        << limit.chopped(1) << QString() << typed << none2 << limit.chopped(1) + u'x' << 1 << false;
    QTest::newRow("typed one over")
        << limit << QString() << typed << none2 << limit + u'x' << 1 << true;
    // Undoing the letter that made the piece too long also undoes the cut, in the same step.
    QTest::newRow("typed one over, undone")
        << limit << QString() << typedUndone << none2 << limit << 1 << false;
    // A line separator stays inside the paragraph, so it counts toward its length like any letter.
    QTest::newRow("line separator one over")
        << limit << QString() << keys({QKeySequence::InsertLineSeparator}) << none2
        << limit + u'\u2028' << 1 << true;
    QTest::newRow("line separator one over, undone")
        << limit << QString() << keys({QKeySequence::InsertLineSeparator, QKeySequence::Undo})
        << none2 << limit << 1 << false;
    // From the end of "abcd", Home and Backspace join the two paragraphs: SplitLength - 3 and 4
    // characters make one of SplitLength + 1, which is cut; the undo parts them again.
    QTestEventList joinedUndone = keys({QKeySequence::MoveToStartOfLine});
    joinedUndone.addKeyClick(Qt::Key_Backspace);
    addKey(joinedUndone, QKeySequence::Undo);
    const QString twoParagraphs = limit.chopped(3) + QStringLiteral("\r\nabcd");
    QTest::newRow("two paragraphs joined, one over, undone")
        << twoParagraphs << QString() << joinedUndone << none2 << twoParagraphs << 2 << false;
    // A letter committed by an input method and undone: the paragraph is back at the limit, with
    // no cut.
    QTest::newRow("from an input method, one over, undone")
        << limit << QString() << undone << QStringLiteral("\u00E9") << limit << 1 << false;
    QTest::newRow("from an input method, one over")
        << limit << QString() << none << QStringLiteral("\u00E9") << limit + u'\u00E9' << 1 << true;
    const QString start = QStringLiteral("Start. ");
    const QString mebibyte = prose(1024 * 1024);
    // A mebibyte pasted after "Start. " becomes one long paragraph, cut into pieces.
    QTest::newRow("1 MiB pasted") << start << mebibyte << none << none2 << start + mebibyte << 1
                                  << true;
    QTest::newRow("1 MiB pasted, undone")
        << start << mebibyte << undone << none2 << start << 1 << false;
    // Undo and redo of the paste give back the cut paragraph.
    QTest::newRow("1 MiB pasted, undone, redone")
        << start << mebibyte << redone << none2 << start + mebibyte << 1 << true;
    // Three paragraphs each at the limit, pasted with CRLFs between them: three paragraphs, none
    // cut.
    QTest::newRow("paragraphs at the limit pasted")
        << limit << QStringLiteral("\r\n") + limit + QStringLiteral("\r\n") + limit << none << none2
        << limit + QStringLiteral("\r\n") + limit + QStringLiteral("\r\n") + limit << 3 << false;
}

// A piece that grows past the limit is cut, in the step to undo that made it grow.
void TestWidgets::memoCutsAsItGrows()
{
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    QFETCH(QTestEventList, events);
    QFETCH(QString, committed);
    QFETCH(QString, expected);
    QFETCH(int, paragraphs);
    QFETCH(bool, cut);

    LongPlainTextEdit memo;
    memo.resize(400, 100);
    memo.show();
    memo.setWholeText(text);
    // Every paste, commit and typed key goes to the end of the text.
    memo.moveCursor(QTextCursor::End);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        // Pasted by the platform's Paste key, as the user would.
        keys({QKeySequence::Paste}).simulate(&memo);
    }
    if (!committed.isEmpty()) {
        // An input method's commit, with no preedit, inserts the letter as one edit.
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(&memo, &event);
    }
    events.simulate(&memo);

    COMPARE_TEXT(memo.wholeText(), expected);
    // More blocks than paragraphs exactly when a cut was made.
    QCOMPARE(memo.document()->blockCount() > paragraphs, cut);
    // Whatever was cut, no block is longer than the limit.
    for (const Block &block : blocksOf(memo))
        QVERIFY2(block.text.size() <= SplitLength, qPrintable(QString::number(block.text.size())));
}

// A text dropped on a paragraph at the limit goes in whole, the paragraph is cut, and one undo
// takes both back.
void TestWidgets::memoDrop()
{
    // A paragraph exactly at the limit, so any text dropped on it makes it too long.
    const QString text = prose(SplitLength);
    LongPlainTextEdit memo;
    memo.resize(400, 100);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.setWholeText(text);
    const QPoint at(30, 30);
    // The drop goes where the cursor would go for that point; it must lie inside the text, not at
    // its start.
    const int position = memo.cursorForPosition(at).position();
    QVERIFY(position > 0);

    QMimeData dropped;
    dropped.setText(QStringLiteral("dropped "));
    // Enter, move and drop, in that order, as a real drag delivers them to the viewport.
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo.viewport(), &drop);

    // The dropped text goes in whole at the drop point.
    COMPARE_TEXT(memo.wholeText(), QString(text).insert(position, QStringLiteral("dropped ")));
    // The paragraph, now too long, is cut into more than one block.
    QVERIFY(memo.document()->blockCount() > 1);
    for (const Block &block : blocksOf(memo))
        QVERIFY2(block.text.size() <= SplitLength, qPrintable(QString::number(block.text.size())));
    keys({QKeySequence::Undo}).simulate(&memo);
    // A single undo takes back both the drop and the cut.
    COMPARE_TEXT(memo.wholeText(), text);
}

void TestWidgets::memoCutAfterMovedChange_data()
{
    QTest::addColumn<bool>("firstParagraph"); // the first change goes there, else to the second
    QTest::addColumn<int>("at");              // then 400 characters go in here

    // The 400 characters go in at the very start, before the first change, so they move it on.
    QTest::newRow("the second change before the first") << false << 0;
    // The first change goes at the start of the first paragraph; the 400 characters go in far
    // after that paragraph's end.
    QTest::newRow("the first change at the very start") << true << SplitLength + 1500;
}

// Two changes before the memo looks: the paragraph the first made too long is cut, also when the
// second has moved it on or lies far from it.
void TestWidgets::memoCutAfterMovedChange()
{
    QFETCH(bool, firstParagraph);
    QFETCH(int, at);

    // Two paragraphs, each 100 under the limit, so only the 300 characters added make one too
    // long.
    const QString first = prose(SplitLength - 100), second = prose(SplitLength - 100);
    LongPlainTextEdit memo;
    memo.show();
    memo.setWholeText(first + u'\n' + second);
    QTextCursor cursor(memo.document());
    cursor.setPosition(firstParagraph ? 0 : int(first.size()) + 1);
    // The paragraph the cursor is in becomes 200 over the limit.
    cursor.insertText(QString(300, u'b')); // that paragraph, now too long
    cursor.setPosition(at);
    cursor.insertText(QString(400, u'a'));
    // An event with no key or edit in it, so the memo gets an event before the checks; both
    // changes were made through a cursor, with no key pressed.
    QEvent nothing(QEvent::User);
    QApplication::sendEvent(&memo, &nothing);

    // The expected text is built in the same order as the changes: the 300 b at their place, then
    // the 400 a at theirs.
    QString expected = first + u'\n' + second;
    expected.insert(firstParagraph ? 0 : first.size() + 1, QString(300, u'b'));
    expected.insert(at, QString(400, u'a'));
    COMPARE_TEXT(memo.wholeText(), expected);
    // The paragraph made too long is cut, so no block is over the limit.
    for (const Block &block : blocksOf(memo))
        QVERIFY2(block.text.size() <= SplitLength, qPrintable(QString::number(block.text.size())));
}

void TestWidgets::memoKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");

    // Every character of the Basic Multilingual Plane but the surrogates, then pairs of them.
    QString every;
    // From U+0001 up to the last character below the surrogates.
    for (char16_t c = 1; c < 0xD800; ++c)
        every += QChar(c);
    // char32_t counts past 0xFFFF; a char16_t counter would wrap back to 0 and never end.
    for (char32_t c = 0xE000; c <= 0xFFFF; ++c)
        every += QChar(char16_t(c));
    QTest::newRow("every character")
        << every + QStringLiteral("\U0001F600\U0001F3F3\uFE0F\u200D\U0001F308\U0010FFFD");
    // A NUL inside the text must not end it.
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    // CR, LF, CRLF and the paragraph separator in a row, then two noncharacters, each at the start
    // of a line.
    QTest::newRow("each break at the start") << QStringLiteral("\r\n\n\r\u2029\uFDD0\uFDD1x");
    // A lone CR followed by a CRLF must stay three characters, not one break.
    QTest::newRow("a CR, then a CRLF") << QStringLiteral("a\r\r\nb");
}

// Whatever the text holds comes back from wholeText() as it went in, loaded and after a letter
// typed and taken back at its start.
void TestWidgets::memoKeepsEveryCharacter()
{
    QFETCH(QString, text);
    LongPlainTextEdit memo;
    memo.show();
    memo.setWholeText(text);
    // The text must come back as loaded, before any edit.
    COMPARE_TEXT(memo.wholeText(), text);

    // A letter typed at the start and taken back by Backspace: an edit that touches the first
    // block and must leave every character as it was.
    memo.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&memo, QStringLiteral("q"));
    QTest::keyClick(&memo, Qt::Key_Backspace);
    COMPARE_TEXT(memo.wholeText(), text);
}

void TestWidgets::memoLineBreaks_data()
{
    QTest::addColumn<QString>("text"); // "|" marks where the cursor is put
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("copied"); // on the clipboard afterwards; null: not looked at

    QTestEventList enter, keypadEnter, shiftEnter, backspace, del;
    enter.addKeyClick(Qt::Key_Return);
    keypadEnter.addKeyClick(Qt::Key_Enter, Qt::KeypadModifier);
    shiftEnter.addKeyClick(Qt::Key_Return, Qt::ShiftModifier);
    backspace.addKeyClick(Qt::Key_Backspace);
    del.addKeyClick(Qt::Key_Delete);
    // A null string means no clipboard check in that row.
    const QString none;

    // Enter in a CRLF text types a CRLF.
    QTest::newRow("Enter in a CRLF text")
        << "one\r\ntw|o\r\nthree" << enter << "one\r\ntw\r\no\r\nthree" << none;
    // Qt's own Enter would give the new line the CRLF of the line it splits.
    QTest::newRow("Enter after a CRLF, in an LF text")
        << "a\nb\r\nc|d\ne" << enter << "a\nb\r\nc\nd\ne" << none;
    // In a CR text, Enter types a CR.
    QTest::newRow("Enter in a CR text") << "a\rb|\rc" << enter << "a\rb\r\rc" << none;
    // At the very start, Enter types the text's usual break, the CRLF the text holds.
    QTest::newRow("Enter at the very start") << "|x\r\ny" << enter << "\r\nx\r\ny" << none;
    QTest::newRow("Enter at the very end") << "x\ry|" << enter << "x\ry\r" << none;
    // The keypad Enter acts as Enter.
    QTest::newRow("keypad Enter") << "a\r\nb|" << keypadEnter << "a\r\nb\r\n" << none;
    // A CR, an empty line and an LF would read back as one CRLF, a line fewer.
    QTest::newRow("Enter after a CR, in an LF text")
        << "a\r|b\nc\nd" << enter << "a\r\r\nb\nc\nd" << none;
    // Shift+Enter types a line separator, a break inside the paragraph.
    QTest::newRow("Shift+Enter is U+2028") << "a|b" << shiftEnter << "a\u2028b" << none;
    // Backspace removes the CRLF it follows and only that; the CR before it stays.
    QTest::newRow("Backspace joins, the break before stays")
        << "a\rb\r\n|c\nd" << backspace << "a\rbc\nd" << none;
    QTest::newRow("Delete joins, the break before stays")
        << "a\rb|\r\nc\nd" << del << "a\rbc\nd" << none;
    QTestEventList undone = backspace;
    addKey(undone, QKeySequence::Undo);
    // The deleted CRLF comes back as a CRLF on undo.
    QTest::newRow("a deleted break undone") << "a\rb\r\n|c\nd" << undone << "a\rb\r\nc\nd" << none;
    QTestEventList redone = enter;
    addKey(redone, QKeySequence::Undo);
    addKey(redone, QKeySequence::Redo);
    // A CRLF typed, undone and redone is a CRLF again.
    QTest::newRow("Enter undone, redone")
        << "one\r\ntw|o\nthree" << redone << "one\r\ntw\r\no\nthree" << none;
    QTestEventList selection = keys({QKeySequence::SelectNextChar, QKeySequence::SelectNextChar,
                                     QKeySequence::SelectNextChar, QKeySequence::Delete});
    // From after "b", three characters are "c", the CR and "d"; deleting them leaves the LF after
    // them.
    QTest::newRow("a selection across breaks deleted")
        << "a\r\nb|c\rd\ne" << selection << "a\r\nb\ne" << none;
    const QTestEventList copied = keys({QKeySequence::SelectAll, QKeySequence::Copy,
                                        QKeySequence::MoveToEndOfDocument, QKeySequence::Paste});
    // All copied holds the no-break space, the CRLF and the line separator as they are, and
    // pasting them at the end repeats the text exactly.
    QTest::newRow("copied and pasted")
        << "x\u00A0y\r\nz\u2028" << copied << "x\u00A0y\r\nz\u2028x\u00A0y\r\nz\u2028"
        << "x\u00A0y\r\nz\u2028";
    QTestEventList typed;
    typed.addKeyClicks(QStringLiteral("one"));
    typed.addKeyClick(Qt::Key_Return);
    typed.addKeyClicks(QStringLiteral("two"));
    // A new text has no usual break of its own, so Enter types an LF.
    QTest::newRow("a new text") << "" << typed << "one\ntwo" << none;
}

// The author's line breaks: Enter types the text's usual one, a break deleted takes only itself
// away, and a copy holds the text as it is.
void TestWidgets::memoLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QFETCH(QString, copied);

    // The cursor's place in the document, where a CRLF is one position.
    const qsizetype marker = qMax(text.indexOf(u'|'), qsizetype(0));
    // For "one\r\ntw|o\r\nthree" the marker is at 7; one CRLF before it makes the document
    // position 6.
    const int at = int(marker - text.left(marker).count(QLatin1String("\r\n")));
    LongPlainTextEdit memo;
    memo.show();
    // The marker is taken out before the text is loaded.
    memo.setWholeText(QString(text).remove(u'|'));
    QTextCursor cursor = memo.textCursor();
    // The cursor goes to the marked place before the keys.
    cursor.setPosition(at);
    memo.setTextCursor(cursor);
    events.simulate(&memo);

    COMPARE_TEXT(memo.wholeText(), expected);
    if (!copied.isNull())
        COMPARE_TEXT(QGuiApplication::clipboard()->text(), copied);
}

void TestWidgets::characterSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");

    const QString pair = QStringLiteral("a\U0001F600b");           // a, two code units, b
    const QString accented = QStringLiteral("xe\u0301y");          // x, e and its accent, y
    const QString flag = QStringLiteral("a\U0001F1E9\U0001F1EAb"); // a, two pairs, b
    // One step over a plain letter in each direction.
    QTest::newRow("letters") << "abc" << 1 << 2 << 0;
    QTest::newRow("at the start") << "abc" << 0 << 1 << 0;
    // At the end, next stays at the end.
    QTest::newRow("at the end") << "abc" << 3 << 3 << 2;
    // From after "a", next crosses the pair's two code units to 3; from 1, previous goes to 0.
    QTest::newRow("a surrogate pair ahead") << pair << 1 << 3 << 0;
    QTest::newRow("a surrogate pair behind") << pair << 3 << 4 << 1;
    // The accent belongs to its letter, so next from 1 goes to 3.
    QTest::newRow("an accented letter ahead") << accented << 1 << 3 << 0;
    QTest::newRow("an accented letter behind") << accented << 3 << 4 << 1;
    // Two regional indicators, two pairs each, make one character: next crosses four code units.
    QTest::newRow("a flag of two pairs") << flag << 1 << 5 << 0;
    // A CRLF is one step, two code units.
    QTest::newRow("a CRLF is one") << "a\r\nb" << 1 << 3 << 0;
    // Looking no further than 64 code units, a letter with 70 accents is crossed 64 at a time.
    QTest::newRow("70 accents, forward")
        << QStringLiteral("e") + QString(70, QChar(0x0301)) + u'x' << 0 << 64 << 0;
    // From after the last accent, at 71, previous goes back 64 code units to 7; next crosses "x"
    // to 72.
    QTest::newRow("70 accents, back")
        << QStringLiteral("e") + QString(70, QChar(0x0301)) + u'x' << 71 << 72 << 7;
}

void TestWidgets::characterSteps()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, next);
    QFETCH(int, previous);
    // Both directions from the same point, on the same text.
    QCOMPARE(nextCharacter(text, at), next);
    QCOMPARE(previousCharacter(text, at), previous);
}

void TestWidgets::codeUnitSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("start");       // characterStart: never inside a surrogate pair
    QTest::addColumn<int>("backspaceTo"); // previousCodePoint; -1: not asked

    const QString pair = QStringLiteral("a\U0001F600b");
    // Inside a pair, the character starts at its high surrogate.
    QTest::newRow("inside a pair") << pair << 2 << 1 << -1;
    // Backspace after a pair goes back over both its code units.
    QTest::newRow("after a pair") << pair << 3 << 3 << 1;
    QTest::newRow("before a pair") << pair << 1 << 1 << 0;
    QTest::newRow("a pair at the start") << QStringLiteral("\U0001F600") << 2 << 2 << 0;
    // Backspace after an accent takes the accent alone, one code point, and leaves the letter.
    QTest::newRow("after an accent: the accent alone") << QStringLiteral("xe\u0301") << 3 << 3 << 2;
    // A low surrogate with no high one before it is a character of its own.
    QTest::newRow("a low surrogate alone")
        << QStringLiteral("x") + QChar(0xDE00) + u'y' << 1 << 1 << -1;
    // A high surrogate at the end with nothing after it is one code point; backspace from 1 goes
    // back over "x".
    QTest::newRow("a high surrogate at the end")
        << QStringLiteral("x") + QChar(0xD83D) << 1 << 1 << 0;
}

void TestWidgets::codeUnitSteps()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, start);
    QFETCH(int, backspaceTo);
    // The start is never inside a pair, so a cursor there is moved to the pair's start.
    QCOMPARE(characterStart(text, at), start);
    // Rows with -1 do not check Backspace.
    if (backspaceTo >= 0)
        QCOMPARE(previousCodePoint(text, at), backspaceTo);
}

void TestWidgets::wordSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("wordStart"); // the word a double click there selects
    QTest::addColumn<int>("wordEnd");

    // 0 alpha, 5 two blanks, 7 beta, 11 ".,", 13 gamma, 18 the end
    const QString text = QStringLiteral("alpha  beta.,gamma");
    // From the start, next passes "alpha" and its two blanks to 7; the word selected there is
    // "alpha".
    QTest::newRow("at the start") << text << 0 << 7 << 0 << 0 << 5;
    QTest::newRow("inside a word") << text << 3 << 7 << 0 << 0 << 5;
    // At 7 the cursor is before "beta": next stops at the punctuation at 11; previous goes back to
    // 0, since blanks are not stopped at.
    QTest::newRow("before a word, after blanks") << text << 7 << 11 << 0 << 7 << 11;
    // The punctuation ".," is a word of its own, 11 to 13.
    QTest::newRow("before punctuation") << text << 11 << 13 << 7 << 11 << 13;
    QTest::newRow("after punctuation") << text << 13 << 18 << 11 << 13 << 18;
    // At the end, next stays at 18; the word there is "gamma".
    QTest::newRow("at the end") << text << 18 << 18 << 13 << 13 << 18;
    // A letter beyond ASCII is part of its word; "über" is 0 to 4, and a tab is skipped like a
    // blank, so next from 0 goes to 5.
    QTest::newRow("letters beyond ASCII, a tab")
        << QStringLiteral("\u00FCber\tcaf\u00E9") << 0 << 5 << 0 << 0 << 4;
}

void TestWidgets::wordSteps()
{
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, wordStart);
    QFETCH(int, wordEnd);
    QCOMPARE(nextWord(text, at), next);
    QCOMPARE(previousWord(text, at), previous);
    // The word a double click at "at" would select, as the word's start and end.
    const TextRange word = wordAround(text, at);
    QCOMPARE(word.start, wordStart);
    QCOMPARE(word.end, wordEnd);
}

void TestWidgets::textChanges_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");

    // One letter inserted at 2, nothing removed.
    QTest::newRow("typed in the middle") << "abc"
                                         << "abXc" << 2 << 0 << 1;
    QTest::newRow("deleted") << "abc"
                             << "ac" << 1 << 1 << 0;
    // Two replaced by two, both counted from 1.
    QTest::newRow("replaced") << "abcd"
                              << "aXYd" << 1 << 2 << 2;
    // A letter typed in a run could have gone anywhere in it; the change is placed at the run's
    // end, at 3.
    QTest::newRow("a letter typed in a run of it: at the run's end") << "aaa"
                                                                     << "aaaa" << 3 << 0 << 1;
    QTest::newRow("all new") << "abc"
                             << "xyz" << 0 << 3 << 3;
    // No change at all: start is the text's size, with nothing removed or inserted.
    QTest::newRow("unchanged") << "abc"
                               << "abc" << 3 << 0 << 0;
    // From an empty text, all is inserted at 0.
    QTest::newRow("from nothing") << ""
                                  << "ab" << 0 << 0 << 2;
    QTest::newRow("to nothing") << "ab"
                                << "" << 0 << 2 << 0;
    // The same start and end must not be counted twice.
    QTest::newRow("a repeated half removed") << "abab"
                                             << "ab" << 2 << 2 << 0;
}

void TestWidgets::textChanges()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, start);
    QFETCH(int, removed);
    QFETCH(int, inserted);
    // The change is given as where it starts, how much was removed there and how much was
    // inserted.
    const TextChange change = changeBetween(before, after);
    QCOMPARE(change.start, qsizetype(start));
    QCOMPARE(change.removed, qsizetype(removed));
    QCOMPARE(change.inserted, qsizetype(inserted));
}

void TestWidgets::typedCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("character");

    // A letter, a blank, an emoji, a joiner and a private character are each characters a key may
    // type.
    QTest::newRow("a letter") << "a" << true;
    QTest::newRow("a blank") << " " << true;
    QTest::newRow("an emoji") << QStringLiteral("\U0001F600") << true;
    QTest::newRow("a joiner") << QStringLiteral("\u200C") << true;
    QTest::newRow("a private character") << QStringLiteral("\uE000") << true;
    // An empty text, a control character, a tab, a carriage return and half a surrogate pair are
    // not.
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("a control character") << QStringLiteral("\x01") << false;
    QTest::newRow("a tab") << "\t" << false;
    QTest::newRow("a carriage return") << "\r" << false;
    QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) << false;
}

void TestWidgets::typedCharacters()
{
    QFETCH(QString, typed);
    QFETCH(bool, character);
    // Only whether the key's text counts as a typed character is checked.
    QCOMPARE(isTypedCharacter(typed), character);
}

// QTEST_MAIN builds the application and runs every test slot; the moc file holds the code Q_OBJECT
// needs.
QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
