#pragma once

#include <QBasicTimer>
#include <QLineEdit>

#include <vector>

class QMenu;
class QTextLayout;

namespace folionix::widgets {

// Beyond this many characters a line edit lays out only what it shows: Qt lays out a line
// edit's whole text on every change and every paint, seconds for a text of megabytes.
inline constexpr qsizetype LongLineLength = 100000;

// A line edit that stays quick on a text of megabytes. Up to LongLineLength characters it is a
// plain QLineEdit. Beyond that the text still lives in the QLineEdit, whole: text(), setText(),
// the selection, the cursor and the signals are Qt's. Only Qt's display is switched off (its
// "no echo" mode skips the layout), and this class draws the characters in view, moves through
// the text, copies, and undoes its own edits (Qt's undo in that mode would clear the field).
// Its text and history are in LongLineEdit.cpp, its input in LongLineInput.cpp, and the display
// of the slice in view in LongLineSlice.cpp.
class LongLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LongLineEdit(QWidget *parent = nullptr);

    // Sets a text of any length without Qt laying it out first; the field shows its start.
    void setWholeText(const QString &text);
    // Whether the field lays out only what it shows.
    bool isLong() const { return m_long; }
    // Qt's standard context menu, its items doing this field's work (for a menu of one's own).
    QMenu *fieldContextMenu();

    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    struct Edit {
        int at;
        QString removed;
        QString inserted;
        bool typed;
    };

    void textChangedTo();
    void settleAfterHistory(const QString &before);
    void setLong(bool on);
    void forgetQtHistory();
    bool handleKey(QKeyEvent *event);
    bool historyOrClipboardKey(QKeyEvent *event);
    bool deletionKey(QKeyEvent *event);
    bool movementKey(QKeyEvent *event);
    bool backspaceKey(QKeyEvent *event);
    bool typingKey(QKeyEvent *event);
    void replace(int at, int length, const QString &with, bool typed = false);
    void replaceSelection(const QString &with, bool typed = false);
    void undo();
    void redo();
    void copy() const;
    void paste(bool selection);
    void moveTo(int position, bool mark);
    int anchor() const;
    QRect lineRect() const;
    void layoutSlice(QTextLayout &layout, int from) const;
    void scrollToCursor();
    int positionAt(qreal x) const;
    QRect cursorRectangle() const;
    void showCursor();

    bool m_long = false;
    bool m_editing = false; // the change under way is this class's own
    bool m_edited = false;  // the change under way is an edit, not a text set from outside
    QString m_shortText;    // the text while Qt edits it, before the change under way
    int m_first = 0;        // the first character shown
    bool m_selecting = false;
    bool m_cursorOn = true;
    QBasicTimer m_blink;
    std::vector<Edit> m_undo;
    std::vector<Edit> m_redo;
};

} // namespace folionix::widgets
