#pragma once

#include "settings/ShownText.h"

#include <QPushButton>

namespace folionix {

// A push button whose caption, when it does not fit, is cut at the end with an ellipsis (not
// clipped on both sides) and always drawn on one line.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The caption as one line that fits the width, with "&" access keys kept intact.
QString fittedCaption(const QString &caption, const QFontMetrics &metrics, int width);

// Whether a button of that size, in that font, shows the caption whole (not cut in height or
// width).
bool captionFits(const QPushButton &button, const QString &caption, const QFont &font);

} // namespace folionix
