/*
 * Turns stored setting texts into what the program shows or hands on: cut for display, with access
 * keys removed, "&&" collapsed, or links prefixed with "mailto:". NamedManuscriptCount reads the
 * manuscript keys from a settings file to count the places shown.
 */
#include "settings/ShownText.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"

#include "files/TextCut.h"

#include <QRegularExpression>

namespace folionix {

QString shownText(const QString &text)
{
    return files::cutWithEllipsis(text, MaxShownLength);
}

QString plainCaption(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A "&" with a character after it is skipped and that character kept: "&&" gives "&",
        // "&File" gives "File", and a final lone "&" stays.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

QString infoText(const QString &stored)
{
    return QString(stored).replace(QLatin1String("&&"), QLatin1String("&"));
}

bool isWebAddress(const QString &value)
{
    static const QRegularExpression passed(QStringLiteral("^(mailto|https?):"),
                                           QRegularExpression::CaseInsensitiveOption);
    return passed.match(value).hasMatch();
}

QString linkTarget(const QString &value)
{
    return isWebAddress(value) ? value : QStringLiteral("mailto:") + value;
}

bool isBlankValue(const QString &value)
{
    for (const QChar c : value) {
        // Only code units up to 32 (space and the C0 controls) count as blank, so an empty value
        // is blank.
        if (c.unicode() > 32)
            return false;
    }
    return true;
}

qint32 NamedManuscriptCount(const TSettingsFile &ini)
{
    // Scanning down from the last place, the first named one is the count: with only Manuscript4
    // named, 4.
    for (int number = ManuscriptCount; number >= 1; --number) {
        if (!isBlankValue(ini.ReadText(manuscriptKey(number), QString())))
            return number;
    }
    return 0;
}

} // namespace folionix
