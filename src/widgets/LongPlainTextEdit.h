#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace folionix::widgets {

// A paragraph longer than this is kept in pieces of at most PieceLength characters, each a
// block of its own, so that Qt lays out only the pieces it shows and, on a key, only the piece
// that changed: laid out whole, a paragraph of 1 MiB costs a fifth of a second a key.
inline constexpr int SplitLength = 8192;
inline constexpr int PieceLength = 4096;

// A plain-text memo that keeps every character of its text and stays quick on paragraphs of
// megabytes.
//
// Qt's toPlainText() gives no-break spaces as spaces and every line break (CR, CRLF, U+2028,
// U+2029) as LF; wholeText() gives them back as they were. Each block remembers the break before
// it in its block format, which Qt keeps where it matters: joining two blocks keeps the first
// one's, and undo brings a deleted break back with its own. Qt's own Enter would copy the break
// of the block it splits, so Enter, paste and drop are this class's: a typed line break is of
// the kind the text mostly uses, a pasted text goes in as it is.
//
// The pieces of a long paragraph are joined without a break: they end where a line may wrap
// (after a space, or anywhere in a run with nowhere to break), the keys step and delete across
// a join as across any other place between two characters, and wholeText() and a copy leave
// the joins out. A piece that grows past SplitLength is cut again, in the same step to undo as
// the change that made it grow.
class LongPlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LongPlainTextEdit(QWidget *parent = nullptr);

    // Sets a text of any length, in pieces where it needs them, before Qt lays it out.
    void setWholeText(const QString &text);
    // The text as set and edited, character for character.
    QString wholeText() const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void contentsChangedAt(int from, int removed, int added);
    void insertAtCursor(const QString &text);
    void cutChangedPieces();
    void asOneStep(const std::function<void(QTextCursor &)> &change);

    QString m_typedBreak = QStringLiteral("\n"); // what Enter inserts
    int m_changedFrom = -1;                      // the changes not yet looked at, or -1
    int m_changedTo = -1;
};

} // namespace folionix::widgets
