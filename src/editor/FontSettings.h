#pragma once

#include "widgets/Choosers.h"

#include <QFont>
#include <QLatin1String>

#include <array>

namespace folionix {

class TSettingsFile;

// The property of the font each of the settings' four styles stands for, in the order of
// FontStyleKeys.
struct FontStyle {
    bool (QFont::*get)() const;
    void (QFont::*set)(bool);
};
inline constexpr std::array<FontStyle, 4> FontStyles = {{
    {&QFont::bold, &QFont::setBold},
    {&QFont::italic, &QFont::setItalic},
    {&QFont::underline, &QFont::setUnderline},
    {&QFont::strikeOut, &QFont::setStrikeOut},
}};

// Reads FontName, FontSize and the four style flags into the font, in that order, with the
// font's own values as defaults. An empty face name or a size below 1 leaves those as they are,
// a long face name is cut to 31 characters, and a flag that reads false removes nothing.
void ReadFontSettings(const TSettingsFile &ini, QFont &font);

} // namespace folionix
