/*
 * Drives the long-text line edit and memo with simulated keys and context-menu choices, then
 * checks their text, cursor, clipboard, wrap mode, accessibility and textChanged signals. Each
 * data function builds rows of platform key sequences in QTestEventList objects, and each test
 * function makes a fresh widget per row, replays the events and compares the results. The
 * line-edit rows run at LongLineLength and at one over it, so both the short and the long mode
 * meet the same edits. The clipboard is shared by all rows, so every test that pastes or copies
 * sets it before the keys. COMPARE_TEXT reports where texts first differ rather than printing them
 * whole.
 */
#include "widgets/LongTextFields.h"
#include "support/GuiSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

using namespace folionix::widgets;

namespace {

// Every line-edit text ends in these words, so that moves by words have known stops.
const QString Tail = QStringLiteral(" alpha beta.gamma");

// Exactly `size` characters: "lorem " over and over, then Tail.
QString lineText(qsizetype size)
{
    // Enough repeats to reach at least size characters, e.g. size 20 gives 20 / 6 + 1 = 4 repeats,
    // 24 characters.
    QString text = QStringLiteral("lorem ").repeated(size / 6 + 1);
    // Keeps size - 17 characters (Tail is 17 long), so appending Tail gives exactly size: for size
    // 20 that is "lor" + Tail. Sizes below 17 are never used.
    text.truncate(size - Tail.size());
    return text + Tail;
}

// The text before Tail in lineText(size).
QString filler(qsizetype size)
{
    // For lineText(20) this is "lor"; rows build expected texts from it without knowing how the
    // filler ends.
    return lineText(size).chopped(Tail.size());
}

// A piece of text as a line of ASCII: line breaks and other characters as \uXXXX.
QString legible(QStringView text)
{
    // Works per UTF-16 unit, so a surrogate pair shows as two escapes.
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
    // An empty result is what COMPARE_TEXT takes as a pass.
    if (actual == expected)
        return {};
    // Ends at the length of the common prefix, which is also the shorter size when one text starts
    // the other.
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    // At most 40 characters of each side are shown, from the first differing position on.
    return QStringLiteral("sizes %1 and %2 (expected), first different at %3: \"%4\" / \"%5\"")
        .arg(actual.size())
        .arg(expected.size())
        .arg(at)
        .arg(legible(QStringView(actual).mid(at, 40)), legible(QStringView(expected).mid(at, 40)));
}

// The do/while makes the macro one statement; QVERIFY2 returns from the calling test function on
// failure, so the macro is only usable directly in a test slot.
#define COMPARE_TEXT(actual, expected)                                   \
    do {                                                                 \
        const QString parted = difference((actual), (expected));         \
        QVERIFY2(parted.isEmpty(), qPrintable(parted));                  \
    } while (false)

// The platform's own keys for a command, as the user presses them.
void addKey(QTestEventList &events, QKeySequence::StandardKey key, int times = 1)
{
    // A QKeySequence built from a StandardKey holds the platform's binding; only its first chord
    // is clicked, with its modifiers.
    const QKeyCombination combination = QKeySequence(key)[0];
    for (int i = 0; i < times; ++i)
        events.addKeyClick(combination.key(), combination.keyboardModifiers());
}

// (A QTestEventList is never assigned to: its assignment shares the events it then deletes.)
QTestEventList keys(std::initializer_list<QKeySequence::StandardKey> list)
{
    // Built and returned here rather than assigned into an existing list.
    QTestEventList events;
    for (QKeySequence::StandardKey key : list)
        addKey(events, key);
    return events;
}

// Empties and refills one list so a data function can reuse it without assigning; rows already
// streamed keep their own copies, since QTestEventList's copy constructor clones its events.
void startOver(QTestEventList &events, std::initializer_list<QKeySequence::StandardKey> list)
{
    events.clear();
    for (QKeySequence::StandardKey key : list)
        addKey(events, key);
}

// One key that types a whole character, as an emoji key or a compose sequence does.
void typeCharacter(QWidget *widget, const QString &character)
{
    // Qt::Key_unknown with a text makes the widget see only the text, which may be a surrogate
    // pair or a single invisible character.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, character, Qt::NoModifier);
}

// A line edit as the editor's form has it: no length limit of its own.
std::unique_ptr<LongLineEdit> lineEdit(const QString &text)
{
    // Each call gives its own widget, destroyed when the test function returns.
    auto edit = std::make_unique<LongLineEdit>();
    // QLineEdit's default maximum length is 32767, far below the texts used here.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // Narrow enough that the texts overflow the field, as in a real form.
    edit->resize(300, edit->sizeHint().height());
    // Loaded before showing; the cursor then starts at 0, which lineWholeText checks.
    edit->setWholeText(text);
    edit->show();
    return edit;
}

} // namespace

