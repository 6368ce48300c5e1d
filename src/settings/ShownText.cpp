#include "settings/ShownText.h"

namespace folionix {

QString shownText(const QString &text)
{
    if (text.size() <= MaxShownLength)
        return text;
    qsizetype cut = MaxShownLength;
    if (text.at(cut - 1).isHighSurrogate())
        --cut; // never half a character
    return text.left(cut) + QChar(0x2026);
}

} // namespace folionix
