#include "settings/ValueQuoting.h"

#include "settings/HexDigit.h"

#include <algorithm>

namespace folionix::ini {

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool needsQuotes(QStringView value)
{
    if (value.isEmpty())
        return false;
    if (value.front() == u' ' || value.front() == u'\t' || value.back() == u' ' ||
        value.back() == u'\t')
        return true;
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return true;
    return std::any_of(value.begin(), value.end(), isControl);
}

void appendEscaped(QString &out, QChar c)
{
    switch (c.unicode()) {
    case u'\\':
        out += QLatin1String("\\\\");
        break;
    case u'"':
        out += QLatin1String("\\\"");
        break;
    case u'\n':
        out += QLatin1String("\\n");
        break;
    case u'\r':
        out += QLatin1String("\\r");
        break;
    case u'\t':
        out += QLatin1String("\\t");
        break;
    default:
        if (isControl(c))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
}

// The length of the escape at i, or 0 when the backslash there starts none of ours.
qsizetype escapeLength(QStringView inner, qsizetype i)
{
    if (i + 1 >= inner.size())
        return 0;
    switch (inner[i + 1].unicode()) {
    case u'\\':
    case u'"':
    case u'n':
    case u'r':
    case u't':
        return 2;
    case u'x':
        return (i + 3 < inner.size() && hexDigitValue(inner[i + 2]) >= 0 &&
                hexDigitValue(inner[i + 3]) >= 0)
                   ? 4
                   : 0;
    default:
        return 0;
    }
}

// We escape every backslash we write. A quoted value with a backslash that starts no escape was
// written by someone else (say, a quoted Windows path).
bool onlyOurEscapes(QStringView inner)
{
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != u'\\')
            continue;
        const qsizetype length = escapeLength(inner, i);
        if (length == 0)
            return false;
        i += length - 1;
    }
    return true;
}

// The character one of our escapes stands for, the escape given whole.
QChar unescaped(QStringView escape)
{
    switch (escape[1].unicode()) {
    case u'n':
        return u'\n';
    case u'r':
        return u'\r';
    case u't':
        return u'\t';
    case u'x':
        return QChar(hexDigitValue(escape[2]) * 16 + hexDigitValue(escape[3]));
    default:
        return escape[1]; // a backslash or a quote
    }
}

QString unescape(QStringView inner)
{
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size();) {
        if (inner[i] != u'\\') {
            out += inner[i++];
            continue;
        }
        const qsizetype length = escapeLength(inner, i);
        out += unescaped(inner.sliced(i, length));
        i += length;
    }
    return out;
}

} // namespace

QString encodeValue(QStringView value)
{
    if (!needsQuotes(value))
        return value.toString();
    QString out;
    out.reserve(value.size() + 8);
    out += u'"';
    for (const QChar c : value)
        appendEscaped(out, c);
    out += u'"';
    return out;
}

QString decodeValue(QStringView stored)
{
    if (stored.size() < 2 || stored.front() != u'"' || stored.back() != u'"')
        return stored.toString();
    const QStringView inner = stored.sliced(1, stored.size() - 2);
    // Someone else's quoted value loses only its quotes.
    return onlyOurEscapes(inner) ? unescape(inner) : inner.toString();
}

} // namespace folionix::ini
