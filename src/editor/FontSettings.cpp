#include "editor/FontSettings.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

namespace folionix {

void ReadFontSettings(const TSettingsFile &ini, QFont &font)
{
    const QString &s = SettingsSection;
    const QString face = ini.ReadText(s, QStringLiteral("FontName"), font.family());
    if (!face.isEmpty())
        font.setFamily(face.left(MaxFaceNameLength));
    const qint32 size = ini.ReadNumber(s, QStringLiteral("FontSize"), font.pointSize());
    if (size >= 1)
        font.setPointSize(qMin(size, MaxFontPointSize));
    for (const FontStyleKey &style : FontStyleKeys) {
        if (ini.ReadFlag(s, style.key, false))
            (font.*style.set)(true);
    }
}

} // namespace folionix
