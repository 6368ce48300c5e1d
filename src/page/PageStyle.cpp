#include "page/PageStyle.h"

#include "page/WebText.h"

#include "settings/Colors.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace folionix::page {

namespace {

constexpr TColor rgb(int red, int green, int blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

// The Windows system colours 0..30 as a default Windows 10 desktop paints them. A reader's
// browser has no such colours of the author's (nor a reliable pair of its own for each), so the
// page paints what the author most likely saw, and knows every contrast it draws.
constexpr TColor DesktopWindow = rgb(0xFF, 0xFF, 0xFF);
constexpr std::array<TColor, 31> DesktopColors = {{
    rgb(0xC8, 0xC8, 0xC8), rgb(0x00, 0x00, 0x00), rgb(0x99, 0xB4, 0xD1), // 0-2
    rgb(0xBF, 0xCD, 0xDB), rgb(0xF0, 0xF0, 0xF0), DesktopWindow,         // 3-5
    rgb(0x64, 0x64, 0x64), rgb(0x00, 0x00, 0x00), rgb(0x00, 0x00, 0x00), // 6-8
    rgb(0x00, 0x00, 0x00), rgb(0xB4, 0xB4, 0xB4), rgb(0xF4, 0xF7, 0xFC), // 9-11
    rgb(0xAB, 0xAB, 0xAB), rgb(0x00, 0x78, 0xD7), rgb(0xFF, 0xFF, 0xFF), // 12-14
    rgb(0xF0, 0xF0, 0xF0), rgb(0xA0, 0xA0, 0xA0), rgb(0x6D, 0x6D, 0x6D), // 15-17
    rgb(0x00, 0x00, 0x00), rgb(0x00, 0x00, 0x00), rgb(0xFF, 0xFF, 0xFF), // 18-20
    rgb(0x69, 0x69, 0x69), rgb(0xE3, 0xE3, 0xE3), rgb(0x00, 0x00, 0x00), // 21-23
    rgb(0xFF, 0xFF, 0xE1), DesktopWindow,         rgb(0x00, 0x66, 0xCC), // 24-26
    rgb(0xB9, 0xD1, 0xEA), rgb(0xD7, 0xE4, 0xF2), rgb(0x33, 0x99, 0xFF), // 27-29
    rgb(0xF0, 0xF0, 0xF0),                                               // 30
}};

// A stored colour as the page paints it: RGB as it is; a desktop colour as above; the default
// value and an unknown desktop colour as the window; any other value by its low three bytes.
TColor paintedColor(TColor color)
{
    if (color == clDefault)
        return DesktopWindow;
    if (isSystemColor(color)) {
        const quint32 index = color & 0xFF; // as the launcher reads it
        return index < DesktopColors.size() ? DesktopColors[index] : DesktopWindow;
    }
    return color & 0xFFFFFF;
}

// A stored colour; missing, empty or unreadable, the launcher's own for that key.
TColor storedColor(const TSettingsFile &ini, Key key)
{
    const TColor fallback = TextToColor(defaultText(key));
    const QString text = ini.ReadText(key, QString());
    try {
        return paintedColor(text.isEmpty() ? fallback : TextToColor(text));
    } catch (const EConvertError &) {
        return paintedColor(fallback);
    }
}

bool reads(TColor text, TColor background)
{
    return ContrastRatio(text, background) >= ReadableContrast;
}

// Black or white, whichever stands further from the background; one of them always reads.
TColor blackOrWhite(TColor background)
{
    return ContrastRatio(clBlack, background) >= ContrastRatio(clWhite, background) ? clBlack
                                                                                    : clWhite;
}

// The author's text colour where it reads on the background, else black or white.
TColor readableOn(TColor text, TColor background)
{
    return reads(text, background) ? text : blackOrWhite(background);
}

// The stored face first; then faces of its kind that most computers have, and the kind itself.
QString fontFamilies(const QString &face)
{
    static const QRegularExpression mono(
        QStringLiteral("mono|courier|consol|typewriter|fixed|code"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression serif(
        QStringLiteral("(?<!sans )serif|times|bookman|garamond|georgia|palatino|cambria|century|"
                       "roman|baskerville|antiqua|minion|caslon|didot|bodoni|schoolbook"),
        QRegularExpression::CaseInsensitiveOption);
    QString fallbacks;
    if (mono.match(face).hasMatch())
        fallbacks = QStringLiteral("\"Courier New\", \"Liberation Mono\", monospace");
    else if (serif.match(face).hasMatch())
        fallbacks = QStringLiteral("Georgia, \"Times New Roman\", \"Liberation Serif\", serif");
    else
        fallbacks = QStringLiteral("\"Segoe UI\", Arial, \"Liberation Sans\", sans-serif");
    return face.isEmpty() ? fallbacks : cssString(face) + QLatin1String(", ") + fallbacks;
}

// How the page draws each font style, in the order of FontStyleKeys; the lines under and through
// the text share one property.
struct StyleRule {
    const char *property;
    const char *value;
};
constexpr std::array<StyleRule, 4> StyleRules = {{
    {"font-weight", "bold"},
    {"font-style", "italic"},
    {"text-decoration", "underline"},
    {"text-decoration", "line-through"},
}};

} // namespace

PageColors pageColors(const TSettingsFile &ini)
{
    const TColor window = storedColor(ini, Key::FormColor);
    const TColor font = storedColor(ini, Key::FontColor);
    // The launcher's buttons are drawn in the desktop's button colour, light on any window.
    const TColor face = DesktopColors[clBtnFace & 0xFF];
    const TColor edge = blackOrWhite(window);
    // The Info text keeps the author's colour: on the window where it reads there, else on
    // the black or white it reads on.
    const TColor panel = reads(font, window) ? window : blackOrWhite(font);
    return {window,
            readableOn(font, window),
            blackOrWhite(window),
            face,
            readableOn(font, face),
            edge,
            edge == clBlack ? clWhite : clBlack,
            panel,
            readableOn(font, panel)};
}

QString cssColor(TColor rgb)
{
    const int r = int(rgb & 0xFF), g = int((rgb >> 8) & 0xFF), b = int((rgb >> 16) & 0xFF);
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString fontRules(const TSettingsFile &ini)
{
    QString rules = QLatin1String("font-family: ") +
                    fontFamilies(ini.ReadText(Key::FontName, QString()).left(MaxFaceNameLength)) +
                    QLatin1String(";");
    const qint32 size = ini.ReadNumber(Key::FontSize, 0);
    if (size >= 1)
        rules += QStringLiteral(" font-size: %1pt;")
                     .arg(qBound(MinPagePointSize, size, MaxFontPointSize));
    QStringList lines;
    for (size_t i = 0; i < FontStyleKeys.size(); ++i) {
        if (!ini.ReadFlag(FontStyleKeys[i], false))
            continue;
        if (qstrcmp(StyleRules[i].property, "text-decoration") == 0)
            lines << QLatin1String(StyleRules[i].value);
        else
            rules +=
                QStringLiteral(" %1: %2;")
                    .arg(QLatin1String(StyleRules[i].property), QLatin1String(StyleRules[i].value));
    }
    if (!lines.isEmpty())
        rules += QLatin1String(" text-decoration: ") + lines.join(u' ') + u';';
    return rules;
}

} // namespace folionix::page
