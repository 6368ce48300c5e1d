/*
 * Qt Test cases for the settings editor's manuscript places. Each test opens the editor through
 * the fixture and then sets fields, writes a settings file or types keys. It may also drop
 * documents or trigger the field actions. It then compares texts, tooltips, accessibility data,
 * files on disk and the message boxes the fixture records in m_boxes. Documents are made beside
 * the program's directory with "tst_editor " names or in temporary folders, and scope guards
 * remove them on every exit. The file and zip choosers are swapped for counting lambdas, and
 * guards reset them to empty functions afterwards.
 */
#include "editor/FolionixCustomSettingsForm.h"
#include "editor/PackForReaders.h"
#include "support/EditorFixture.h"
#include "widgets/Choosers.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace folionix;

// The settings editor's manuscript places: the mark beside each file name, the document chooser,
// documents dropped on the editor, and the check before saving.
class TestEditorManuscripts : public QObject, public test::EditorFixture {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase and cleanupTestCase once around the whole run, and init and
    // cleanup around every test function and every data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Each _data slot builds a table whose rows run the test of the same name once each, and
    // QFETCH reads a row's columns by their names.
    void manuscriptMarks_data();
    void manuscriptMarks();
    void chooserStoresRelativeOrFull();
    void chooserFromTheKeyboard_data();
    void chooserFromTheKeyboard();
    void droppedDocumentsFillFreePlaces();
    void dropsLandWhereverTheyFall_data();
    void dropsLandWhereverTheyFall();
    void assignWarnsNeverBlocks_data();
    void assignWarnsNeverBlocks();
    void dropsTakeMissingPlacesFirst();
    void typedNameGivesCaption();
    void caseMarkPutsNameRight_data();
    void caseMarkPutsNameRight();

    void packForReaders_data();
    void packForReaders();
    void packStops_data();
    void packStops();

private:
    // Place `number`'s field whose object name is `pattern` with %1 for the number.
    QLineEdit *place(int number, const char *pattern) const
    {
        // For example, place(2, "edtMs%1BtnCaption") looks up "edtMs2BtnCaption". The qPrintable
        // buffer lives only until the end of this statement.
        return control<QLineEdit>(qPrintable(QString::fromLatin1(pattern).arg(number)));
    }
};

void TestEditorManuscripts::initTestCase()
{
    // If initTestCase fails, Qt Test runs none of the test functions, so a failed placeDocuments
    // stops the whole run.
    test::silenceOffscreenSizeHintWarnings();
    QVERIFY(test::placeDocuments());
}

void TestEditorManuscripts::cleanupTestCase()
{
    // Pairs with placeDocuments in initTestCase and runs once after the last test.
    test::removeDocuments();
}

void TestEditorManuscripts::init()
{
    // Runs before every function and row, so each row starts from the fixture's startTest and none
    // reuses another's editor.
    startTest();
}

void TestEditorManuscripts::cleanup()
{
    endTest();
}

void TestEditorManuscripts::manuscriptMarks_data()
{
    // Beside the program: "Tale.pdf", "docs/Nested.pdf" and "Book.PDF" (all "tst_editor ...").
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told"); // empty: no mark at all
    QTest::newRow("beside the program") << "tst_editor Tale.pdf"
                                        << "Found beside the program";
    QTest::newRow("in a folder beside it") << "tst_editor docs/Nested.pdf"
                                           << "Found beside the program";
    QTest::newRow("the folder itself") << "tst_editor docs"
                                       << "A folder, not a document";
    QTest::newRow("missing") << "tst_editor Lost.pdf"
                             << "Not found beside the program";
    // The test replaces "{program}" with the program directory's path, which turns this row's name
    // into an absolute path.
    QTest::newRow("a full path") << "{program}/tst_editor Tale.pdf"
                                 << "A full path: readers will not have it";
    QTest::newRow("a web address") << "https://example.org/tale.pdf"
                                   << "A web address";
    QTest::newRow("blank") << ""
                           << "";
    // Linux finds only the exact name; Windows finds any case, which Linux readers would not.
    QTest::newRow("a different case") << "tst_editor book.pdf"
                                      << "{case}";
}

