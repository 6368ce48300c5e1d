#include "widgets/LongLineEdit.h"

#include "widgets/TextSteps.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

#include <memory>

// The long line edit's input: keys, the input method, the mouse, drag and drop and the context
// menu, each doing this class's work where Qt's would need the layout it no longer makes.
namespace folionix::widgets {

namespace {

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

} // namespace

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
            moveTo(event == QKeySequence::DeleteEndOfWord ? nextWord(text(), cursor)
                                                          : previousWord(text(), cursor),
                   true);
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
    const bool command =
        modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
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
            const int at =
                qBound(0, cursorPosition() + event->replacementStart(), int(text().size()));
            replace(at, qMin(event->replacementLength(), int(text().size()) - at),
                    event->commitString());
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
                connect(action, &QAction::triggered, this,
                        [this, before] { settleAfterHistory(before); });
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
    rewire(item("edit-paste", "&Paste"),
           editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { paste(false); });
    rewire(item("edit-delete", "Delete"), editable && hasSelectedText(),
           [this] { replaceSelection(QString()); });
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

} // namespace folionix::widgets
