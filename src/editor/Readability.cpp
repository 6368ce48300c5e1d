/*
 * Computes the contrast of the font colour against the button face and against the form colour,
 * each as it will be painted, and words a verdict naming each surface below the readable contrast
 * along with its ratio.
 */
#include "editor/Readability.h"

#include "platform/SystemColors.h"

#include <QLocale>

#include <cmath>

namespace folionix {

namespace {

TColor painted(TColor color)
{
    // Goes through paintColor and back, so a system colour is compared as the colour actually
    // drawn.
    return platform::storedColor(platform::paintColor(color));
}

// Rounded down, so that a contrast just short of 4.5 never shows as 4.5.
QString ratioText(double ratio)
{
    // Example: 4.49 becomes 44.9, floored to 44, and is shown as 4.4.
    return QLocale().toString(std::floor(ratio * 10) / 10, 'f', 1);
}

} // namespace

Readability CheckReadability(TColor formColor, TColor fontColor)
{
    Readability result;
    const TColor text = painted(fontColor);
    result.buttons = ContrastRatio(text, painted(clBtnFace));
    result.page = ContrastRatio(text, painted(formColor));
    QStringList hard;
    // Each surface below ReadableContrast is named with its ratio; the two names are joined in the
    // locale's own list form.
    if (result.buttons < ReadableContrast)
        hard << Readability::tr("the launcher's buttons (%1:1)").arg(ratioText(result.buttons));
    if (result.page < ReadableContrast)
        hard << Readability::tr("the reader's page (%1:1)").arg(ratioText(result.page));
    if (hard.isEmpty()) {
        result.text = Readability::tr("The text reads well on the launcher's buttons (%1:1) and "
                                      "on the reader's page (%2:1).")
                          .arg(ratioText(result.buttons), ratioText(result.page));
    } else {
        result.text = Readability::tr("Hard to read, below %1:1: %2.")
                          .arg(ratioText(ReadableContrast), QLocale().createSeparatedList(hard));
    }
    return result;
}

} // namespace folionix
