#pragma once

#include <QString>

// Steps through a text as a line edit takes them, on a text of any length: each looks at a few
// characters around the position, never at the whole text, and none splits a character.
namespace folionix::widgets {

// The next and the previous character as the reader sees it: a letter with its accents, a
// surrogate pair. A cluster longer than 64 code units is stepped through 64 at a time.
int nextCharacter(const QString &text, int at);
int previousCharacter(const QString &text, int at);

// One code point back, as Qt's backspace takes an accent off its letter; `at` > 0.
int previousCodePoint(const QString &text, int at);

// Never between the halves of a surrogate pair: `at`, or the start of the pair it splits.
int characterStart(const QString &text, int at);

// Where a move by words stops, as QTextLayout::SkipWords has it in a line edit: a word is a run
// of letters or a run of punctuation, and a move forward also skips the blanks after it.
int nextWord(const QString &text, int at);
int previousWord(const QString &text, int at);

// The word under a position, as a double click selects it: without the blanks after it.
struct TextRange {
    int start;
    int end;
};
TextRange wordAround(const QString &text, int at);

// Whether a key's text is one Qt would type: a printable character, also an emoji (a surrogate
// pair), a joiner, a private character; not a control character.
bool isTypedCharacter(const QString &typed);

// Where two texts differ: from `start` on, `removed` characters of the one before stand where
// `inserted` characters of the one after do.
struct TextChange {
    qsizetype start;
    qsizetype removed;
    qsizetype inserted;
};
TextChange changeBetween(const QString &before, const QString &after);

} // namespace folionix::widgets