void TestEditorManuscripts::manuscriptMarks()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    const QDir program(QCoreApplication::applicationDirPath());
    // The folder must exist before Nested.pdf is touched inside it.
    QVERIFY(program.mkpath(QStringLiteral("tst_editor docs")));
    for (const char *file :
         {"tst_editor Tale.pdf", "tst_editor docs/Nested.pdf", "tst_editor Book.PDF"})
        QVERIFY(test::touch(program.filePath(QString::fromUtf8(file))));
    // The guard also runs when a QVERIFY or QCOMPARE returns early, so no row leaves files for the
    // next one. Nested.pdf goes with the recursive removal of its folder, which is why it is not
    // in the list.
    auto remove = qScopeGuard([&] {
        for (const char *file : {"tst_editor Tale.pdf", "tst_editor Book.PDF"})
            QFile::remove(program.filePath(QString::fromUtf8(file)));
        QDir(program.filePath(QStringLiteral("tst_editor docs"))).removeRecursively();
    });
    // For example, "{program}/tst_editor Tale.pdf" becomes the program directory's path followed
    // by "/tst_editor Tale.pdf".
    name.replace(QLatin1String("{program}"), program.path());
    if (told == QLatin1String("{case}")) {
        // On a case-insensitive file system, exists() finds "tst_editor book.pdf" as Book.PDF, and
        // the "Found here" text is expected. Where case matters it finds nothing, and the
        // "different case" text is expected.
        told = QFileInfo::exists(program.filePath(name))
                   ? QStringLiteral("Found here, but the file is named tst_editor Book.PDF: "
                                    "readers on Linux will not find it")
                   : QStringLiteral("Found only by a different case: tst_editor Book.PDF");
        // Both variants end with the same hint about taking the file's own spelling.
        told += QStringLiteral("\nClick the mark, or choose \u201cUse tst_editor Book.PDF\u201d in "
                               "the field's menu, to take the file's own spelling.");
    }
    openEditor();
    auto *field = control<QLineEdit>("edtManuscript3FileName");
    // Setting a different text first makes setting the row's name a real change, even for the
    // blank row on an empty field.
    field->setText(QStringLiteral("something else first"));
    field->setText(name); // as the author types
    QAction *mark = field->findChild<QAction *>(QStringLiteral("mark"));
    QVERIFY(mark);
    // The mark shows only for rows with a text, and the blank row expects it hidden.
    QCOMPARE(mark->isVisible(), !told.isEmpty());
    if (!told.isEmpty()) {
        // The same text must reach the action's tooltip, the field's tooltip and the field's
        // accessible description.
        QCOMPARE(mark->toolTip(), told);
        QCOMPARE(field->toolTip(), told);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description),
                 told);
        // A screen reader hears the mark as a status that says it, not as a button.
        QToolButton *shown = nullptr;
        // The field shows its action through a tool button, which is found by its default action
        // being the mark.
        for (QToolButton *button : field->findChildren<QToolButton *>()) {
            if (button->defaultAction() == mark)
                shown = button;
        }
        QVERIFY(shown);
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(shown);
        QCOMPARE(said->role(), QAccessible::StatusBar);
        QCOMPARE(said->text(QAccessible::Name), told);
    }
}

void TestEditorManuscripts::chooserFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << true;
    QTest::newRow("Down alone moves nothing") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+F4 is the window's") << int(Qt::Key_F4) << int(Qt::AltModifier) << false;
}

// The folder button is reached from its field by the keys a combo box opens its list with, and
// from the field's context menu; Tab still goes from field to field.
void TestEditorManuscripts::chooserFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    int asked = 0;
    widgets::setFileChooser([&](const QString &) {
        ++asked;
        return QString();
    });
    // On any exit the chooser is set back to an empty function, so later tests do not see this
    // counter.
    auto restore = qScopeGuard([] { widgets::setFileChooser({}); });
    openEditor(true);
    auto *field = control<QLineEdit>("edtManuscript4FileName");
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The chooser opens after the key press returns, so QTRY_COMPARE keeps processing events until
    // the count reaches 1 or times out.
    if (opens)
        QTRY_COMPARE(asked, 1);
    // For rows that must not open, pending events are processed first, so a late queued open would
    // still be counted before zero is asserted.
    QCoreApplication::processEvents();
    QCOMPARE(asked, opens ? 1 : 0);
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control("edtMs5BtnCaption"));
    // The context menu offers the same.
    QCOMPARE(field->contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList entries;
    // Queued before the signal, this runs once a popup is active. It reads the popup's entries and
    // closes it, which lets the emit return.
    QTimer::singleShot(0, this, [&] {
        if (auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : shown->actions())
                entries << action->text();
            shown->close();
        }
    });
    Q_EMIT field->customContextMenuRequested(QPoint(5, 5));
    // On failure the message lists every entry, joined by '|'.
    QVERIFY2(entries.contains(QStringLiteral("Choose a document...")),
             qPrintable(entries.join(u'|')));
}

