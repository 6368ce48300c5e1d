/*
 * Equips the editor's manuscript file-name fields with a chooser button, a status mark and caption
 * filling, and places documents dropped on the editor. The constructor equips each place once, and
 * the fields are looked up by object name on every use rather than kept. Every text change runs
 * CheckManuscript again and updates the mark, the field's tooltip and its accessible description.
 * The mark's data carries the file's own spelling, which both a press of the mark and the context
 * menu's "Use" entry read back. giveCaption is the shared last step after choosing, dropping,
 * editing and confirming: it fills an empty caption and clears the field's modified flag, which
 * confirm reads.
 */
#include "editor/ManuscriptFields.h"

#include "editor/ManuscriptCheck.h"
#include "files/Paths.h"
#include "settings/SettingsKeys.h"
#include "widgets/Accessibility.h"
#include "widgets/Choosers.h"
#include "widgets/Dialogs.h"
#include "widgets/LongLineEdit.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace folionix {

ManuscriptFields::ManuscriptFields(QWidget *editor) : QObject(editor), m_editor(editor)
{
    // Places are numbered from 1 to ManuscriptCount, and each one's fields must already be
    // children of the editor, because equip uses what fileName returns without checking it.
    for (int number = 1; number <= ManuscriptCount; ++number)
        equip(number);
}

QLineEdit *ManuscriptFields::fileName(int number) const
{
    // Built from the 1-based number, so number 2 looks for "edtManuscript2FileName"; a missing
    // field gives null, and no caller checks for it.
    return m_editor->findChild<QLineEdit *>(QStringLiteral("edtManuscript%1FileName").arg(number));
}

QLineEdit *ManuscriptFields::caption(int number) const
{
    return m_editor->findChild<QLineEdit *>(QStringLiteral("edtMs%1BtnCaption").arg(number));
}

