/*
 * Reads manuscript counts and captions from the settings and picks a contrasting text colour. Each
 * form without an accessor opens one and defers to the form that takes it.
 */
#include "launcher/FolionixUtils.h"

#include "launcher/FolionixConst.h"
#include "platform/SystemColors.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"
#include "widgets/Dialogs.h"

namespace folionix {

qint32 GetManuscriptCount()
{
    return GetManuscriptCount(TSettingsFile(SettingsFilePath()));
}

qint32 GetManuscriptCount(const TSettingsFile &ini)
{
    // Existence is checked on the settings path, not through ini.
    return SettingsFileExists() ? NamedManuscriptCount(ini) : ManuscriptCount;
}

QString GetManuscriptCaption(qint32 index)
{
    return GetManuscriptCaption(index, TSettingsFile(SettingsFilePath()));
}

QString GetManuscriptCaption(qint32 index, const TSettingsFile &ini)
{
    if (index < 1 || index > ManuscriptCount) {
        widgets::showInformation(msgBogusCaptionSelector());
        return QString();
    }
    return ini.ReadText(buttonKey(index), QString());
}

TColor GetContrastingColor(TColor color)
{
    // A colour whose top byte is zero is used as given; any other is resolved to the colour
    // painted, and back, before choosing.
    const TColor seen =
        (color >> 24) == 0 ? color : platform::storedColor(platform::paintColor(color));
    return ContrastingRgbColor(seen);
}

} // namespace folionix
