/*
 * Shortens text to a length, ending it with an ellipsis.
 */
#include "files/TextCut.h"

namespace folionix::files {

QString cutWithEllipsis(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    // With length 3, if a two-unit character starts at position 2, the cut is 2: "ab…".
    const qsizetype cut = length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(cut) + QChar(0x2026);
}

} // namespace folionix::files
