#include "widgets/LongTextFields.h"

#include "widgets/TextSteps.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolButton>

#include <memory>
#include <utility>

namespace folionix::widgets {

namespace {

// Characters laid out around the first one shown: more than the widest field shows.
constexpr int SliceLength = 1024;
// Qt's own margins inside a line edit's contents (QLineEditPrivate).
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// What an input method is told of the text around the cursor, each side.
constexpr int SurroundingLength = 512;

// The keys that move the cursor, or the end of the selection, by a step through the text.
struct Move {
    QKeySequence::StandardKey key;
    int (*step)(const QString &text, int at);
    bool mark; // the selection goes along
};

constexpr Move Moves[] = {
    {QKeySequence::MoveToNextChar, nextCharacter, false},
    {QKeySequence::MoveToPreviousChar, previousCharacter, false},
    {QKeySequence::SelectNextChar, nextCharacter, true},
    {QKeySequence::SelectPreviousChar, previousCharacter, true},
    {QKeySequence::MoveToNextWord, nextWord, false},
    {QKeySequence::MoveToPreviousWord, previousWord, false},
    {QKeySequence::SelectNextWord, nextWord, true},
    {QKeySequence::SelectPreviousWord, previousWord, true},
};

// To assistive technology the field is the text field it was: named by its label, holding its
// whole text, never the password field that Qt's "no echo" mode would make it.
class LongLineAccessible : public QAccessibleWidget {
public:
    explicit LongLineAccessible(LongLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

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
            const bool typed = removed.isEmpty() &&
                               (inserted.size() == 1 || (inserted.size() == 2 && inserted.at(0).isHighSurrogate()));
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
    const bool selectionFits = !hasSelectedText() ||
                               (selectionStart() >= 0 && selectionEnd() <= length &&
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
    const QString pasted = QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard);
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

// The keys whose work in Qt needs the layout Qt no longer makes, or that change the text; Home,
// End, Select All, Enter and the rest are Qt's. No copy of the text is held across an edit: Qt
// would then copy all of it to change it.
bool LongLineEdit::handleKey(QKeyEvent *event)
{
    if (!historyOrClipboardKey(event) && !deletionKey(event) && !movementKey(event) &&
        !backspaceKey(event) && !typingKey(event))
        return false;
    event->accept();
    return true;
}

bool LongLineEdit::historyOrClipboardKey(QKeyEvent *event)
{
    if (event == QKeySequence::Undo) {
        undo();
    } else if (event == QKeySequence::Redo) {
        redo();
    } else if (event == QKeySequence::Copy) {
        copy();
    } else if (event == QKeySequence::Cut) {
        if (!isReadOnly() && hasSelectedText()) {
            copy();
            replaceSelection(QString());
        }
    } else if (event == QKeySequence::Paste) {
        paste(false);
    } else {
        return false;
    }
    return true;
}

bool LongLineEdit::deletionKey(QKeyEvent *event)
{
    const int cursor = cursorPosition();
    const bool selected = hasSelectedText();
    if (event == QKeySequence::Delete) {
        if (selected)
            replaceSelection(QString());
        else
            replace(cursor, nextCharacter(text(), cursor) - cursor, QString());
    } else if (event == QKeySequence::DeleteEndOfWord || event == QKeySequence::DeleteStartOfWord) {
        if (!selected)
            moveTo(event == QKeySequence::DeleteEndOfWord ? nextWord(text(), cursor) : previousWord(text(), cursor), true);
        replaceSelection(QString());
    } else if (event == QKeySequence::DeleteEndOfLine) {
        setSelection(cursor, int(text().size()) - cursor);
        copy();
        replaceSelection(QString());
    } else if (event == QKeySequence::DeleteCompleteLine) {
        selectAll();
        copy();
        replaceSelection(QString());
    } else {
        return false;
    }
    return true;
}

bool LongLineEdit::movementKey(QKeyEvent *event)
{
    for (const Move &move : Moves) {
        if (!event->matches(move.key))
            continue;
        // A move by a character from a selection goes to the selection's end on that side.
        if (hasSelectedText() && move.key == QKeySequence::MoveToNextChar)
            moveTo(selectionEnd(), false);
        else if (hasSelectedText() && move.key == QKeySequence::MoveToPreviousChar)
            moveTo(selectionStart(), false);
        else
            moveTo(move.step(text(), cursorPosition()), move.mark);
        return true;
    }
    return false;
}

bool LongLineEdit::backspaceKey(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Backspace || (event->modifiers() & ~Qt::ShiftModifier))
        return false;
    const int cursor = cursorPosition();
    if (hasSelectedText()) {
        replaceSelection(QString());
    } else if (cursor > 0) {
        const int from = previousCodePoint(text(), cursor);
        replace(from, cursor - from, QString());
    }
    return true;
}

bool LongLineEdit::typingKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool command = modifiers == Qt::ControlModifier ||
                         modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (command || !isTypedCharacter(event->text()))
        return false;
    replaceSelection(event->text(), true);
    return true;
}

void LongLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_long && (event == QKeySequence::Undo || event == QKeySequence::Redo)) {
        const QString before = text();
        QLineEdit::keyPressEvent(event);
        settleAfterHistory(before);
        return;
    }
    if (!m_long || !handleKey(event))
        QLineEdit::keyPressEvent(event);
    if (m_long)
        showCursor();
}

void LongLineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_long) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // What is being composed is not shown; what the input method commits is typed.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0) {
            const int at = qBound(0, cursorPosition() + event->replacementStart(), int(text().size()));
            replace(at, qMin(event->replacementLength(), int(text().size()) - at), event->commitString());
        } else {
            replaceSelection(event->commitString(), true);
        }
    }
    event->accept();
}

QVariant LongLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!m_long)
        return QLineEdit::inputMethodQuery(query);
    // Around the cursor only: an input method has no use for megabytes.
    const QString all = text();
    const int cursor = cursorPosition();
    const int from = characterStart(all, qMax(0, cursor - SurroundingLength));
    switch (query) {
    case Qt::ImCursorRectangle:
        return cursorRectangle();
    case Qt::ImAnchorRectangle:
        return cursorRectangle();
    case Qt::ImSurroundingText:
        return all.mid(from, cursor - from + SurroundingLength);
    case Qt::ImCursorPosition:
        return cursor - from;
    case Qt::ImAnchorPosition:
        return anchor() - from;
    case Qt::ImTextBeforeCursor:
        return all.mid(from, cursor - from);
    case Qt::ImTextAfterCursor:
        return all.mid(cursor, SurroundingLength);
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

void LongLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (!m_long || event->button() != Qt::LeftButton) {
        if (!m_long)
            QLineEdit::mousePressEvent(event);
        return;
    }
    moveTo(positionAt(event->position().x()), event->modifiers().testFlag(Qt::ShiftModifier));
    m_selecting = true;
    event->accept();
}

void LongLineEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    // Past either edge the selection goes on a character at a time, and the field scrolls.
    const QRect line = lineRect();
    const qreal x = event->position().x();
    int position = positionAt(qBound<qreal>(line.left(), x, line.right()));
    if (x > line.right())
        position = nextCharacter(text(), position);
    else if (x < line.left())
        position = previousCharacter(text(), position);
    moveTo(position, true);
}

void LongLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    m_selecting = false;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton && clipboard->supportsSelection() && hasSelectedText())
        clipboard->setText(selectedText(), QClipboard::Selection);
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        moveTo(positionAt(event->position().x()), false);
        paste(true);
    }
}

void LongLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_long || event->button() != Qt::LeftButton) {
        if (!m_long)
            QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // The word under the pointer, as Qt selects it.
    const TextRange word = wordAround(text(), positionAt(event->position().x()));
    setSelection(word.start, word.end - word.start);
}

void LongLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    std::unique_ptr<QMenu> menu(fieldContextMenu());
    menu->exec(event->globalPos());
}

QMenu *LongLineEdit::fieldContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // Qt names its items only from 6.5 on; before, an item is known by Qt's own text for it, in
    // the same translation, before the shortcut.
    const auto item = [menu](const char *name, const char *text) -> QAction * {
        if (auto *named = menu->findChild<QAction *>(QLatin1String(name)))
            return named;
        const QString shown = QLineEdit::tr(text);
        for (QAction *action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == shown)
                return action;
        }
        return nullptr;
    };
    if (!m_long) {
        // Qt's Undo and Redo, put right as from the keys.
        const QString before = text();
        for (QAction *action : {item("edit-undo", "&Undo"), item("edit-redo", "&Redo")}) {
            if (action)
                connect(action, &QAction::triggered, this, [this, before] { settleAfterHistory(before); });
        }
        return menu;
    }
    // The items whose work Qt no longer does right here do this field's.
    const bool editable = !isReadOnly();
    const auto rewire = [this](QAction *action, bool enabled, auto work) {
        if (action) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, work);
            action->setEnabled(enabled);
        }
    };
    rewire(item("edit-undo", "&Undo"), editable && !m_undo.empty(), [this] { undo(); });
    rewire(item("edit-redo", "&Redo"), editable && !m_redo.empty(), [this] { redo(); });
    rewire(item("edit-cut", "Cu&t"), editable && hasSelectedText(), [this] {
        copy();
        replaceSelection(QString());
    });
    rewire(item("edit-copy", "&Copy"), hasSelectedText(), [this] { copy(); });
    rewire(item("edit-paste", "&Paste"), editable && !QGuiApplication::clipboard()->text().isEmpty(),
           [this] { paste(false); });
    rewire(item("edit-delete", "Delete"), editable && hasSelectedText(), [this] { replaceSelection(QString()); });
    return menu;
}

void LongLineEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_long) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setCursorPosition(positionAt(event->position().x()));
}