// The line edit and the memo that stay quick on texts of megabytes, driven as a user would.
class TestLongText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test with a _data slot runs once per row that slot adds.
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
    void memoEditing_data();
    void memoEditing();
    void memoKeepsEveryCharacter_data();
    void memoKeepsEveryCharacter();
    void memoLineBreaks_data();
    void memoLineBreaks();
};

void TestLongText::lineEditing_data()
{
    // Rows are added under both sizes so each case runs in the mode before and after the limit.
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("clipboard");    // on the clipboard before the keys; null leaves it
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");           // -1: not looked at
    QTest::addColumn<QString>("copied");       // on the clipboard after the keys; null: not looked at

    // Exactly the limit: Qt's own field until an edit takes it over. One over: this class's.
    for (const qsizetype n : {LongLineLength, LongLineLength + 1}) {
        const QString text = lineText(n);
        const QString start = filler(n);
        // Row names carry n so the two sizes are told apart in the test output.
        const auto row = [n](const char *name) -> QTestData & { return QTest::addRow("%s, %lld", name, qlonglong(n)); };
        // One list reused through startOver for every row of this size.
        QTestEventList events;

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("xyz"));
        // Three letters after the end; the cursor follows them to n + 3.
        row("type at the end") << n << QString() << events << text + QStringLiteral("xyz") << int(n + 3) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClick(Qt::Key_Backspace);
        events.addKeyClick(Qt::Key_Backspace);
        // Two backspaces take "ma" off "gamma" and leave the cursor at n - 2.
        row("backspace") << n << QString() << events << start + QStringLiteral(" alpha beta.gam") << int(n - 2) << QString();

        // Going to the end first makes the move to the start a real cursor move.
        startOver(events, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfLine});
        events.addKeyClick(Qt::Key_Delete);
        events.addKeyClick(Qt::Key_Delete);
        // The text starts with "lorem ", so two deletes leave "rem " before the rest.
        row("delete at the start") << n << QString() << events << QStringLiteral("rem ") + text.mid(6) << 0 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfLine});
        events.addKeyClicks(QStringLiteral("Q"));
        row("home then type") << n << QString() << events << QStringLiteral("Q") + text << 1 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::SelectPreviousChar, 3);
        events.addKeyClicks(QStringLiteral("Z"));
        // Three characters selected leftwards, "mma", are replaced by one: cursor at n - 3 + 1.
        row("select left, type over") << n << QString() << events << start + QStringLiteral(" alpha beta.gaZ") << int(n - 2) << QString();

        startOver(events, {QKeySequence::SelectAll});
        events.addKeyClicks(QStringLiteral("new"));
        // Replacing everything leaves only the typed text, cursor 3.
        row("select all, type") << n << QString() << events << QStringLiteral("new") << 3 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("x"));
        addKey(events, QKeySequence::Undo);
        // Undo takes the one letter away and puts the cursor back at the old end, n.
        row("undo typing") << n << QString() << events << text << int(n) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("x"));
        addKey(events, QKeySequence::Undo);
        addKey(events, QKeySequence::Redo);
        row("undo, redo typing") << n << QString() << events << text + QStringLiteral("x") << int(n + 1) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClick(Qt::Key_Backspace);
        addKey(events, QKeySequence::Undo);
        row("undo backspace") << n << QString() << events << text << int(n) << QString();

        startOver(events, {QKeySequence::SelectAll});
        events.addKeyClicks(QStringLiteral("q"));
        addKey(events, QKeySequence::Undo);
        addKey(events, QKeySequence::Redo);
        addKey(events, QKeySequence::Undo);
        // Cursor -1: only the text is checked after the replacement is undone twice.
        row("undo, redo, undo replacing all") << n << QString() << events << text << -1 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::SelectPreviousChar, 3);
        addKey(events, QKeySequence::Copy);
        addKey(events, QKeySequence::MoveToEndOfLine);
        addKey(events, QKeySequence::Paste);
        // "mma" is copied, the move to the end drops the selection, and the paste appends it; the
        // clipboard keeps "mma".
        row("copy, paste") << n << QString() << events << text + QStringLiteral("mma") << int(n + 3) << QStringLiteral("mma");

        // Letters typed one after another are undone together, as in Qt's own field.
        startOver(events, {QKeySequence::MoveToEndOfLine});
        events.addKeyClicks(QStringLiteral("xyz"));
        addKey(events, QKeySequence::Undo);
        row("undo a word typed") << n << QString() << events << text << int(n) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::SelectPreviousChar, 5);
        addKey(events, QKeySequence::Cut);
        // Cutting the last five characters removes "gamma" and puts it on the clipboard; cursor n
        // - 5.
        row("cut") << n << QString() << events << start + QStringLiteral(" alpha beta.") << int(n - 5) << QStringLiteral("gamma");

        startOver(events, {QKeySequence::MoveToStartOfLine, QKeySequence::Paste});
        // The clipboard is preset to "pasted" by this row; cursor ends after it, at 6.
        row("paste at the start") << n << QStringLiteral("pasted") << events << QStringLiteral("pasted") + text << 6 << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::MoveToPreviousWord, 3);
        events.addKeyClicks(QStringLiteral("|"));
        // From the end the stops are gamma (n - 5), the dot (n - 6) and beta (n - 10), so "|" goes
        // in at n - 10 and the cursor ends after it at n - 9.
        row("words left") << n << QString() << events << start + QStringLiteral(" alpha |beta.gamma") << int(n - 9) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine});
        addKey(events, QKeySequence::MoveToPreviousWord, 4);
        addKey(events, QKeySequence::MoveToNextWord, 2);
        events.addKeyClicks(QStringLiteral("|"));
        // Four stops left reach alpha at n - 16; two right reach beta (n - 10) and the dot (n -
        // 6); the cursor ends after "|" at n - 5.
        row("words right") << n << QString() << events << start + QStringLiteral(" alpha beta|.gamma") << int(n - 5) << QString();

        startOver(events, {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToNextWord});
        events.addKeyClicks(QStringLiteral("|"));
        // The next word after "lorem " starts at 6, so "|" goes there and the cursor ends at 7.
        row("word right from the start") << n << QString() << events << QStringLiteral("lorem |") + text.mid(6) << 7 << QString();
    }
}

