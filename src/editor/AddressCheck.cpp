#include "editor/AddressCheck.h"

#include "settings/ShownText.h"

#include <QRegularExpression>

namespace folionix {

namespace {

// Letters of any script, digits and hyphens, in labels between dots, the last all letters.
bool isMailDomain(const QString &text)
{
    static const QRegularExpression domain(
        QStringLiteral(R"(^[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)*\.\p{L}+$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return domain.match(text).hasMatch();
}

// A host as a web address names it ("olof-geschichten.de"), its last label two letters or more;
// a port, a path, a query or a fragment may follow.
bool isWebHost(const QString &text)
{
    static const QRegularExpression host(
        QStringLiteral(R"(^[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)*\.\p{L}{2,}(:\d+)?([/?#].*)?$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return host.match(text).hasMatch();
}

// One "@" with a name before it and a domain after it; what follows a "?" (a subject) is the
// mail program's.
bool isMailAddress(const QString &text)
{
    const QString address = text.section(u'?', 0, 0);
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    return !address.left(at).contains(u':') && isMailDomain(address.mid(at + 1));
}

bool startsWith(const QString &text, const char *prefix)
{
    return text.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

} // namespace

AddressCheck CheckAddress(const QString &address)
{
    using V = AddressCheck::Verdict;
    if (address.isEmpty())
        return {V::Empty, AddressCheck::tr("No address: the link opens a new e-mail message "
                                           "without a recipient.")};
    // What the reader's click hands over, as the launcher builds it.
    const QString target = linkTarget(address);
    for (const QChar c : address) {
        if (c.isSpace())
            return {V::Space,
                    AddressCheck::tr("The address contains a space: the link hands \u201c%1\u201d "
                                     "to the mail program as it is, and no address has one.")
                        .arg(target)};
    }
    if (startsWith(address, "mailto:") && isMailAddress(address.mid(7)))
        return {V::Mail, AddressCheck::tr("An e-mail address: the link opens a new message to "
                                          "it.")};
    if (!startsWith(address, "mailto:") && isMailAddress(address))
        return {V::Mail, AddressCheck::tr("An e-mail address: the link opens a new message to "
                                          "it.")};
    static const QRegularExpression web(QStringLiteral("^https?://[^/?#:@]+"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (web.match(address).hasMatch())
        return {V::Web, AddressCheck::tr("A web page: the link opens it in the browser.")};
    if (!address.contains(u'@') && (startsWith(address, "www.") || isWebHost(address)))
        return {V::LooksWeb,
                AddressCheck::tr("This looks like a web page, but without https:// in front the "
                                 "link hands \u201c%1\u201d to the mail program. Click the mark "
                                 "to write it as https://%2.")
                    .arg(target, address)};
    return {V::NoAddress,
            AddressCheck::tr("Neither an e-mail address nor a web page: the link hands "
                             "\u201c%1\u201d to the mail program.")
                .arg(target)};
}

} // namespace folionix