void ManuscriptFields::equip(int number)
{
    QLineEdit *edit = fileName(number);
    // The tooltip names Alt+Down in the platform's own notation; eventFilter takes the same key,
    // and F4 as well.
    QAction *choose = edit->addAction(m_editor->style()->standardIcon(QStyle::SP_DirOpenIcon),
                                      QLineEdit::TrailingPosition);
    choose->setObjectName(QStringLiteral("choose"));
    choose->setText(tr("Choose a document..."));
    choose->setToolTip(
        tr("Choose a document... (%1)")
            .arg(QKeySequence(Qt::ALT | Qt::Key_Down).toString(QKeySequence::NativeText)));
    // After the call that pressed it has returned: a screen reader's press does not wait for
    // the chooser to close.
    connect(choose, &QAction::triggered, this, [this, edit] { chooseLater(edit); });
    // The filter sees key presses on this field only, so the keyboard can open the chooser without
    // the button.
    edit->installEventFilter(this);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // Builds the menu anew on each request, from LongLineEdit's own menu when the field is one,
    // else the standard one; the unique_ptr deletes it once exec returns.
    connect(edit, &QWidget::customContextMenuRequested, this, [edit, choose](const QPoint &at) {
        auto *field = qobject_cast<widgets::LongLineEdit *>(edit);
        std::unique_ptr<QMenu> menu(field ? field->fieldContextMenu()
                                          : edit->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(choose);
        const auto *mark = edit->findChild<QAction *>(QStringLiteral("mark"));
        // The spelling comes from the mark's data, which showCheck set on the last text change, so
        // the "Use" entry appears only while the name differs from the file's only in case.
        const QString spelling = mark ? mark->data().toString() : QString();
        if (!spelling.isEmpty()) {
            menu->addAction(tr("Use %1").arg(spelling), edit, [edit, spelling] {
                edit->setText(spelling);
                edit->setCursorPosition(0);
            });
        }
        menu->exec(edit->mapToGlobal(at));
    });

    // The mark stays hidden until a name is typed; showCheck gives it its icon and text.
    QAction *mark = edit->addAction(QIcon(), QLineEdit::LeadingPosition);
    mark->setObjectName(QStringLiteral("mark"));
    mark->setVisible(false);
    // To a screen reader the mark is what it says, not a button.
    for (QToolButton *button : edit->findChildren<QToolButton *>()) {
        // QLineEdit draws each of its actions as a QToolButton child whose default action is that
        // action, which is how the mark's button is found here.
        if (button->defaultAction() == mark)
            widgets::setAccessibleRole(button, QAccessible::StatusBar);
    }
    // Runs on every text change, including the setText calls from choose, drop and useSpelling;
    // with mark as the context object, the connection ends when the mark is deleted.
    connect(edit, &QLineEdit::textChanged, mark, [this, edit, mark] { showCheck(edit, mark); });
    connect(mark, &QAction::triggered, this, [this, edit, mark] { useSpelling(edit, mark); });
    // A document without a caption would be an empty button: it takes its name as drops do.
    connect(edit, &QLineEdit::editingFinished, this, [this, number] { giveCaption(number); });
}

void ManuscriptFields::showCheck(QLineEdit *edit, QAction *mark)
{
    using V = ManuscriptCheck::Verdict;
    const ManuscriptCheck check = CheckManuscript(edit->text());
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    // Found gets a tick, the case and full-path risks a warning, the names the launcher will not
    // find a critical sign; Empty and Address keep the information icon, and Empty hides the mark
    // in any case.
    switch (check.verdict) {
    case V::Found:
        icon = QStyle::SP_DialogApplyButton;
        break;
    case V::CaseRisk:
    case V::CaseOnly:
    case V::FullPath:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case V::Missing:
    case V::Folder:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    case V::Empty:
    case V::Address:
        break;
    }
    // A name that differs from the file's only in case is put right by a press of its mark.
    const QString text = check.spelling.isEmpty()
                             ? check.text
                             : check.text + u'\n' +
                                   tr("Click the mark, or choose \u201cUse %1\u201d in the "
                                      "field's menu, to take the file's own spelling.")
                                       .arg(check.spelling);
    mark->setIcon(m_editor->style()->standardIcon(icon));
    mark->setText(text);
    mark->setToolTip(text);
    // An empty spelling here is what makes useSpelling do nothing and keeps the "Use" entry out of
    // the menu.
    mark->setData(check.spelling);
    mark->setVisible(check.verdict != V::Empty);
    edit->setToolTip(text);
    edit->setAccessibleDescription(text);
}

void ManuscriptFields::useSpelling(QLineEdit *edit, QAction *mark)
{
    const QString spelling = mark->data().toString();
    // Nothing to apply: the mark was pressed while the name had no case-only match.
    if (spelling.isEmpty())
        return;
    edit->setText(spelling);
    // Puts the cursor at 0 so the field shows the start of a long name rather than its end.
    edit->setCursorPosition(0);
}

void ManuscriptFields::giveCaption(int number)
{
    const QString name = fileName(number)->text().trimmed();
    // The caption is filled only when it is empty, so what the author wrote stays. The name is
    // read in either separator style, and completeBaseName drops only the last suffix:
    // "books\Tale.v2.pdf" gives "Tale.v2".
    if (!name.isEmpty() && caption(number)->text().isEmpty())
        caption(number)->setText(QFileInfo(QDir::fromNativeSeparators(name)).completeBaseName());
    // Clearing the flag tells confirm that this name already has its caption.
    fileName(number)->setModified(false);
}

void ManuscriptFields::chooseLater(QLineEdit *edit)
{
    // A zero-delay timer runs the chooser once control is back in the event loop; with this as the
    // context, it does not run if the object is gone by then.
    QTimer::singleShot(0, this, widgets::guardedSlot([this, edit] { choose(edit); }));
}

void ManuscriptFields::choose(QLineEdit *edit)
{
    const QString program = files::programFolder();
    const QString path = widgets::chooseFile(program, m_editor);
    // An empty path means the author cancelled, so the field keeps what it had.
    if (path.isEmpty())
        return;
    bool besideProgram = false;
    edit->setText(ManuscriptName(path, &besideProgram));
    edit->setCursorPosition(0);
    // Finds the place number of this field by comparing pointers, because giveCaption works by
    // number.
    for (int number = 1; number <= ManuscriptCount; ++number) {
        if (fileName(number) == edit)
            giveCaption(number);
    }
    // besideProgram comes from ManuscriptName: false means the name was kept as a full path.
    if (!besideProgram) {
        widgets::showInformation(
            tr("\u201c%1\u201d is not in the program's folder, so it is kept with its full path, "
               "which readers' computers will not have.\n\nCopy the document into the program's "
               "folder (%2) and choose it there.")
                .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(program)));
    }
}