void TestLongText::lineEditing()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, clipboard);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QFETCH(int, cursor);
    QFETCH(QString, copied);

    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(size));
    // Key events are only replayed once the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));
    // Rows without a clipboard column still overwrite it, so text left by an earlier row cannot
    // reach this one.
    QGuiApplication::clipboard()->setText(clipboard.isNull() ? QStringLiteral("unused") : clipboard);
    events.simulate(edit.get());

    COMPARE_TEXT(edit->text(), expected);
    // -1 skips the cursor check and a null copied skips the clipboard check.
    if (cursor >= 0)
        QCOMPARE(edit->cursorPosition(), cursor);
    if (!copied.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestLongText::lineContextMenu_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QTestEventList>("events"); // before the items
    QTest::addColumn<QStringList>("items");     // chosen from the context menu, one after another
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("copied");        // on the clipboard afterwards; null: not looked at

    // Same two sizes as lineEditing, so menu items are checked in both modes.
    for (const qsizetype n : {LongLineLength, LongLineLength + 1}) {
        const QString text = lineText(n);
        const QString start = filler(n) + QStringLiteral(" alpha beta.");
        const auto row = [n](const char *name) -> QTestData & { return QTest::addRow("%s, %lld", name, qlonglong(n)); };
        // keys() builds each list by value because lists are never assigned.
        QTestEventList typed = keys({QKeySequence::MoveToEndOfLine});
        typed.addKeyClicks(QStringLiteral("x"));
        QTestEventList selected = keys({QKeySequence::MoveToEndOfLine});
        addKey(selected, QKeySequence::SelectPreviousChar, 5);

        // In Qt's "no echo" mode its own Undo empties the field and its Copy copies nothing.
        row("Undo") << n << typed << QStringList{"&Undo"} << text << QString();
        // Redo after Undo brings the typed letter back.
        row("Undo, Redo") << n << typed << QStringList{"&Undo", "&Redo"} << text + QStringLiteral("x") << QString();
        row("Cut") << n << selected << QStringList{"Cu&t"} << start << QStringLiteral("gamma");
        row("Copy") << n << selected << QStringList{"&Copy"} << text << QStringLiteral("gamma");
        row("Delete") << n << selected << QStringList{"Delete"} << start << QString();
        // Pastes the "pasted" that lineContextMenu puts on the clipboard.
        row("Paste") << n << keys({QKeySequence::MoveToEndOfLine}) << QStringList{"&Paste"}
                     << text + QStringLiteral("pasted") << QString();
    }
}

