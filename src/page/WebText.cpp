#include "page/WebText.h"

#include "settings/ShownText.h"

#include <QRegularExpression>

#include <cstring>

namespace folionix::page {

namespace {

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

} // namespace

// Text for an element's content or a quoted attribute value: shows as written, never as markup.
QString html(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    forEachCodePoint(text, [&](char32_t c) {
        switch (c) {
        case u'&':
            out += QLatin1String("&amp;");
            return;
        case u'<':
            out += QLatin1String("&lt;");
            return;
        case u'>':
            out += QLatin1String("&gt;");
            return;
        case u'"':
            out += QLatin1String("&quot;");
            return;
        case u'\'':
            out += QLatin1String("&#39;");
            return;
        default:
            break;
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

namespace {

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

} // namespace

// An address as the author wrote it, with what no URL may hold encoded.
QString addressUrl(const QString &address)
{
    return percentEncoded(address.toUtf8(), "!#$&'()*+,/:;=?@[]", true);
}

namespace {

// A path of '/'-separated names, each name's bytes encoded.
QString pathUrl(const QString &path)
{
    return percentEncoded(path.toUtf8(), "!$&'()*+,;=:@/", false);
}

} // namespace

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

} // namespace folionix::page