bool ManuscriptFields::eventFilter(QObject *watched, QEvent *event)
{
    // The key a combo box opens its list with: Alt+Down, or F4.
    if (event->type() == QEvent::KeyPress) {
        // The filter is installed only on file-name fields, so watched is one of them.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) ||
                           (key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier);
        if (opens) {
            chooseLater(static_cast<QLineEdit *>(watched));
            // Returning true consumes the key, so the field does not move its cursor as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ManuscriptFields::carriesFiles(const QMimeData *data)
{
    // Null data, or data without URLs, carries no files; one local URL among others is enough for
    // true.
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return true;
    }
    return false;
}

// The places a dropped document may take, in the order it takes them: first those whose
// document is missing (a demo's, say), then the empty ones.
QList<int> ManuscriptFields::freePlaces() const
{
    QList<int> missing, empty;
    for (int number = 1; number <= ManuscriptCount; ++number) {
        const QString name = fileName(number)->text();
        // A name of only spaces counts as empty. Example: place 2 missing with 4 and 5 empty gives
        // [2, 4, 5].
        if (name.trimmed().isEmpty())
            empty << number;
        else if (CheckManuscript(name).verdict == ManuscriptCheck::Verdict::Missing)
            missing << number;
    }
    return missing + empty;
}

void ManuscriptFields::drop(const QMimeData *data)
{
    QStringList notDocuments, noRoom;
    QList<int> places = freePlaces();
    for (const QUrl &url : data->urls()) {
        const QString file = url.isLocalFile() ? url.toLocalFile() : url.toString();
        const QString shown = QDir::toNativeSeparators(file);
        // A URL that is not a local file, or a path that is not a regular file, is only named in
        // the message.
        if (!url.isLocalFile() || !files::isRegularFile(file)) {
            notDocuments << shown;
            continue;
        }
        const QString name = ManuscriptName(file);
        bool there = false;
        // The name is compared with each field's text exactly, and the loop stops at the first
        // match; a match is skipped without a message.
        for (int place = 1; place <= ManuscriptCount && !there; ++place)
            there = fileName(place)->text() == name;
        if (there)
            continue;
        if (places.isEmpty()) {
            noRoom << QFileInfo(file).fileName();
            continue;
        }
        // Places are used from the front, so a document replaces a missing one before it fills an
        // empty place.
        const int number = places.takeFirst();
        // A place whose document was missing is this one's now, its caption with it.
        if (!fileName(number)->text().trimmed().isEmpty())
            caption(number)->clear();
        // setText runs showCheck, and giveCaption fills the caption just cleared, or the one that
        // was already empty.
        fileName(number)->setText(name);
        fileName(number)->setCursorPosition(0);
        giveCaption(number);
    }
    // Everything refused is gathered and told once, after all URLs, in one message with a blank
    // line between its parts.
    QStringList told;
    if (!notDocuments.isEmpty())
        told << tr("Only documents become manuscripts, so these were not taken: %1.")
                    .arg(notDocuments.join(QLatin1String(", ")));
    if (!noRoom.isEmpty())
        told << tr("There are six manuscripts at most, and no free place was left for: %1.")
                    .arg(noRoom.join(QLatin1String(", ")));
    if (!told.isEmpty())
        widgets::showInformation(told.join(QLatin1String("\n\n")));
}

bool ManuscriptFields::confirm()
{
    // A name typed and saved at once (Alt+A while still in its field) gets its caption too.
    for (int number = 1; number <= ManuscriptCount; ++number) {
        // A field still marked modified was never captioned, because editingFinished did not fire
        // for it.
        if (fileName(number)->isModified())
            giveCaption(number);
    }
    QStringList problems;
    int last = 0;
    // last is the highest place with a name. Example: places 1 and 3 filled gives last 3, so place
    // 2 is reported as empty but 4 to 6 are not.
    for (int number = 1; number <= ManuscriptCount; ++number) {
        if (!fileName(number)->text().trimmed().isEmpty())
            last = number;
    }
    for (int number = 1; number <= last; ++number) {
        const QString name = fileName(number)->text();
        if (name.trimmed().isEmpty()) {
            problems << tr("Manuscript %1 has no document: the launcher shows an empty button "
                           "there.")
                            .arg(number);
            continue;
        }
        const ManuscriptCheck check = CheckManuscript(name);
        // found() is false for CaseOnly, Missing and Folder; the warning and full-path verdicts
        // pass.
        if (!check.found())
            problems << tr("Manuscript %1, \u201c%2\u201d: %3").arg(number).arg(name, check.text);
        if (caption(number)->text().trimmed().isEmpty())
            problems << tr("Manuscript %1, \u201c%2\u201d, has no caption: its button is empty.")
                            .arg(number)
                            .arg(name);
    }
    if (problems.isEmpty())
        return true;
    // The author's answer is the result: true saves despite the problems.
    return widgets::ask(
        tr("The launcher will not show these manuscripts as they should be:\n\n%1\n\n"
           "Save anyway?")
            .arg(problems.join(u'\n')),
        tr("&Save anyway"), tr("&Go back"));
}

} // namespace folionix