void TestEditorManuscripts::chooserStoresRelativeOrFull()
{
    const QDir program(QCoreApplication::applicationDirPath());
    QTemporaryDir elsewhere;
    QStringList openedIn;
    QString next = program.filePath(QStringLiteral("tst_editor docs/Chosen.pdf"));
    // Records the folder each press opens in and returns whatever next holds at that moment, which
    // the test changes between presses.
    widgets::setFileChooser([&](const QString &folder) {
        openedIn << folder;
        return next;
    });
    auto restore = qScopeGuard([] { widgets::setFileChooser({}); });
    openEditor();
    auto *field = control<QLineEdit>("edtManuscript2FileName");
    // The press returns before the chooser opens: a screen reader's call does not wait for it.
    field->findChild<QAction *>(QStringLiteral("choose"))->trigger();
    // Checked before any event is processed: the chooser has not run yet, which proves the trigger
    // returned first.
    QCOMPARE(openedIn, QStringList());
    // A pick inside the program's folder is stored relative to it, as "tst_editor
    // docs/Chosen.pdf", and no box is shown.
    QTRY_COMPARE(field->text(), QStringLiteral("tst_editor docs/Chosen.pdf"));
    QVERIFY(m_boxes->boxes.isEmpty());

    // A pick in a temporary folder outside the program's folder is kept as a full native path, and
    // one box explains why.
    next = elsewhere.filePath(QStringLiteral("Far.pdf"));
    field->findChild<QAction *>(QStringLiteral("choose"))->trigger();
    QTRY_COMPARE(field->text(), QDir::toNativeSeparators(next));
    QCOMPARE(
        m_boxes->texts(),
        QStringList{
            QStringLiteral("\u201cFar.pdf\u201d is not in the program's folder, so it is kept with "
                           "its full path, which readers' computers will not have.\n\nCopy the "
                           "document into the program's folder (%1) and choose it there.")
                .arg(QDir::toNativeSeparators(program.path()))});
    // Both presses opened in the program's folder. The second did not start in "tst_editor docs",
    // where the first pick lay.
    QCOMPARE(openedIn, QStringList({program.path(), program.path()}));
}

namespace {

// Drags data over a widget and drops it there, as a file manager does; whether it was taken.
bool dropOn(QWidget *target, const QList<QUrl> &urls)
{
    // The data outlives both events, which only point to it. sendEvent delivers each one at once
    // at the point (5, 5).
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    // True only when both the drag enter and the drop were accepted. A widget that refuses the
    // enter still receives the drop here, so both are checked.
    return enter.isAccepted() && event.isAccepted();
}

} // namespace

