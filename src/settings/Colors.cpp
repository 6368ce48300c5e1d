/*
 * Converts settings colour values to text and back through the ColorIdentifiers table, and
 * measures brightness and contrast from a value's low three bytes. ColorToText and TextToColor
 * both scan the table in order. Text that matches no identifier is tried as an integer by
 * ParseInteger, and otherwise raises EConvertError. ContrastingRgbColor picks black or white by
 * comparing ContrastRatio, which rests on relativeLuminance.
 */
#include "settings/Colors.h"

#include "settings/SettingsFile.h"

#include <QCoreApplication>

#include <cmath>

namespace folionix {

// Besides plain RGB values up to 0x00FFFFFF and SystemColorFlag over a system-colour index, clNone
// and clDefault are the only other values in the table.
const std::array<ColorIdentifier, 52> ColorIdentifiers = {{
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clActiveBorder", SystemColorFlag | 10},
    {"clActiveCaption", SystemColorFlag | 2},
    {"clAppWorkSpace", SystemColorFlag | 12},
    {"clBackground", SystemColorFlag | 1},
    {"clBtnFace", SystemColorFlag | 15},
    {"clBtnHighlight", SystemColorFlag | 20},
    {"clBtnShadow", SystemColorFlag | 16},
    {"clBtnText", SystemColorFlag | 18},
    {"clCaptionText", SystemColorFlag | 9},
    {"clDefault", clDefault},
    {"clGradientActiveCaption", SystemColorFlag | 27},
    {"clGradientInactiveCaption", SystemColorFlag | 28},
    {"clGrayText", SystemColorFlag | 17},
    {"clHighlight", SystemColorFlag | 13},
    {"clHighlightText", SystemColorFlag | 14},
    {"clHotLight", SystemColorFlag | 26},
    {"clInactiveBorder", SystemColorFlag | 11},
    {"clInactiveCaption", SystemColorFlag | 3},
    {"clInactiveCaptionText", SystemColorFlag | 19},
    {"clInfoBk", SystemColorFlag | 24},
    {"clInfoText", SystemColorFlag | 23},
    {"clMenu", SystemColorFlag | 4},
    {"clMenuBar", SystemColorFlag | 30},
    {"clMenuHighlight", SystemColorFlag | 29},
    {"clMenuText", SystemColorFlag | 7},
    {"clNone", clNone},
    {"clScrollBar", SystemColorFlag | 0},
    {"cl3DDkShadow", SystemColorFlag | 21},
    {"cl3DLight", SystemColorFlag | 22},
    {"clWindow", SystemColorFlag | 5},
    {"clWindowFrame", SystemColorFlag | 6},
    {"clWindowText", SystemColorFlag | 8},
}};

namespace {

// Only the ASCII letters fold: "clſilver" must not pass for "clSilver".
bool equalsIgnoringAsciiCase(QStringView text, const char *name)
{
    qsizetype i = 0;
    for (; name[i] != '\0'; ++i) {
        if (i >= text.size())
            return false;
        const char16_t c = text[i].unicode();
        // Only A to Z move to lower case; every other UTF-16 unit has to equal the name's byte
        // exactly.
        const char16_t folded = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        const char n = name[i];
        const char nf = (n >= 'A' && n <= 'Z') ? char(n + 32) : n;
        if (folded != char16_t(nf))
            return false;
    }
    // Text that still has units left after the name ends is rejected, so "clRedX" does not match
    // "clRed".
    return i == text.size();
}

} // namespace

QString ColorToText(TColor color)
{
    for (const auto &entry : ColorIdentifiers) {
        if (entry.value == color)
            return QLatin1String(entry.name);
    }
    // arg writes the hex digits in lower case, and toUpper raises them. For example, 0x00123abc
    // has no name and gives "$00123ABC".
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

TColor TextToColor(const QString &text)
{
    for (const auto &entry : ColorIdentifiers) {
        if (equalsIgnoringAsciiCase(text, entry.name))
            return entry.value;
    }
    // Identifiers are tried before numbers, so text that names a colour never reaches
    // ParseInteger.
    if (const auto number = ParseInteger(text))
        return TColor(*number);
    throw EConvertError(QCoreApplication::translate("folionix", "'%1' is not a valid integer value")
                            .arg(text)
                            .toStdString());
}

int GetColorBrightness(TColor color)
{
    const int red = int(color & 0xFF);
    const int green = int((color >> 8) & 0xFF);
    const int blue = int((color >> 16) & 0xFF);
    // The weights add up to 256, so the result runs from 0 to 255. White gives (77 + 151 + 28) *
    // 255 >> 8 = 255. Flags in the high byte play no part.
    return (77 * red + 151 * green + 28 * blue) >> 8;
}

namespace {

// Relative luminance of the sRGB colour in the value's low three bytes.
double relativeLuminance(TColor color)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        // This is the sRGB curve: channels up to 0.04045 are scaled linearly and brighter ones
        // follow the 2.4 power, so 255 gives 1.0. The three weights add up to 1.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(int(color & 0xFF)) + 0.7152 * linear(int((color >> 8) & 0xFF)) +
           0.0722 * linear(int((color >> 16) & 0xFF));
}

} // namespace

// By contrast, not brightness: brightness puts white on pure red (4.0:1) and on sky blue
// #0FA2FF (2.75:1), where black reads at 5.3 and 7.6.
TColor ContrastingRgbColor(TColor color)
{
    // On equal ratios the result is black.
    return ContrastRatio(clBlack, color) >= ContrastRatio(clWhite, color) ? clBlack : clWhite;
}

double ContrastRatio(TColor first, TColor second)
{
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    // Putting the lighter over the darker keeps the ratio at 1 or above. The 0.05 keeps black's
    // zero luminance from dividing by zero, so white on black gives 1.05 / 0.05 = 21.
    return a > b ? a / b : b / a;
}

} // namespace folionix
