#include "page/ReaderPage.h"

#include "settings/Colors.h"
#include "settings/FileReasons.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"

#include "files/FileStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cstring>

namespace folionix {

namespace {

const QByteArray MarkStart = QByteArrayLiteral("<!-- folionix-page sha256=");
const QByteArray MarkEnd = QByteArrayLiteral(" -->");

// A page that grew from a settings file at its largest, every character escaped, stays below
// this; a larger file of that name is none of ours and is not read whole.
constexpr qint64 MaxPageSize = qint64(1) << 30;

// Code points HTML does not allow in a document (controls, noncharacters) and halves of
// characters (a name's undecodable byte is held as one) become U+FFFD.
bool allowedInHtml(char32_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return true;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    return !((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE);
}

template<typename Each> void forEachCodePoint(const QString &text, Each each)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            each(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else {
            each(char32_t(c.unicode()));
        }
    }
}

// Text for an element's content or a quoted attribute value: shows as written, never as markup.
QString html(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    forEachCodePoint(text, [&](char32_t c) {
        switch (c) {
        case u'&': out += QLatin1String("&amp;"); return;
        case u'<': out += QLatin1String("&lt;"); return;
        case u'>': out += QLatin1String("&gt;"); return;
        case u'"': out += QLatin1String("&quot;"); return;
        case u'\'': out += QLatin1String("&#39;"); return;
        default: break;
        }
        if (!allowedInHtml(c))
            c = 0xFFFD;
        if (QChar::requiresSurrogates(c)) {
            out += QChar(QChar::highSurrogate(c));
            out += QChar(QChar::lowSurrogate(c));
        } else {
            out += QChar(char16_t(c));
        }
    });
    return out;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Percent-encodes every byte a URL may not hold as it is. keepEscapes leaves an author's "%20"
// as it stands (an address); a file's name is all literal, so its "%" is encoded too.
QString percentEncoded(const QByteArray &bytes, const char *alsoKept, bool keepEscapes)
{
    static const QByteArray unreserved =
        QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes.at(i);
        const bool escape = keepEscapes && b == '%' && i + 2 < bytes.size() &&
                            isHex(bytes.at(i + 1)) && isHex(bytes.at(i + 2));
        if (escape || unreserved.contains(b) || (b != 0 && std::strchr(alsoKept, b)))
            out += QLatin1Char(b);
        else
            out += QStringLiteral("%%1").arg(uchar(b), 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// An address as the author wrote it, with what no URL may hold encoded.
QString addressUrl(const QString &address)
{
    return percentEncoded(address.toUtf8(), "!#$&'()*+,/:;=?@[]", true);
}

// A path of '/'-separated names, each name's bytes encoded.
QString pathUrl(const QString &path)
{
    return percentEncoded(path.toUtf8(), "!$&'()*+,;=:@/", false);
}

// Where a manuscript's link leads. Web addresses stay addresses; a name with any other scheme
// ("javascript:") is a file name here, as it is for the launcher when that file is there, so the
// page can never run it. A full path names the author's own computer (file:); every other name
// is relative to the folder, where the page lies.
QString manuscriptUrl(const QString &name)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (isWebAddress(name))
        return addressUrl(name);
    QString path = name;
    path.replace(u'\\', u'/');
    if (drive.match(name).hasMatch())
        return QLatin1String("file:///") + pathUrl(path);
    if (path.startsWith(QLatin1String("//")))
        return QLatin1String("file:") + pathUrl(path);
    if (path.startsWith(u'/'))
        return QLatin1String("file://") + pathUrl(path);
    const QString url = pathUrl(path);
    // A colon before the first '/' would read as a scheme.
    const qsizetype colon = url.indexOf(u':'), slash = url.indexOf(u'/');
    return colon >= 0 && (slash < 0 || colon < slash) ? QLatin1String("./") + url : url;
}

// A name inside a quoted CSS string: everything but letters, digits, '-', '_' and spaces is
// escaped, so no quote, backslash or "</style" can end the string or the style sheet.
QString cssString(const QString &text)
{
    QString out = QStringLiteral("\"");
    forEachCodePoint(text, [&](char32_t c) {
        if (!allowedInHtml(c) || c == u'\t' || c == u'\n' || c == u'\r')
            return;
        const bool plain = c >= 0x80 || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u' ';
        if (plain)
            out += QString::fromUcs4(&c, 1);
        else
            out += QStringLiteral("\\%1 ").arg(uint(c), 0, 16);
    });
    return out + u'"';
}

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
    Face, Canvas, Highlight, Border, Canvas, Canvas, Border, CanvasText,     // 0-7
    CanvasText, HighlightText, Face, Face, Border, Highlight, HighlightText, // 8-14
    Face, Border, Gray, FaceText, CanvasText, Canvas, Border, Face,          // 15-22
    CanvasText, Canvas, Canvas, Link, Highlight, Border, Highlight, Canvas,  // 23-30
}};

struct CssColor {
    QString color;    // as the page paints it
    QString contrast; // black or white (or the desktop's text colour) that reads on it
};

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
    static const QRegularExpression mono(QStringLiteral("mono|courier|consol|typewriter|fixed|code"),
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
    {"font-weight", "bold"}, {"font-style", "italic"}, {"text-decoration", "underline"}, {"text-decoration", "line-through"},
}};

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
            rules += QStringLiteral(" %1: %2;").arg(QLatin1String(StyleRules[i].property), QLatin1String(StyleRules[i].value));
    }
    if (!lines.isEmpty())
        rules += QLatin1String(" text-decoration: ") + lines.join(u' ') + u';';
    return rules;
}