// The context menu's items do what the keys do, however long the text.
void TestLongText::lineContextMenu()
{
    QFETCH(qsizetype, size);
    QFETCH(QTestEventList, events);
    QFETCH(QStringList, items);
    QFETCH(QString, expected);
    QFETCH(QString, copied);

    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(size));
    // Set before the events so the Paste item has known contents.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    events.simulate(edit.get());
    // The item's text, mnemonic included, is the failure message when it cannot be chosen.
    for (const QString &item : items)
        QVERIFY2(folionix::test::chooseFromContextMenu(edit.get(), item), qPrintable(item));

    COMPARE_TEXT(edit->text(), expected);
    if (!copied.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestLongText::lineModeAtTheLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isLong");

    // Loading exactly LongLineLength characters leaves the field in short mode; one more switches
    // it.
    QTest::newRow("exactly the limit") << LongLineLength << QString() << false;
    QTest::newRow("one over") << LongLineLength + 1 << QString() << true;
    // Reaching the limit by typing still leaves short mode.
    QTest::newRow("one under, one typed") << LongLineLength - 1 << QStringLiteral("x") << false;
    // Typing past the limit switches to long mode mid-edit.
    QTest::newRow("the limit, one typed") << LongLineLength << QStringLiteral("x") << true;
}

void TestLongText::lineModeAtTheLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, typed);
    QFETCH(bool, isLong);

    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(size));
    // Moves to the end without selecting, so typed text is appended.
    edit->end(false);
    QTest::keyClicks(edit.get(), typed);

    QCOMPARE(edit->isLong(), isLong);
    COMPARE_TEXT(edit->text(), lineText(size) + typed);
    // Whatever the mode, the cursor ends after the typed text.
    QCOMPARE(edit->cursorPosition(), int(size + typed.size()));
}

void TestLongText::lineSeenByScreenReaders_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("exactly the limit") << LongLineLength;
    QTest::newRow("one over") << LongLineLength + 1;
}

// Whether or not Qt's display is switched off, a screen reader meets an editable text field
// holding the whole text, never the password field Qt's "no echo" mode would make of it.
void TestLongText::lineSeenByScreenReaders()
{
    QFETCH(qsizetype, size);
    const auto edit = lineEdit(lineText(size));
    // Qt's accessibility interface for the widget, as a screen reader would ask for it.
    QAccessibleInterface *field = QAccessible::queryAccessibleInterface(edit.get());
    QVERIFY(field);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QVERIFY(field->state().editable);
    QVERIFY(!field->state().readOnly);
    QVERIFY(!field->state().passwordEdit);
    // The value must hold every character, not a shortened or masked text.
    COMPARE_TEXT(field->text(QAccessible::Value), lineText(size));
}

