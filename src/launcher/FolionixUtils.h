#pragma once

#include "settings/Colors.h"

#include <QString>

namespace folionix {

class TSettingsFile;

// How many manuscript buttons to show: the highest N whose ManuscriptN is not blank, 0 when all
// are blank, 6 when there is no settings file. The second form reads through an accessor the
// caller already holds, so that one pass over the settings applies them all.
qint32 GetManuscriptCount();
qint32 GetManuscriptCount(const TSettingsFile &ini);

// The caption stored for manuscript button 1..6 (empty when absent); any other index is
// reported and gives empty text.
QString GetManuscriptCaption(qint32 index);
QString GetManuscriptCaption(qint32 index, const TSettingsFile &ini);

// Black or white, whichever reads better on the colour the reader sees: desktop colours are
// resolved to the running palette first, so a light button face gets black text.
TColor GetContrastingColor(TColor color);

} // namespace folionix