void TestEditorManuscripts::droppedDocumentsFillFreePlaces()
{
    QTemporaryDir folder;
    QList<QUrl> urls;
    for (const char *name :
         {"The Keeper.pdf", "Fog.Bell.rtf", "Third.txt", "Fourth.txt", "Fifth.txt"}) {
        QVERIFY(test::touch(folder.filePath(QString::fromUtf8(name))));
        urls << QUrl::fromLocalFile(folder.filePath(QString::fromUtf8(name)));
    }
    openEditor();
    // Places 1 and 3 are taken; place 2's caption was written already.
    control<QLineEdit>("edtManuscript1FileName")->setText(QStringLiteral("a"));
    control<QLineEdit>("edtManuscript3FileName")->setText(QStringLiteral("b"));
    control<QLineEdit>("edtMs2BtnCaption")->setText(QStringLiteral("Kept caption"));
    // Dropped on the editor window itself: two documents and two free places, 2 and 4.
    QVERIFY(dropOn(m_editor.get(), urls.mid(0, 2)));
    // The first document takes place 2, the first free one. Its caption already had text, which
    // stays.
    QCOMPARE(control<QLineEdit>("edtManuscript2FileName")->text(),
             QDir::toNativeSeparators(urls[0].toLocalFile()));
    QCOMPARE(control<QLineEdit>("edtMs2BtnCaption")->text(), QStringLiteral("Kept caption"));
    QCOMPARE(control<QLineEdit>("edtManuscript4FileName")->text(),
             QDir::toNativeSeparators(urls[1].toLocalFile()));
    // Place 4 had no caption, so it takes the name without its last suffix: "Fog.Bell.rtf" gives
    // "Fog.Bell".
    QCOMPARE(control<QLineEdit>("edtMs4BtnCaption")->text(), QStringLiteral("Fog.Bell"));
    QVERIFY(m_boxes->boxes.isEmpty());

    // Fog.Bell is in a place already and is not added again; two places are left (5 and 6), so
    // the last document does not fit; a folder is no document. Both are named.
    QVERIFY(dropOn(m_editor.get(), QList<QUrl>{urls[1], urls[2], urls[3],
                                               QUrl::fromLocalFile(folder.path()), urls[4]}));
    // Third and Fourth fill places 5 and 6. The repeated Fog.Bell is skipped, and the folder and
    // Fifth.txt are left out.
    QCOMPARE(control<QLineEdit>("edtMs5BtnCaption")->text(), QStringLiteral("Third"));
    QCOMPARE(control<QLineEdit>("edtMs6BtnCaption")->text(), QStringLiteral("Fourth"));
    // One box names both kinds: the folder by its native path and the document that found no place
    // by its file name.
    QCOMPARE(
        m_boxes->texts(),
        QStringList{
            QStringLiteral(
                "Only documents become manuscripts, so these were not taken: %1.\n\n"
                "There are six manuscripts at most, and no free place was left for: Fifth.txt.")
                .arg(QDir::toNativeSeparators(folder.path()))});
}

void TestEditorManuscripts::dropsLandWhereverTheyFall_data()
{
    QTest::addColumn<QString>("target");
    // The targets cover a line edit, a plain text edit, a file-name field, a button and the panel,
    // so a drop is handled whichever kind of widget it hits.
    QTest::newRow("a text field") << "edtFormCaption";
    QTest::newRow("the Info text") << "mmoInfo";
    QTest::newRow("a file-name field") << "edtManuscript3FileName";
    QTest::newRow("a button") << "btnFont";
    QTest::newRow("the panel") << "Panel1";
}

// Wherever a document falls on the editor it fills a manuscript place, and no field takes its
// name as text.
void TestEditorManuscripts::dropsLandWhereverTheyFall()
{
    QFETCH(QString, target);
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("Chapter Four.pdf"));
    QVERIFY(test::touch(document));
    openEditor();
    QWidget *widget = m_editor->findChild<QWidget *>(target);
    QVERIFY(widget);
    // Scroll areas such as the plain text edit take drag and drop on their viewport, so the events
    // go there as a real drag's would.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    QVERIFY(dropOn(widget, {QUrl::fromLocalFile(document)}));
    // Place 1, the first free one, gets the document, and its caption is the name without ".pdf".
    QCOMPARE(control<QLineEdit>("edtManuscript1FileName")->text(),
             QDir::toNativeSeparators(document));
    QCOMPARE(control<QLineEdit>("edtMs1BtnCaption")->text(), QStringLiteral("Chapter Four"));
    // The fields dropped on stay empty, so none of them inserted the file's name or address as
    // text.
    QCOMPARE(control<QPlainTextEdit>("mmoInfo")->toPlainText(), QString());
    QCOMPARE(control<QLineEdit>("edtFormCaption")->text(), QString());
    QCOMPARE(control<QLineEdit>("edtManuscript3FileName")->text(), QString());
}

void TestEditorManuscripts::assignWarnsNeverBlocks_data()
{
    QTest::addColumn<bool>("saveAnyway");
    QTest::newRow("Save anyway: written") << true;
    QTest::newRow("Go back: nothing written") << false;
}

