#include "widgets/LongLineEdit.h"

#include "widgets/TextSteps.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>

#include <utility>

// The long line edit's text: when it turns long and back, its own edits and their history, and
// what assistive technology is told of it.
namespace folionix::widgets {

namespace {

// To assistive technology the field is the text field it was: named by its label, holding its
// whole text, never the password field that Qt's "no echo" mode would make it.
class LongLineAccessible : public QAccessibleWidget {
public:
    explicit LongLineAccessible(LongLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !edit()->isReadOnly();
        s.readOnly = edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

private:
    LongLineEdit *edit() const { return static_cast<LongLineEdit *>(widget()); }
};

QAccessibleInterface *longLineAccessible(const QString &, QObject *object)
{
    auto *edit = qobject_cast<LongLineEdit *>(object);
    return edit && edit->isLong() ? new LongLineAccessible(edit) : nullptr;
}

} // namespace

LongLineEdit::LongLineEdit(QWidget *parent) : QLineEdit(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(longLineAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt tells an edit (textEdited) just before the change it makes (textChanged).
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::textChanged, this, &LongLineEdit::textChangedTo);
    // Whatever moves the cursor (Home, End, Select All, a program) brings it into view.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        if (m_long)
            showCursor();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (m_long)
            update();
    });
}

void LongLineEdit::setWholeText(const QString &text)
{
    // Into "no echo" first, while the text is still short, so Qt never lays out the long one.
    if (text.size() > LongLineLength)
        setLong(true);
    setText(text);
    setCursorPosition(0);
    m_first = 0;
}

void LongLineEdit::textChangedTo()
{
    const bool edited = std::exchange(m_edited, false);
    // A text set from outside starts a new history, as in Qt.
    if (!m_editing) {
        m_undo.clear();
        m_redo.clear();
    }
    const QString now = text();
    const qsizetype length = now.size();
    if (!m_long && length > LongLineLength) {
        setLong(true);
        // Qt's history ends here; the edit that made the text long is still one to undo.
        if (edited) {
            const TextChange change = changeBetween(m_shortText, now);
            // One character typed over the limit goes on with what is typed next, as one undo.
            const QString removed = m_shortText.mid(change.start, change.removed);
            const QString inserted = now.mid(change.start, change.inserted);
            const bool typed =
                removed.isEmpty() && (inserted.size() == 1 ||
                                      (inserted.size() == 2 && inserted.at(0).isHighSurrogate()));
            m_undo.push_back(Edit{int(change.start), removed, inserted, typed});
        }
    } else if (m_long && length <= LongLineLength / 2 && !m_editing) {
        // Back to Qt's own display for a short text set from outside; never in the middle of
        // this class's own edit, undo or redo, whose history may still lead into a long text.
        setLong(false);
    } else if (m_long && !m_editing) {
        forgetQtHistory();
    }
    // What an edit in Qt's hands started from, should it make the text long.
    m_shortText = m_long ? QString() : now;
}

// Qt 6.4's line edit can come out of its own undo or redo with the cursor past the end of the
// text, or holding a selection that starts before the text (its history gives back a position
// kept for another step, and -1 for the start of a selection). Nothing shows it, but the next key
// types a stray space or deletes characters nobody chose. Such a state is put right at once: the
// cursor goes where the text changed, with nothing selected.
void LongLineEdit::settleAfterHistory(const QString &before)
{
    const QString now = text();
    const int length = int(now.size());
    const int cursor = cursorPosition();
    const bool selectionFits =
        !hasSelectedText() || (selectionStart() >= 0 && selectionEnd() <= length &&
                               (cursor == selectionStart() || cursor == selectionEnd()));
    // An empty text shows no selection, yet may hold one for the next letter typed.
    if (length > 0 && cursor >= 0 && cursor <= length && selectionFits)
        return;
    const TextChange change = changeBetween(before, now);
    setCursorPosition(int(change.start + change.inserted));
}

void LongLineEdit::setLong(bool on)
{
    if (on == m_long)
        return;
    m_long = on;
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(on ? QLineEdit::NoEcho : QLineEdit::Normal);
    setInputMethodHints(hints);
    setAttribute(Qt::WA_InputMethodEnabled, !isReadOnly());
    m_first = 0;
    if (on)
        forgetQtHistory();
    else {
        m_undo.clear();
        m_redo.clear();
    }
    // Qt may have described the field already; it is described again, as what it is now.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    update();
}

// In "no echo" mode Qt's Undo clears the whole field, and its history holds a command for every
// character removed: neither is kept. Setting the same text again empties it.
void LongLineEdit::forgetQtHistory()
{
    const int cursor = cursorPosition();
    const int at = anchor();
    const bool editing = m_editing;
    m_editing = true;
    QLineEdit::setText(text());
    if (at != cursor)
        setSelection(at, cursor - at);
    else
        setCursorPosition(cursor);
    m_editing = editing;
}

int LongLineEdit::anchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    const int start = selectionStart();
    return cursorPosition() == start ? selectionEnd() : start;
}

void LongLineEdit::replace(int at, int length, const QString &with, bool typed)
{
    if (isReadOnly() || (length == 0 && with.isEmpty()))
        return;
    const QString removed = text().mid(at, length);
    // Typing on is one step to undo, as in Qt.
    Edit *last = m_undo.empty() ? nullptr : &m_undo.back();
    if (typed && last && last->typed && removed.isEmpty() && last->at + last->inserted.size() == at)
        last->inserted += with;
    else
        m_undo.push_back(Edit{at, removed, with, typed});
    m_redo.clear();

    m_editing = true;
    if (length > 0)
        setSelection(at, length);
    else
        setCursorPosition(at);
    insert(with); // Qt's insert replaces the selection
    m_editing = false;
    forgetQtHistory();
}

void LongLineEdit::replaceSelection(const QString &with, bool typed)
{
    if (hasSelectedText())
        replace(selectionStart(), int(selectedText().size()), with, typed);
    else
        replace(cursorPosition(), 0, with, typed);
}

void LongLineEdit::undo()
{
    if (m_undo.empty() || isReadOnly())
        return;
    Edit edit = m_undo.back();
    m_undo.pop_back();
    m_editing = true;
    setSelection(int(edit.at), int(edit.inserted.size()));
    insert(edit.removed);
    if (!edit.removed.isEmpty())
        setSelection(int(edit.at), int(edit.removed.size()));
    m_editing = false;
    forgetQtHistory();
    edit.typed = false;
    m_redo.push_back(std::move(edit));
}

void LongLineEdit::redo()
{
    if (m_redo.empty() || isReadOnly())
        return;
    Edit edit = m_redo.back();
    m_redo.pop_back();
    m_editing = true;
    setSelection(int(edit.at), int(edit.removed.size()));
    insert(edit.inserted);
    m_editing = false;
    forgetQtHistory();
    m_undo.push_back(std::move(edit));
}

void LongLineEdit::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void LongLineEdit::paste(bool selection)
{
    const QString pasted = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection
                                                                        : QClipboard::Clipboard);
    if (!pasted.isEmpty() || hasSelectedText())
        replaceSelection(pasted);
}

void LongLineEdit::moveTo(int position, bool mark)
{
    if (mark) {
        const int from = anchor();
        setSelection(from, position - from);
    } else {
        setCursorPosition(position);
    }
}

} // namespace folionix::widgets
