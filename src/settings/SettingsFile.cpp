#include "settings/SettingsFile.h"

#include "settings/HexDigit.h"

#include "platform/FileStore.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace folionix {

std::optional<qint32> ParseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    auto hexValue = [&](qsizetype at) { return at < n ? hexDigitValue(text[at]) : -1; };

    qsizetype hexStart = -1;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        hexStart = i + 1;
    else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        hexStart = i + 2;

    if (hexStart >= 0) {
        qsizetype j = hexStart;
        quint64 value = 0;
        int significant = 0;
        for (; hexValue(j) >= 0; ++j) {
            value = (value << 4) | quint64(hexValue(j));
            if (value != 0 && ++significant > 8)
                return std::nullopt;
        }
        if (j == hexStart || j != n)
            return std::nullopt;
        return qint32(quint32(value));
    }

    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (!isDigit(i))
        return std::nullopt;
    qint64 value = 0;
    for (; isDigit(i); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 2147483648LL)
            return std::nullopt; // also keeps any run of digits from overflowing
    }
    if (i != n)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value > 2147483647LL)
        return std::nullopt;
    return qint32(value);
}

QString SettingsFilePathFor(const QString &executablePath)
{
    // The last full stop counts only when no folder separator (or drive colon) follows it.
    qsizetype i = executablePath.size();
    while (i > 0) {
        const QChar c = executablePath[i - 1];
        if (c == u'.' || c == u'/' || c == u'\\' || c == u':')
            break;
        --i;
    }
    const bool hasExtension = i > 0 && executablePath[i - 1] == u'.';
    return (hasExtension ? executablePath.left(i - 1) : executablePath) + QLatin1String(".INI");
}

QString SettingsFilePath()
{
    return SettingsFilePathFor(QCoreApplication::applicationFilePath());
}

bool SettingsFileExists()
{
    return QFileInfo(SettingsFilePath()).isFile();
}

TSettingsFile::TSettingsFile(const QString &path) : m_path(path) {}

const IniDocument &TSettingsFile::document() const
{
    if (!m_document) {
        // Anything but a readable regular file of a sane size reads as empty: every key gives
        // its default, at once.
        const platform::FileContents file = platform::readRegularFile(m_path, MaxFileSize);
        m_document = file.status == platform::FileContents::Status::Read
                         ? IniDocument::fromBytes(file.bytes)
                         : IniDocument();
    }
    return *m_document;
}

QString TSettingsFile::ReadText(const QString &section, const QString &key,
                                const QString &def) const
{
    return document().value(section, key).value_or(def);
}

qint32 TSettingsFile::ReadNumber(const QString &section, const QString &key, qint32 def) const
{
    return ParseInteger(ReadText(section, key, QString())).value_or(def);
}

bool TSettingsFile::ReadFlag(const QString &section, const QString &key, bool def) const
{
    return ReadNumber(section, key, def ? 1 : 0) != 0;
}

void TSettingsFile::refuse() const
{
    throw EIniFileException(
        QCoreApplication::translate("folionix", "Unable to write to %1").arg(m_path).toStdString());
}

void TSettingsFile::WriteText(const QString &section, const QString &key, const QString &value)
{
    WriteTexts(section, {{key, value}});
}

void TSettingsFile::WriteTexts(const QString &section, const KeyValues &values)
{
    // Through every symbolic link to the file itself, so that however it is reached there is
    // one lock and one set of permissions, and the links stay links.
    const std::optional<QString> target = platform::resolveFilePath(m_path);
    if (!target || !platform::mayReplaceFile(*target))
        refuse();

    // Two copies of the program saving at once must not lose each other's keys.
    platform::SaveLock lock(*target);
    if (!lock.acquire(LockTimeout))
        refuse();

    const platform::FileContents current = platform::readRegularFile(*target, MaxFileSize);
    // Never replace a file we could not read: its contents would be lost.
    if (current.status == platform::FileContents::Status::Unusable)
        refuse();
    IniDocument doc = current.status == platform::FileContents::Status::Read
                          ? IniDocument::fromBytes(current.bytes)
                          : IniDocument();
    doc.setValues(section, values);
    if (!platform::replaceFile(*target, doc.toBytes()))
        refuse();
    m_document = std::move(doc);
}

void TSettingsFile::WriteNumber(const QString &section, const QString &key, qint32 value)
{
    WriteText(section, key, NumberText(value));
}

void TSettingsFile::WriteFlag(const QString &section, const QString &key, bool value)
{
    WriteText(section, key, FlagText(value));
}

} // namespace folionix