void TestEditorManuscripts::assignWarnsNeverBlocks()
{
    QFETCH(bool, saveAnyway);
    openEditor();
    control<QLineEdit>("edtManuscript1FileName")->setText(QStringLiteral("a"));
    control<QLineEdit>("edtManuscript2FileName")->setText(QStringLiteral("Lost One.pdf"));
    control<QLineEdit>("edtManuscript4FileName")->setText(QStringLiteral("lost two.pdf"));
    // Save anyway is chosen through the test helper; otherwise the box's escape button stands for
    // Go back.
    m_boxes->answer = [&](QMessageBox *box) {
        return saveAnyway ? test::saveAnyway(box) : box->escapeButton();
    };
    // Names set with setText and never typed get no caption here, so the box reports each of them
    // as captionless.
    assign();
    QCOMPARE(m_boxes->boxes.size(), 1);
    // Problems are listed by place in order: a missing document gives its own line before the
    // caption line, and the empty place 3 gets one line.
    QCOMPARE(m_boxes->boxes.first().text,
             QStringLiteral(
                 "The launcher will not show these manuscripts as they should be:\n\n"
                 "Manuscript 1, \u201ca\u201d, has no caption: its button is empty.\n"
                 "Manuscript 2, \u201cLost One.pdf\u201d: Not found beside the program\n"
                 "Manuscript 2, \u201cLost One.pdf\u201d, has no caption: its button is empty.\n"
                 "Manuscript 3 has no document: the launcher shows an empty button there.\n"
                 "Manuscript 4, \u201clost two.pdf\u201d: Not found beside the program\n"
                 "Manuscript 4, \u201clost two.pdf\u201d, has no caption: its button is "
                 "empty.\n\nSave anyway?"));
    // Go back is the default, so pressing Enter on the box does not save.
    QCOMPARE(m_boxes->boxes.first().defaultButton, QStringLiteral("&Go back"));
    // Plain text format makes document names show literally, whatever characters they hold.
    QCOMPARE(m_boxes->boxes.first().format, Qt::PlainText);
    // The settings file exists only after Save anyway. The editor stays open after Go back and is
    // closed after saving.
    QCOMPARE(QFile::exists(SettingsFilePath()), saveAnyway);
    QCOMPARE(m_editor->isVisible(), !saveAnyway);
}

// The demo's places 2 and 3 name documents the author's folder no longer has: what the author
// drops takes them first (captions and all), then the empty places.
void TestEditorManuscripts::dropsTakeMissingPlacesFirst()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList mine{QStringLiteral("tst_editor Mine One.pdf"),
                           QStringLiteral("tst_editor Mine Two.pdf"),
                           QStringLiteral("tst_editor Mine Three.pdf")};
    for (const QString &file : mine)
        QVERIFY(test::touch(program.filePath(file)));
    // Kept.pdf exists beside the program, so place 1 is not taken. Fog Bell.rtf and Last Light.txt
    // are not created, so places 2 and 3 are missing ones.
    QVERIFY(test::touch(program.filePath(QStringLiteral("tst_editor Kept.pdf"))));
    auto remove = qScopeGuard([&] {
        for (const QString &file : mine + QStringList{QStringLiteral("tst_editor Kept.pdf")})
            QFile::remove(program.filePath(file));
    });
    openEditor();
    const char *names[] = {"tst_editor Kept.pdf", "Fog Bell.rtf", "Last Light.txt"};
    const char *captions[] = {"Kept", "Fog Bell", "Last Light"};
    for (int number = 1; number <= 3; ++number) {
        // Places count from 1, and the arrays from 0.
        place(number, "edtManuscript%1FileName")->setText(QString::fromUtf8(names[number - 1]));
        place(number, "edtMs%1BtnCaption")->setText(QString::fromUtf8(captions[number - 1]));
    }
    QList<QUrl> urls;
    for (const QString &file : mine)
        urls << QUrl::fromLocalFile(program.filePath(file));
    // Worked through: Mine One replaces place 2 and Mine Two place 3, captions included. Mine
    // Three takes place 4, the first empty place.
    QVERIFY(dropOn(m_editor.get(), urls));
    const QStringList expected{"tst_editor Kept.pdf|Kept",
                               "tst_editor Mine One.pdf|tst_editor Mine One",
                               "tst_editor Mine Two.pdf|tst_editor Mine Two",
                               "tst_editor Mine Three.pdf|tst_editor Mine Three", "|"};
    QStringList places;
    // Each place becomes "name|caption", so one compare checks names and captions together. An
    // empty place reads "|".
    for (int number = 1; number <= 5; ++number)
        places << place(number, "edtManuscript%1FileName")->text() + u'|' +
                      place(number, "edtMs%1BtnCaption")->text();
    QCOMPARE(places, expected);
    QCOMPARE(m_boxes->texts(), QStringList());
}

