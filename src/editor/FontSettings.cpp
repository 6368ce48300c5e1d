/*
 * Fills a QFont from the settings file; each style flag is set through the member pointer that
 * FontStyles holds at the same index as its key in FontStyleKeys.
 */
#include "editor/FontSettings.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

namespace folionix {

void ReadFontSettings(const TSettingsFile &ini, QFont &font)
{
    const QString face = ini.ReadText(Key::FontName, font.family());
    if (!face.isEmpty())
        font.setFamily(face.left(MaxFaceNameLength));
    const qint32 size = ini.ReadNumber(Key::FontSize, font.pointSize());
    // A larger stored size is clamped to MaxFontPointSize rather than ignored.
    if (size >= 1)
        font.setPointSize(qMin(size, MaxFontPointSize));
    for (size_t i = 0; i < FontStyleKeys.size(); ++i) {
        if (ini.ReadFlag(FontStyleKeys[i], false))
            (font.*FontStyles[i].set)(true);
    }
}

} // namespace folionix
