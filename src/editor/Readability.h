#pragma once

#include "settings/Colors.h"

#include <QCoreApplication>
#include <QString>

namespace folionix {

// How well the author's text colour reads where readers see it: on the launcher's buttons (the
// desktop's button face) and on the reader's page (the window colour). The link line picks black
// or white for itself, so it always reads.
struct Readability {
    Q_DECLARE_TR_FUNCTIONS(Readability)
public:
    double buttons = 1; // contrast of the text on the button face
    double page = 1;    // contrast of the text on the window colour
    QString text;       // what the editor says under the colour and font buttons

    bool readable() const { return buttons >= ReadableContrast && page >= ReadableContrast; }
};

// Desktop colours are measured as this desktop paints them.
Readability CheckReadability(TColor formColor, TColor fontColor);

} // namespace folionix