// A document typed or chosen without a caption takes its name as the caption, as a drop does; a
// caption the author wrote stays.
void TestEditorManuscripts::typedNameGivesCaption()
{
    openEditor(true);
    auto *name = control<QLineEdit>("edtManuscript2FileName");
    auto *caption = control<QLineEdit>("edtMs2BtnCaption");
    name->clear();
    caption->clear();
    name->setFocus();
    // Typing "Books/The Lamp.pdf" and leaving with Tab gives "The Lamp", with the folder and the
    // suffix dropped.
    QTest::keyClicks(name, QStringLiteral("Books/The Lamp.pdf"));
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(caption->text(), QStringLiteral("The Lamp"));
    caption->setText(QStringLiteral("My own"));
    name->setFocus();
    // Backspace at the end turns the name into "Books/The Lamp.pd". Leaving again keeps the
    // caption the author wrote.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Tab);
    QCOMPARE(caption->text(), QStringLiteral("My own"));

    // Typed and saved at once with Alt+A, the field never left: the caption is given all the same.
    auto *fourth = control<QLineEdit>("edtManuscript4FileName");
    fourth->setFocus();
    QTest::keyClicks(fourth, QStringLiteral("Later.pdf"));
    m_boxes->answer = test::saveAnyway;
    // Clicking the button leaves the focus in the field, so no focus-out gives the caption. The
    // save itself must give it.
    control<QPushButton>("btnAssignUserSettings")->click(); // as Alt+A: the focus stays
    QCOMPARE(control<QLineEdit>("edtMs4BtnCaption")->text(), QStringLiteral("Later"));
    // Places 2 and 4 have captions now, so only missing documents and the empty places 1 and 3 are
    // listed. Place 2 shows the name with its last letter removed.
    QCOMPARE(m_boxes->texts(),
             QStringList{QStringLiteral(
                 "The launcher will not show these manuscripts as they should be:\n\n"
                 "Manuscript 1 has no document: the launcher shows an empty button there.\n"
                 "Manuscript 2, \u201cBooks/The Lamp.pd\u201d: Not found beside the program\n"
                 "Manuscript 3 has no document: the launcher shows an empty button there.\n"
                 "Manuscript 4, \u201cLater.pdf\u201d: Not found beside the program\n\n"
                 "Save anyway?")});
}

void TestEditorManuscripts::caseMarkPutsNameRight_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("a press of the mark") << false;
    QTest::newRow("the field's menu") << true;
}

// A name that differs from the file's only in letter case has a mark of its own (a warning, not
// the missing document's), and one step puts the file's spelling in its place.
void TestEditorManuscripts::caseMarkPutsNameRight()
{
    QFETCH(bool, fromMenu);
    const QDir program(QCoreApplication::applicationDirPath());
    QVERIFY(test::touch(program.filePath(QStringLiteral("tst_editor Book.PDF"))));
    auto remove = qScopeGuard(
        [&] { QFile::remove(program.filePath(QStringLiteral("tst_editor Book.PDF"))); });
    openEditor();
    auto *field = control<QLineEdit>("edtManuscript3FileName");
    field->setText(QStringLiteral("tst_editor book.pdf"));
    QAction *mark = field->findChild<QAction *>(QStringLiteral("mark"));
    QVERIFY(mark);
    // The mark's icon is compared pixel by pixel with the style's warning icon at 16 pixels.
    const QImage warning =
        m_editor->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16).toImage();
    QCOMPARE(mark->icon().pixmap(16).toImage(), warning);
    if (fromMenu)
        QVERIFY(test::chooseFromContextMenu(field, QStringLiteral("Use tst_editor Book.PDF")));
    else
        mark->trigger();
    // Either route replaces the typed spelling with the file's own, and the mark then reports the
    // file as found.
    QCOMPARE(field->text(), QStringLiteral("tst_editor Book.PDF"));
    QVERIFY2(mark->toolTip().startsWith(QStringLiteral("Found beside the program")),
             qPrintable(mark->toolTip()));
}