void LongLineEdit::dropEvent(QDropEvent *event)
{
    if (!m_long) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const int at = positionAt(event->position().x());
    replace(at, 0, event->mimeData()->text());
    setFocus(Qt::MouseFocusReason);
    event->acceptProposedAction();
}

// Where the text is drawn, as Qt's line edit places it: inside the frame, the text margins and
// the icons of its actions.
QRect LongLineEdit::lineRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
    for (const QToolButton *button : findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->isVisibleTo(this))
            continue;
        if (button->geometry().center().x() < width() / 2)
            r.setLeft(qMax(r.left(), button->geometry().right() + 1));
        else
            r.setRight(qMin(r.right(), button->geometry().left() - 1));
    }
    const int height = fontMetrics().height();
    const int top = r.y() + (r.height() - height + 1) / 2;
    return QRect(r.x() + HorizontalMargin, qMax(r.y() + VerticalMargin - 1, top),
                 r.width() - 2 * HorizontalMargin, height);
}

void LongLineEdit::layoutSlice(QTextLayout &layout, int from) const
{
    QString shown = text().mid(from, SliceLength);
    // As Qt shows them: control characters and separators as spaces, not boxes.
    for (QChar &c : shown) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// As Qt scrolls a line edit: a cursor that leaves on the left stands at the left edge, one that
// leaves on the right at the right edge, and the end of the text never leaves space behind it.
void LongLineEdit::scrollToCursor()
{
    const QString all = text();
    const int cursor = cursorPosition();
    const int size = int(all.size());
    const qreal room = lineRect().width() - style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    m_first = characterStart(all, qBound(0, m_first, cursor));
    QTextLayout slice;
    layoutSlice(slice, m_first);
    const int sliceEnd = m_first + int(slice.text().size());
    const bool fits = cursor <= sliceEnd && slice.lineAt(0).cursorToX(cursor - m_first) <= room;
    const bool toEnd = sliceEnd == size && m_first > 0 && slice.lineAt(0).naturalTextWidth() < room;
    if (fits && !toEnd)
        return;
    // The cursor at the right edge (or the end of the text there): the first character is the
    // one that leaves it in the room.
    const int right = toEnd && fits ? size : cursor;
    const int from = characterStart(all, qMax(0, right - SliceLength));
    QTextLayout back;
    layoutSlice(back, from);
    const QTextLine line = back.lineAt(0);
    const qreal edge = line.cursorToX(right - from) - room;
    int first = line.xToCursor(qMax<qreal>(0, edge), QTextLine::CursorBetweenCharacters);
    if (line.cursorToX(first) < edge)
        first = back.nextCursorPosition(first);
    m_first = characterStart(all, qMin(cursor, from + first));
}

int LongLineEdit::positionAt(qreal x) const
{
    QTextLayout slice;
    layoutSlice(slice, m_first);
    return m_first + slice.lineAt(0).xToCursor(x - lineRect().x());
}

QRect LongLineEdit::cursorRectangle() const
{
    QTextLayout slice;
    layoutSlice(slice, m_first);
    const int at = qBound(0, cursorPosition() - m_first, int(slice.text().size()));
    const QRect line = lineRect();
    const int x = line.x() + qRound(slice.lineAt(0).cursorToX(at));
    return QRect(x, line.y(), style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) + 1, line.height());
}

void LongLineEdit::showCursor()
{
    m_cursorOn = true;
    if (hasFocus())
        m_blink.start(qMax(1, QApplication::cursorFlashTime() / 2), this);
    update();
}

void LongLineEdit::paintEvent(QPaintEvent *event)
{
    if (!m_long) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    scrollToCursor();
    const QRect line = lineRect();
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));
    QTextLayout slice;
    layoutSlice(slice, m_first);
    const int shown = int(slice.text().size());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int start = qBound(0, selectionStart() - m_first, shown);
        const int end = qBound(0, selectionEnd() - m_first, shown);
        if (end > start) {
            QTextLayout::FormatRange range;
            range.start = start;
            range.length = end - start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections << range;
        }
    }
    const QTextLine first = slice.lineAt(0);
    const QPointF topLeft(line.x(), line.y() - (first.ascent() - fontMetrics().ascent()));
    painter.setPen(palette().color(QPalette::Text));
    slice.draw(&painter, topLeft, selections, line);
    const int cursor = cursorPosition() - m_first;
    if (hasFocus() && m_cursorOn && !isReadOnly() && cursor >= 0 && cursor <= shown)
        slice.drawCursor(&painter, topLeft, cursor, style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

void LongLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_long)
        showCursor();
}

void LongLineEdit::focusOutEvent(QFocusEvent *event)
{
    m_blink.stop();
    QLineEdit::focusOutEvent(event);
}

void LongLineEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_blink.timerId()) {
        QLineEdit::timerEvent(event);
        return;
    }
    m_cursorOn = !m_cursorOn;
    update(cursorRectangle());
}

} // namespace folionix::widgets