void TestLongText::lineWholeText()
{
    // 16 Mi characters, far over LongLineLength, to check the long mode works at this size.
    const QString text = lineText(16 * 1024 * 1024);
    const std::unique_ptr<LongLineEdit> edit = lineEdit(text);
    QVERIFY(QTest::qWaitForWindowExposed(edit.get()));

    QVERIFY(edit->isLong());
    COMPARE_TEXT(edit->text(), text);
    // Loading leaves the cursor at the start.
    QCOMPARE(edit->cursorPosition(), 0);

    keys({QKeySequence::MoveToEndOfLine}).simulate(edit.get());
    QTest::keyClicks(edit.get(), QStringLiteral("!"));
    // One character more than loaded.
    QCOMPARE(edit->text().size(), 16 * 1024 * 1024 + 1);
    QCOMPARE(edit->text().right(6), QStringLiteral("gamma!"));
    keys({QKeySequence::Undo}).simulate(edit.get());
    // One Undo restores the loaded text exactly.
    COMPARE_TEXT(edit->text(), text);
}

void TestLongText::lineTextChangedOncePerEdit()
{
    const qsizetype n = LongLineLength + 1;
    const std::unique_ptr<LongLineEdit> edit = lineEdit(lineText(n));
    // Records every textChanged with its text, so both count and contents can be checked.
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
    events.simulate(edit.get());

    QList<qsizetype> sizes;
    for (const QList<QVariant> &signal : changed)
        sizes << signal.at(0).toString().size();
    // "a" gives n + 1, "b" n + 2, Backspace n + 1, Undo n + 2, Redo n + 1, and pasting the copied
    // "a" n + 2; selecting, copying and moving emit nothing, so six signals.
    QCOMPARE(sizes, (QList<qsizetype>{n + 1, n + 2, n + 1, n + 2, n + 1, n + 2}));
    COMPARE_TEXT(changed.last().at(0).toString(), edit->text());
    // After the redo only "a" is left, and the paste adds a second one.
    COMPARE_TEXT(edit->text(), lineText(n) + QStringLiteral("aa"));
}

void TestLongText::lineWholeCharacters_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("end");        // the last character of the text
    QTest::addColumn<QString>("typed");      // one key's text, typed at the end first
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expectedEnd"); // what follows "gamma" afterwards

    // Two UTF-16 units, one code point.
    const QString face = QStringLiteral("\U0001F600");
    // A letter and a combining accent: two code points.
    const QString accented = QStringLiteral("e\u0301");
    // A single invisible code unit.
    const QString joiner = QStringLiteral("\u200C");
    QTestEventList backspace;
    backspace.addKeyClick(Qt::Key_Backspace);
    // Moves one character left from the end, then deletes forwards.
    const QTestEventList leftDelete = keys({QKeySequence::MoveToPreviousChar, QKeySequence::Delete});
    QTestEventList selectTypeOver = keys({QKeySequence::SelectPreviousChar});
    selectTypeOver.addKeyClicks(QStringLiteral("y"));

    // Rows run at 1000 and at one over LongLineLength.
    for (const qsizetype n : {qsizetype(1000), LongLineLength + 1}) {
        const auto row = [n](const char *name) -> QTestData & { return QTest::addRow("%s, %lld", name, qlonglong(n)); };
        // Backspace takes one code point, as Qt's does: a whole pair, an accent off its letter.
        row("backspace, surrogate pair") << n << face << QString() << backspace << QString();
        // Backspace removes only the accent and leaves the letter.
        row("backspace, accent") << n << accented << QString() << backspace << QStringLiteral("e");
        row("left, delete, surrogate pair") << n << face << QString() << leftDelete << QString();
        // Moving left passes the letter with its accent, so Delete removes both.
        row("left, delete, accented letter") << n << accented << QString() << leftDelete << QString();
        // The selection covers the whole pair, and "y" replaces it.
        row("select left, type over, surrogate pair") << n << face << QString() << selectTypeOver << QStringLiteral("y");
        row("typed emoji") << n << QString() << face << QTestEventList() << face;
        // Undo takes away the whole emoji, both units at once.
        row("typed emoji, undone") << n << QString() << face << keys({QKeySequence::Undo}) << QString();
        row("typed joiner, undone") << n << QString() << joiner << keys({QKeySequence::Undo}) << QString();
    }
}

