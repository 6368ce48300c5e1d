#pragma once

#include "widgets/Choosers.h"

#include <QFont>
#include <QLatin1String>

#include <array>

namespace folionix {

class TSettingsFile;

// The four style flags the settings hold, in the order they are read and written, each with
// the property of the font it stands for.
struct FontStyleKey {
    QLatin1String key;
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};
inline constexpr std::array<FontStyleKey, 4> FontStyleKeys = {{
    {QLatin1String("FontBold"), &QFont::bold, &QFont::setBold},
    {QLatin1String("FontItalics"), &QFont::italic, &QFont::setItalic},
    {QLatin1String("FontUnderline"), &QFont::underline, &QFont::setUnderline},
    {QLatin1String("FontStrikeout"), &QFont::strikeOut, &QFont::setStrikeOut},
}};

// Reads FontName, FontSize and the four style flags into the font, in that order, with the
// font's own values as defaults. An empty face name or a size below 1 leaves those as they are,
// a long face name is cut to 31 characters, and a flag that reads false removes nothing.
void ReadFontSettings(const TSettingsFile &ini, QFont &font);

} // namespace folionix