QByteArray checksum(QByteArray bytes)
{
    // Line ends a copy to another system may have changed do not make the page a stranger's.
    bytes.replace("\r\n", "\n");
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

QString ReaderPagePathFor(const QString &settingsPath)
{
    const QString path = SettingsFilePathFor(settingsPath);
    return path.isEmpty() ? path : path.chopped(4) + QLatin1String(".html");
}

QByteArray ReaderPageBytes(const TSettingsFile &ini)
{
    QString caption = shownText(ini.ReadText(Key::FormCaption, QString())).simplified();
    if (caption.isEmpty())
        caption = QCoreApplication::translate("folionix", "Manuscripts");
    const CssColor form = storedColor(ini, Key::FormColor);
    const CssColor font = storedColor(ini, Key::FontColor);

    QString page;
    page += QLatin1String("<!DOCTYPE html>\n<html lang=\"") + QLocale().bcp47Name() +
            QLatin1String("\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<meta name=\"generator\" content=\"Folionix\">\n");
    page += QLatin1String("<title>") + html(caption) + QLatin1String("</title>\n<style>\n");
    page += QStringLiteral("html { background: %1; color: %2; }\n").arg(form.color, font.color);
    page += QLatin1String("body { margin: 0; ") + fontRules(ini) + QLatin1String(" }\n");
    page += QLatin1String(
        "main { max-width: 34em; margin: 0 auto; padding: 1.5em 1em 2em; }\n"
        "h1 { font-size: 1.5em; margin: 0 0 1em; overflow-wrap: anywhere; }\n"
        "h2 { font-size: 1.1em; margin: 1.5em 0 0.5em; }\n"
        "ul { list-style: none; margin: 0; padding: 0; }\n"
        "li { margin: 0 0 0.5em; }\n"
        // Outlined in the text's own colour: any text colour that reads on the form reads here.
        ".manuscript { display: block; padding: 0.6em 1em; border: 1px solid currentColor; "
        "border-radius: 0.25em; color: inherit; text-decoration: none; overflow-wrap: anywhere; }\n"
        "a.manuscript:hover { text-decoration: underline; }\n"
        "a:focus-visible { outline: 3px solid currentColor; outline-offset: 2px; }\n");
    page += QStringLiteral(".link a { color: %1; }\n").arg(form.contrast);
    page += QLatin1String(".info { white-space: pre-wrap; overflow-wrap: anywhere; margin: 0; }\n"
                          "</style>\n</head>\n<body>\n<main>\n");
    page += QLatin1String("<h1>") + html(caption) + QLatin1String("</h1>\n");

    // The buttons the launcher shows.
    const int count = NamedManuscriptCount(ini);
    if (count > 0) {
        page += QLatin1String("<ul>\n");
        for (int number = 1; number <= count; ++number) {
            const QString name = ini.ReadText(manuscriptKey(number), QString());
            QString label = shownText(plainCaption(ini.ReadText(buttonKey(number), QString()))).simplified();
            if (label.isEmpty())
                label = shownText(name).simplified();
            if (isBlankValue(name)) {
                page += QLatin1String("<li><span class=\"manuscript\">") + html(label) +
                        QLatin1String("</span></li>\n");
            } else {
                page += QLatin1String("<li><a class=\"manuscript\" href=\"") + html(manuscriptUrl(name)) +
                        QLatin1String("\">") + html(label) + QLatin1String("</a></li>\n");
            }
        }
        page += QLatin1String("</ul>\n");
    }
    const QString label = shownText(plainCaption(ini.ReadText(Key::LabelCaption, QString()))).simplified();
    if (!label.isEmpty()) {
        page += QLatin1String("<p class=\"link\"><a href=\"") + html(addressUrl(linkTarget(ini.ReadText(Key::EmailOrURL, QString())))) +
                QLatin1String("\">") + html(label) + QLatin1String("</a></p>\n");
    }
    const QString info = infoText(ini.ReadText(Key::InfoButtonText, QString()));
    if (!isBlankValue(info)) {
        page += QLatin1String("<h2>") + html(QCoreApplication::translate("folionix", "Info")) + QLatin1String("</h2>\n<p class=\"info\">") +
                html(info) + QLatin1String("</p>\n");
    }
    page += QLatin1String("</main>\n</body>\n</html>\n");

    QByteArray bytes = page.toUtf8();
    return bytes + MarkStart + checksum(bytes) + MarkEnd + '\n';
}

bool IsOwnReaderPage(const QByteArray &bytes)
{
    const qsizetype mark = bytes.lastIndexOf(MarkStart);
    if (mark < 0)
        return false;
    QByteArray line = bytes.mid(mark + MarkStart.size());
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\n'))
        line.chop(1);
    return line.size() == 64 + MarkEnd.size() && line.endsWith(MarkEnd) &&
           line.left(64) == checksum(bytes.left(mark));
}

ReaderPageResult WriteReaderPage(const TSettingsFile &ini)
{
    const QString path = ReaderPagePathFor(ini.path());
    if (path.isEmpty())
        refuseWrite(path, noOwnFolderReason());
    files::FileFailure failure;
    const files::OwnFileResult result =
        files::replaceOwnFile(path, ReaderPageBytes(ini), MaxPageSize, IsOwnReaderPage, &failure);
    if (result == files::OwnFileResult::Failed)
        refuseWrite(path, writeReason(failure));
    return result == files::OwnFileResult::NotOurs ? ReaderPageResult::NotOurs : ReaderPageResult::Written;
}

ReaderPageResult WriteReaderPageFor(const QString &settingsPath)
{
    ReaderPageResult result = ReaderPageResult::Written;
    const files::FileFailure failure = files::underSaveLock(
        settingsPath, {TSettingsFile::MaxFileSize, TSettingsFile::LockTimeout, {}},
        [&] { result = WriteReaderPage(TSettingsFile(settingsPath)); });
    if (failure)
        refuseWrite(ReaderPagePathFor(settingsPath), writeReason(failure));
    return result;
}

} // namespace folionix
