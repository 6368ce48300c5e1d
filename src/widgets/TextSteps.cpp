/*
 * Moves a cursor through a QString by grapheme, by code point and by word. The character steps
 * give QTextBoundaryFinder a slice of at most StepWindow code units around the position. The word
 * steps scan code units in three classes: blanks, the punctuation in isWordSeparator, and
 * everything else. wordAround combines nextWord and previousWord, and changeBetween finds the
 * shared prefix and suffix of two texts.
 */
#include "widgets/TextSteps.h"

#include <QTextBoundaryFinder>

namespace folionix::widgets {

namespace {

// The code units around a position that a step looks at.
constexpr int StepWindow = 64;

bool isWordSeparator(QChar c)
{
    static const QString separators = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\");
    return separators.contains(c);
}

} // namespace

int nextCharacter(const QString &text, int at)
{
    // Clamped to the text's size: at 10 in a 30-unit text gives end 30, a slice of 20 units.
    const int end = int(qMin(text.size(), qsizetype(at) + StepWindow));
    if (at >= end)
        return at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text).mid(at, end - at));
    const qsizetype next = finder.toNextBoundary();
    // When the slice holds no boundary (a cluster longer than the window), the step goes to the
    // slice's end, so every call with text ahead still moves forward.
    return next > 0 ? at + int(next) : end;
}

int previousCharacter(const QString &text, int at)
{
    const int start = qMax(0, at - StepWindow);
    if (at <= start)
        return at;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               QStringView(text).mid(start, at - start));
    // Starting from the slice's end, toPreviousBoundary finds the last boundary before `at`; -1
    // means none within the window, so the step falls back to start.
    finder.toEnd();
    const qsizetype previous = finder.toPreviousBoundary();
    return previous >= 0 ? start + int(previous) : start;
}

int previousCodePoint(const QString &text, int at)
{
    // Steps back two units only when a low surrogate sits before `at` with something in front of
    // it: at 3 with a low surrogate at 2 gives 1.
    return at > 1 && text.at(at - 1).isLowSurrogate() ? at - 2 : at - 1;
}

int characterStart(const QString &text, int at)
{
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate() &&
        text.at(at - 1).isHighSurrogate())
        return at - 1;
    return at;
}

int nextWord(const QString &text, int at)
{
    const int length = int(text.size());
    if (at >= length)
        return at;
    if (isWordSeparator(text.at(at))) {
        // A run of separators and a run of other non-blank units are separate words: in "a.b" the
        // first stop from 0 is 1.
        while (at < length && isWordSeparator(text.at(at)))
            ++at;
    } else {
        while (at < length && !text.at(at).isSpace() && !isWordSeparator(text.at(at)))
            ++at;
    }
    while (at < length && text.at(at).isSpace())
        ++at;
    return at;
}

int previousWord(const QString &text, int at)
{
    // Blanks before the position are skipped first, so from the end of "ab  " (at 4) the step
    // lands at 0.
    while (at > 0 && text.at(at - 1).isSpace())
        --at;
    if (at > 0 && isWordSeparator(text.at(at - 1))) {
        while (at > 0 && isWordSeparator(text.at(at - 1)))
            --at;
    } else {
        while (at > 0 && !text.at(at - 1).isSpace() && !isWordSeparator(text.at(at - 1)))
            --at;
    }
    return at;
}

TextRange wordAround(const QString &text, int at)
{
    // Stepping forward and then back snaps to the start of the word: in "ab cd" at 1, nextWord
    // gives 3 and previousWord gives 0, and the end trims from 3 to 2.
    const int start = previousWord(text, nextWord(text, at));
    int end = nextWord(text, start);
    // Trimming stops at `at`, so the range never ends before the position.
    while (end > at && text.at(end - 1).isSpace())
        --end;
    return {start, end};
}

bool isTypedCharacter(const QString &typed)
{
    if (typed.isEmpty())
        return false;
    const QChar first = typed.at(0);
    // Only the first code unit, or the first pair, is checked; a high surrogate on its own is not
    // printable, so it counts only when its low half follows.
    return first.isPrint() || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

TextChange changeBetween(const QString &before, const QString &after)
{
    const qsizetype shorter = qMin(before.size(), after.size());
    qsizetype start = 0, end = 0;
    while (start < shorter && before.at(start) == after.at(start))
        ++start;
    // The suffix scan is capped at shorter - start, so the prefix and suffix never overlap: "aa"
    // to "aaa" gives start 2 and end 0, which means 0 removed and 1 inserted.
    while (end < shorter - start &&
           before.at(before.size() - 1 - end) == after.at(after.size() - 1 - end))
        ++end;
    return {start, before.size() - start - end, after.size() - start - end};
}

} // namespace folionix::widgets
