#pragma once

#include <QPlainTextEdit>

namespace folionix::widgets {

// A run this long with nowhere to break a line makes the memo break lines anywhere: Qt looks for
// a word boundary to the end of the run for every line it breaks, which is quadratic (31 s for
// a run of 1 MiB).
inline constexpr qsizetype LongRunLength = 20000;

// A plain-text memo that wraps at word boundaries as the author expects, except while its text
// holds a run of LongRunLength characters with nowhere to break: then it breaks lines anywhere,
// as Qt does inside such a run anyway.
//
// It keeps every character of its text. Qt's toPlainText() gives no-break spaces as spaces and
// every line break (CR, CRLF, U+2028, U+2029) as LF; wholeText() gives them back as they were.
// Each block remembers the break before it in its block format, which Qt keeps where it matters:
// joining two blocks keeps the first one's, and undo brings a deleted break back with its own.
// Qt's own Enter would copy the break of the block it splits, so Enter, paste and drop are this
// class's: a typed line break is of the kind the text mostly uses, a pasted text goes in as it is.
class LongPlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit LongPlainTextEdit(QWidget *parent = nullptr);

    // Sets a text of any length, choosing the wrapping before Qt lays it out.
    void setWholeText(const QString &text);
    // The text as set and edited, character for character.
    QString wholeText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void contentsChangedAt(int from, int removed, int added);
    void insertAtCursor(const QString &text);

    QTextOption::WrapMode m_wrap;
    QString m_typedBreak = QStringLiteral("\n"); // what Enter inserts
};

} // namespace folionix::widgets
