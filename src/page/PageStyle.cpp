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

// The parts of the desktop the Windows system-colour indexes 0..30 stand for, as the reader's
// browser knows them, each with the colour text reads best in on it.
struct CssSystemColor {
    const char *name;
    const char *text;
};
constexpr CssSystemColor Canvas{"Canvas", "CanvasText"};
constexpr CssSystemColor CanvasText{"CanvasText", "Canvas"};
constexpr CssSystemColor Face{"ButtonFace", "ButtonText"};
constexpr CssSystemColor FaceText{"ButtonText", "ButtonFace"};
constexpr CssSystemColor Border{"ButtonBorder", "ButtonText"};
constexpr CssSystemColor Highlight{"Highlight", "HighlightText"};
constexpr CssSystemColor HighlightText{"HighlightText", "Highlight"};
constexpr CssSystemColor Gray{"GrayText", "Canvas"};
constexpr CssSystemColor Link{"LinkText", "Canvas"};
constexpr std::array<CssSystemColor, 31> SystemCss = {{
    Face,       Canvas,        Highlight, Border,   Canvas,     Canvas,    Border,
    CanvasText,                                                                           // 0-7
    CanvasText, HighlightText, Face,      Face,     Border,     Highlight, HighlightText, // 8-14
    Face,       Border,        Gray,      FaceText, CanvasText, Canvas,    Border,
    Face, // 15-22
    CanvasText, Canvas,        Canvas,    Link,     Highlight,  Border,    Highlight,
    Canvas, // 23-30
}};

// A stored colour in CSS: RGB as #RRGGBB; a desktop colour as the reader's desktop has it; the
// default value as the window background; any other value by its low three bytes.
CssColor cssColor(TColor color)
{
    if (isSystemColor(color) || color == clDefault) {
        const quint32 index = color == clDefault ? 5 : (color & 0xFF);
        const CssSystemColor &css = index < SystemCss.size() ? SystemCss[index] : Canvas;
        return {QLatin1String(css.name), QLatin1String(css.text)};
    }
    const auto hex = [](TColor rgb) {
        const int r = int(rgb & 0xFF), g = int((rgb >> 8) & 0xFF), b = int((rgb >> 16) & 0xFF);
        return QStringLiteral("#%1%2%3")
            .arg(r, 2, 16, QLatin1Char('0'))
            .arg(g, 2, 16, QLatin1Char('0'))
            .arg(b, 2, 16, QLatin1Char('0'))
            .toUpper();
    };
    return {hex(color), hex(ContrastingRgbColor(color))};
}

// A stored colour; missing, empty or unreadable, the launcher's own for that key.
CssColor storedColor(const TSettingsFile &ini, Key key)
{
    const TColor fallback = TextToColor(defaultText(key));
    const QString text = ini.ReadText(key, QString());
    try {
        return cssColor(text.isEmpty() ? fallback : TextToColor(text));
    } catch (const EConvertError &) {
        return cssColor(fallback);
    }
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

CssColor formColor(const TSettingsFile &ini)
{
    return storedColor(ini, Key::FormColor);
}

CssColor fontColor(const TSettingsFile &ini)
{
    return storedColor(ini, Key::FontColor);
}

QString fontRules(const TSettingsFile &ini)
{
    QString rules = QLatin1String("font-family: ") +
                    fontFamilies(ini.ReadText(Key::FontName, QString()).left(MaxFaceNameLength)) +
                    QLatin1String(";");
    const qint32 size = ini.ReadNumber(Key::FontSize, 0);
    if (size >= 1)
        rules += QStringLiteral(" font-size: %1pt;").arg(qMin(size, MaxFontPointSize));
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