void TestLongText::lineWholeCharacters()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, end);
    QFETCH(QString, typed);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expectedEnd);

    // The text is shortened by the end's size so the whole field holds size units, e.g. 998 + 2
    // for the emoji at 1000.
    const QString text = lineText(size - end.size());
    const std::unique_ptr<LongLineEdit> edit = lineEdit(text + end);
    keys({QKeySequence::MoveToEndOfLine}).simulate(edit.get());
    if (!typed.isEmpty())
        typeCharacter(edit.get(), typed);
    events.simulate(edit.get());

    QCOMPARE(edit->text().size(), text.size() + expectedEnd.size());
    // The last five characters of text are "gamma", so this compares what follows it.
    QCOMPARE(edit->text().mid(text.size() - 5), QStringLiteral("gamma") + expectedEnd);
    QCOMPARE(edit->cursorPosition(), int(text.size() + expectedEnd.size()));
}

void TestLongText::memoWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("anywhere");

    // A run with no spaces switches the memo to wrapping anywhere.
    QTest::newRow("run of 1 MiB") << QString(1024 * 1024, u'x') << true;
    // 1024 * 1024 / 15 = 69905 repeats, 1048575 characters of prose that keep word wrapping.
    QTest::newRow("prose of 1 MiB") << QStringLiteral("Words to wrap. ").repeated(1024 * 1024 / 15) << false;
    // A run of LongRunLength in a later paragraph is enough; one under is not.
    QTest::newRow("run of the limit, second paragraph")
        << QStringLiteral("Intro.\n") + QString(LongRunLength, u'x') + QStringLiteral("\nEnd.") << true;
    QTest::newRow("run one under, second paragraph")
        << QStringLiteral("Intro.\n") + QString(LongRunLength - 1, u'x') + QStringLiteral("\nEnd.") << false;
}

void TestLongText::memoWholeText()
{
    QFETCH(QString, text);
    QFETCH(bool, anywhere);

    // Shown and exposed before loading, so the document is laid out as it would be on screen.
    LongPlainTextEdit memo;
    memo.resize(400, 100);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.setWholeText(text);

    QCOMPARE(memo.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    COMPARE_TEXT(memo.toPlainText(), text);

    // A text without the run brings word wrapping back, and the run on its way out is never laid
    // out word by word (half a minute for 1 MiB).
    const QString run(LongRunLength, u'x');
    bool runByWords = false;
    // Connected only after the first load, so only the second setWholeText is watched; any layout
    // update with word wrapping while the run is still in the document counts as a failure.
    connect(memo.document()->documentLayout(), &QAbstractTextDocumentLayout::update, &memo, [&] {
        if (memo.wordWrapMode() != QTextOption::WrapAnywhere && memo.toPlainText().contains(run))
            runByWords = true;
    });
    memo.setWholeText(QStringLiteral("Short prose."));
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(!runByWords);
}

void TestLongText::memoEditing_data()
{
    QTest::addColumn<int>("pasted");          // a run of this many characters pasted at the end
    QTest::addColumn<QTestEventList>("events"); // then these
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<int>("run");             // the run at the end afterwards

    QTestEventList none, typed, backspace;
    typed.addKeyClicks(QStringLiteral("x"));
    backspace.addKeyClick(Qt::Key_Backspace);
    const int n = int(LongRunLength);
    // One under LongRunLength keeps word wrapping.
    QTest::newRow("one under pasted") << n - 1 << none << false << n - 1;
    QTest::newRow("the limit pasted") << n << none << true << n;
    // Typing one letter brings the run to the limit and switches to wrapping anywhere.
    QTest::newRow("one under, one typed") << n - 1 << typed << true << n;
    // Backspace drops the run below the limit and restores word wrapping.
    QTest::newRow("the limit, one backspace") << n << backspace << false << n - 1;
    // Undoing the paste leaves no run at all.
    QTest::newRow("the limit, paste undone") << n << keys({QKeySequence::Undo}) << false << 0;
}

void TestLongText::memoEditing()
{
    QFETCH(int, pasted);
    QFETCH(QTestEventList, events);
    QFETCH(bool, anywhere);
    QFETCH(int, run);

    // Prose with no long run, so only the pasted run can change the wrap mode.
    const QString prose = QStringLiteral("Prose to keep. ");
    LongPlainTextEdit memo;
    memo.resize(400, 100);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.setWholeText(prose);
    // The paste goes at the end, where the run then closes the text.
    memo.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QString(pasted, u'x'));
    keys({QKeySequence::Paste}).simulate(&memo);
    events.simulate(&memo);

    QCOMPARE(memo.wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    COMPARE_TEXT(memo.toPlainText(), prose + QString(run, u'x'));
}

void TestLongText::memoKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");

    // Every character of the Basic Multilingual Plane but the surrogates, then pairs of them.
    QString every;
    // U+0001 to U+D7FF; NUL is tested in a row of its own.
    for (char16_t c = 1; c < 0xD800; ++c)
        every += QChar(c);
    // char32_t lets the loop pass 0xFFFF and end; a char16_t would wrap to 0 and never stop.
    for (char32_t c = 0xE000; c <= 0xFFFF; ++c)
        every += QChar(char16_t(c));
    // Characters beyond the Basic Multilingual Plane, joined sequences among them, as surrogate
    // pairs.
    QTest::newRow("every character") << every + QStringLiteral("\U0001F600\U0001F3F3\uFE0F\u200D\U0001F308\U0010FFFD");
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    // U+2029 and U+FDD0/U+FDD1 are characters QTextDocument uses internally for paragraphs and
    // frames, so they must come back from wholeText() as text.
    QTest::newRow("each break at the start") << QStringLiteral("\r\n\n\r\u2029\uFDD0\uFDD1x");
    // A lone CR followed by a CRLF must stay two breaks.
    QTest::newRow("a CR, then a CRLF") << QStringLiteral("a\r\r\nb");
}