void TestEditorManuscripts::packForReaders_data()
{
    QTest::addColumn<QByteArray>("manuscripts"); // {tmp}: a folder outside the program's
    QTest::addColumn<QString>("answer");         // the button pressed in the boxes; else OK or Esc
    QTest::addColumn<QString>("told");           // how the last box begins
    QTest::addColumn<bool>("packed");
    QTest::addColumn<bool>("shown");

    // The refusal text gives the program's folder with native separators.
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // Refusal rows fail before the zip chooser is asked, so packed is false and only the refusal
    // box appears.
    QTest::newRow("a full path: refused")
        << QByteArray("Manuscript1=a\nManuscript2={tmp}/Two.pdf\n") << QString()
        << "Manuscript 2 is named by a full path, {stored}/Two.pdf, which readers do not have. "
           "Copy "
           "the document into the book's folder (" +
               folder + ") and choose it there."
        << false << false;
    QTest::newRow("outside: refused") << QByteArray("Manuscript1=../Two.pdf\n") << QString()
                                      << "Manuscript 1, ../Two.pdf, lies outside" << false << false;
    QTest::newRow("missing: go back")
        << QByteArray("Manuscript1=a\nManuscript3=Lost.pdf\n") << QString()
        << "These manuscripts are not in the book's folder:\n\n"
           "Lost.pdf\n\nPack without them?"
        << false << false;
    // Two boxes are shown here: the question answered with Pack anyway, then the message saying
    // where the zip went.
    QTest::newRow("missing: pack anyway")
        << QByteArray("Manuscript1=a\nManuscript3=Lost.pdf\n") << "&Pack anyway"
        << "The book is packed for readers:\n\n{tmp}" << true << false;
    // With no missing document there is no question. The only box is the final message, and its
    // Show the zip button opens the folder.
    QTest::newRow("show the zip") << QByteArray("Manuscript1=a\n") << "Show the zip"
                                  << "The book is packed for readers:\n\n{tmp}" << true << true;
}

// Alt+P packs the book as saved: a manuscript readers cannot have is refused with the reason
// before the author is asked where the zip goes; the message at the end can show the zip.
void TestEditorManuscripts::packForReaders()
{
    QFETCH(QByteArray, manuscripts);
    QFETCH(QString, answer);
    QFETCH(QString, told);
    QFETCH(bool, packed);
    QFETCH(bool, shown);
    QTemporaryDir tmp;
    const QString zip = tmp.filePath(QStringLiteral("Book.zip"));
    // {tmp} is written in the path's own form. The expected text later uses {stored} for that form
    // and {tmp} for the native one.
    test::writeSettingsFile("[UserFormSettings]\n" +
                            manuscripts.replace("{tmp}", tmp.path().toUtf8()));
    int asked = 0;
    QString suggested;
    setZipChooser([&](QWidget *, const QString &offered) {
        ++asked;
        suggested = offered;
        return tmp.filePath(QStringLiteral("Book"));
    });
    auto restore = qScopeGuard([] { setZipChooser({}); });
    // Returns the box's button whose text equals the row's answer. It returns nullptr when none
    // matches, as in rows with no answer.
    m_boxes->answer = [&](QMessageBox *box) -> QAbstractButton * {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == answer)
                return button;
        }
        return nullptr;
    };
    openEditor(true);
    auto *button = control<QPushButton>("btnPackForReaders");
    QVERIFY(button);
    // The button's mnemonic must be Alt+P, and the key is sent to the focused widget as a user's
    // press would be.
    QCOMPARE(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | Qt::Key_P));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // The refusal, or the question; then, once packed, the message that says where.
    const int boxes = packed && !shown ? 2 : 1;
    QTRY_COMPARE(m_boxes->boxes.size(), boxes);
    QVERIFY2(m_boxes->boxes.last().text.startsWith(
                 // The name as the settings hold it; where the zip went, as the system writes it.
                 told.replace(QStringLiteral("{stored}"), tmp.path())
                     .replace(QStringLiteral("{tmp}"), QDir::toNativeSeparators(tmp.path()))),
             qPrintable(m_boxes->boxes.last().text));
    // The zip chooser is asked only when packing goes ahead, after any refusal or question.
    QCOMPARE(asked, packed ? 1 : 0);
    // Beside the book's folder, named after the caption (none here: the program's name).
    if (packed)
        QCOMPARE(suggested, QFileInfo(QCoreApplication::applicationDirPath()).absolutePath() +
                                QStringLiteral("/tst_editor_manuscripts.zip"));
    QCOMPARE(QFile::exists(zip), packed);
    // Exactly one file, hidden ones counted, remains in the temporary folder: the zip, with
    // nothing left over.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), packed ? 1 : 0);
    // m_opened holds what was opened, and it gets the zip's folder only in the Show the zip row.
    QCOMPARE(m_opened, shown ? QStringList{tmp.path()} : QStringList());
    QVERIFY(m_editor->isVisible());
}