// Whatever the text holds comes back from wholeText() as it went in, loaded and after a letter
// typed and taken back at its start.
void TestLongText::memoKeepsEveryCharacter()
{
    QFETCH(QString, text);
    LongPlainTextEdit memo;
    memo.show();
    // Compared with wholeText(), not toPlainText(), which Qt rewrites.
    memo.setWholeText(text);
    COMPARE_TEXT(memo.wholeText(), text);

    // An edit at the start forces the document to change without changing the text.
    memo.moveCursor(QTextCursor::Start);
    QTest::keyClicks(&memo, QStringLiteral("q"));
    QTest::keyClick(&memo, Qt::Key_Backspace);
    COMPARE_TEXT(memo.wholeText(), text);
}

void TestLongText::memoLineBreaks_data()
{
    QTest::addColumn<QString>("text");           // "|" marks where the cursor is put
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("copied");         // on the clipboard afterwards; null: not looked at

    QTestEventList enter, keypadEnter, shiftEnter, backspace, del;
    enter.addKeyClick(Qt::Key_Return);
    keypadEnter.addKeyClick(Qt::Key_Enter, Qt::KeypadModifier);
    shiftEnter.addKeyClick(Qt::Key_Return, Qt::ShiftModifier);
    backspace.addKeyClick(Qt::Key_Backspace);
    del.addKeyClick(Qt::Key_Delete);
    const QString none;

    // In a CRLF text Enter types CRLF.
    QTest::newRow("Enter in a CRLF text") << "one\r\ntw|o\r\nthree" << enter << "one\r\ntw\r\no\r\nthree" << none;
    // Qt's own Enter would give the new line the CRLF of the line it splits.
    QTest::newRow("Enter after a CRLF, in an LF text") << "a\nb\r\nc|d\ne" << enter << "a\nb\r\nc\nd\ne" << none;
    // In a CR text Enter types CR.
    QTest::newRow("Enter in a CR text") << "a\rb|\rc" << enter << "a\rb\r\rc" << none;
    // At the very start the new break is the text's CRLF.
    QTest::newRow("Enter at the very start") << "|x\r\ny" << enter << "\r\nx\r\ny" << none;
    // At the end of a CR text Enter appends a CR.
    QTest::newRow("Enter at the very end") << "x\ry|" << enter << "x\ry\r" << none;
    QTest::newRow("keypad Enter") << "a\r\nb|" << keypadEnter << "a\r\nb\r\n" << none;
    // A CR, an empty line and an LF would read back as one CRLF, a line fewer.
    QTest::newRow("Enter after a CR, in an LF text") << "a\r|b\nc\nd" << enter << "a\r\r\nb\nc\nd" << none;
    // Shift+Enter types a line separator, not a paragraph break.
    QTest::newRow("Shift+Enter is U+2028") << "a|b" << shiftEnter << "a\u2028b" << none;
    // Backspace removes only the CRLF before c; the CR and LF elsewhere stay.
    QTest::newRow("Backspace joins, the break before stays") << "a\rb\r\n|c\nd" << backspace << "a\rbc\nd" << none;
    // Delete after b removes the same CRLF from the other side.
    QTest::newRow("Delete joins, the break before stays") << "a\rb|\r\nc\nd" << del << "a\rbc\nd" << none;
    QTestEventList undone = backspace;
    addKey(undone, QKeySequence::Undo);
    // Undo brings back the whole CRLF, not just one of its characters.
    QTest::newRow("a deleted break undone") << "a\rb\r\n|c\nd" << undone << "a\rb\r\nc\nd" << none;
    QTestEventList redone = enter;
    addKey(redone, QKeySequence::Undo);
    addKey(redone, QKeySequence::Redo);
    // Redo types the same CRLF that Enter typed.
    QTest::newRow("Enter undone, redone") << "one\r\ntw|o\nthree" << redone << "one\r\ntw\r\no\nthree" << none;
    QTestEventList selection = keys({QKeySequence::SelectNextChar, QKeySequence::SelectNextChar,
                                     QKeySequence::SelectNextChar, QKeySequence::Delete});
    // The three characters selected are c, the CR and d, so a CR counts as one position.
    QTest::newRow("a selection across breaks deleted") << "a\r\nb|c\rd\ne" << selection << "a\r\nb\ne" << none;
    const QTestEventList copied = keys({QKeySequence::SelectAll, QKeySequence::Copy,
                                        QKeySequence::MoveToEndOfDocument, QKeySequence::Paste});
    // QTextDocument::toPlainText turns U+00A0 into a space, so this row checks that both the copy
    // and the paste keep it and the breaks as they are.
    QTest::newRow("copied and pasted") << "x\u00A0y\r\nz\u2028" << copied << "x\u00A0y\r\nz\u2028x\u00A0y\r\nz\u2028"
                                       << "x\u00A0y\r\nz\u2028";
    QTestEventList typed;
    typed.addKeyClicks(QStringLiteral("one"));
    typed.addKeyClick(Qt::Key_Return);
    typed.addKeyClicks(QStringLiteral("two"));
    // A text with no breaks yet gets LF from Enter.
    QTest::newRow("a new text") << "" << typed << "one\ntwo" << none;
}

// The author's line breaks: Enter types the text's usual one, a break deleted takes only itself
// away, and a copy holds the text as it is.
void TestLongText::memoLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QTestEventList, events);
    QFETCH(QString, expected);
    QFETCH(QString, copied);

    // The cursor's place in the document, where a CRLF is one position.
    const qsizetype marker = qMax(text.indexOf(u'|'), qsizetype(0));
    // E.g. "one\r\ntw|o": "|" is at 7, one CRLF before it, so the document position is 6, just
    // after "w".
    const int at = int(marker - text.left(marker).count(QLatin1String("\r\n")));
    LongPlainTextEdit memo;
    memo.show();
    // The marker is removed before loading, so the text loaded is the text the row describes.
    memo.setWholeText(QString(text).remove(u'|'));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(at);
    memo.setTextCursor(cursor);
    events.simulate(&memo);

    COMPARE_TEXT(memo.wholeText(), expected);
    if (!copied.isNull())
        COMPARE_TEXT(QGuiApplication::clipboard()->text(), copied);
}

QTEST_MAIN(TestLongText)
#include "tst_longtext.moc"