void TestEditorManuscripts::packStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "Cancel";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("closing the window") << "close";
}

// A large book shows how far packing has come in the editor itself, not in a window of its own
// (drawn black on some desktops), with the rest of the editor held still; Cancel, Escape and
// closing the window each stop it, leave nothing behind, and give the editor back.
void TestEditorManuscripts::packStops()
{
    QFETCH(QString, how);
    QTemporaryDir tmp;
    const QString big = QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral("tst_editor Large.pdf"));
    {
        QFile file(big);
        // The file is resized to 64 << 20 bytes, that is 64 MiB. The block closes it before the
        // pack reads it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(64) << 20));
    }
    auto remove = qScopeGuard([&] { QFile::remove(big); });
    test::writeSettingsFile("[UserFormSettings]\nManuscript1=tst_editor Large.pdf\n");
    setZipChooser([&](QWidget *, const QString &) { return tmp.filePath(QStringLiteral("Book")); });
    auto restore = qScopeGuard([] { setZipChooser({}); });
    openEditor(true);
    auto *bar = control<QProgressBar>("packBar");
    auto *cancel = control<QPushButton>("btnCancelPack");
    auto *assign = control<QPushButton>("btnAssignUserSettings");
    auto *caption = control<QLineEdit>("edtFormCaption");
    auto *pack = control<QPushButton>("btnPackForReaders");
    auto *progress = control<QWidget>("packProgress");
    QVERIFY(bar && cancel && assign && caption && pack && progress);
    QVERIFY(!bar->isVisible());

    // Looked at, then stopped, while the pack runs (its progress lets events through).
    QStringList seen;
    bool stopped = false;
    // A zero-interval timer fires on every pass of the event loop. It acts only once, on the first
    // pass that finds the bar visible.
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (stopped || !bar->isVisible())
            return;
        stopped = true;
        // The bar lies before Cancel when its right edge ends at or before Cancel's left and their
        // vertical spans overlap.
        seen << (bar->window() == m_editor.get() ? "in the editor" : "elsewhere")
             << (assign->isEnabled() || caption->isEnabled() ? "editor usable" : "held still")
             << (cancel->hasFocus() ? "Cancel focused" : "focus elsewhere")
             << (bar->x() + bar->width() <= cancel->x() &&
                         bar->y() < cancel->y() + cancel->height() &&
                         cancel->y() < bar->y() + bar->height()
                     ? "bar, then Cancel"
                     : "bar and Cancel overlap")
             << (pack->geometry().right() < progress->x() &&
                         progress->geometry().right() < assign->x()
                     ? "between Pack and Assign"
                     : "elsewhere in the row");
        // Any other visible top-level window is recorded, and that breaks the comparison below.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != m_editor.get())
                seen << QStringLiteral("another window: ") + window->metaObject()->className();
        }
        // Each row stops the pack in its own way. For the close row, close() must return false,
        // which is recorded as "stays", while the pack still stops.
        if (how == QLatin1String("Cancel"))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(m_editor.get(), Qt::Key_Escape);
        else
            seen << (m_editor->close() ? "closed at once" : "stays");
    });
    watch.start();
    // The widget focused before packing must have the focus again once it stops.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_P, Qt::AltModifier);
    // Waits until the timer has acted and the bar is hidden again.
    QTRY_VERIFY(stopped && !bar->isVisible());
    QStringList expected{"in the editor", "held still", "Cancel focused", "bar, then Cancel",
                         "between Pack and Assign"};
    if (how == QLatin1String("close"))
        expected << "stays";
    QCOMPARE(seen, expected);
    // Stopped: nothing said, nothing written, the editor as it was.
    QVERIFY(m_boxes->boxes.isEmpty());
    // No file at all, hidden ones included, may remain from the stopped pack.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(assign->isEnabled() && caption->isEnabled());
    QVERIFY(m_editor->isVisible());
    QCOMPARE(QApplication::focusWidget(), focused);
}

// QTEST_MAIN supplies main with an application object and runs every private slot. The moc include
// after it is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEditorManuscripts)
#include "tst_editor_manuscripts.moc"
