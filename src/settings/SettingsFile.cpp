#include "settings/SettingsFile.h"

#include "settings/FileReasons.h"
#include "settings/HexDigit.h"

#include "platform/FileStore.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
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
    if (executablePath.isEmpty())
        return QString();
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
    return SettingsFilePathFor(platform::executablePath().value_or(QString()));
}

bool SettingsFileExists()
{
    return platform::isRegularFile(SettingsFilePath());
}

using platform::FileError;

// Why a file that is there could not be read, for the author.
QString readReason(const platform::FileFailure &failure)
{
    switch (failure.error) {
    case FileError::NotAFile:
        return QCoreApplication::translate("folionix", "It is not a file but a folder, a pipe or a device.");
    case FileError::TooLarge:
        return QCoreApplication::translate("folionix", "It is larger than a settings file may be (64 MiB).");
    case FileError::NotReadable:
        return QCoreApplication::translate("folionix", "This account may not read it.");
    case FileError::HeldByOtherProgram:
        return QCoreApplication::translate("folionix", "Another program holds it open and lets no one else read it.");
    case FileError::UnsafeLink:
        return QCoreApplication::translate("folionix", "It is a link that another account owns in a shared folder.");
    default:
        return QCoreApplication::translate("folionix", "The system reports: %1.").arg(qt_error_string(failure.systemCode));
    }
}

// Why a save was refused, for the author.
QString writeReason(const platform::FileFailure &failure)
{
    switch (failure.error) {
    case FileError::DiskFull:
        return QCoreApplication::translate("folionix", "The disk is full.");
    case FileError::ReadOnlyFile:
        return QCoreApplication::translate("folionix", "The file is read-only.");
    case FileError::FolderNotWritable:
        return QCoreApplication::translate("folionix", "The folder may not be written.");
    case FileError::HeldByOtherProgram:
        return QCoreApplication::translate("folionix", "The file is locked by another program.");
    case FileError::OtherCopySaving:
        return QCoreApplication::translate("folionix", "Another copy of the program is saving it; try again in a moment.");
    case FileError::TooLarge:
        return QCoreApplication::translate("folionix", "The file would be too large.");
    case FileError::AttributesNotKept:
        return QCoreApplication::translate("folionix", "Its access rights or extended attributes could not be kept.");
    case FileError::NoSuchFolder:
        return QCoreApplication::translate("folionix", "Its folder does not exist.");
    case FileError::LockInTheWay:
        return QCoreApplication::translate("folionix", "%1 stands where the program puts its save lock, and it is no lock this "
                                                       "program may use or clear (a folder, a link, a pipe, or a file of another "
                                                       "account). Remove it, then save again.")
            .arg(QDir::toNativeSeparators(failure.path));
    default:
        return readReason(failure);
    }
}

struct TSettingsFile::Contents {
    State state = State::Missing;
    platform::FileFailure failure;
    IniDocument document;
};

TSettingsFile::TSettingsFile(const QString &path) : m_path(path) {}

const TSettingsFile::Contents &TSettingsFile::contents() const
{
    if (!m_contents) {
        // Anything but a readable regular file of a sane size reads as empty: every key gives
        // its default, at once.
        const platform::FileContents file = platform::readRegularFile(m_path, MaxFileSize);
        m_contents = std::make_shared<Contents>();
        switch (file.status) {
        case platform::FileContents::Status::Missing:
            break;
        case platform::FileContents::Status::Read:
            m_contents->state = State::Read;
            m_contents->document = IniDocument::fromBytes(file.bytes);
            break;
        case platform::FileContents::Status::Unusable:
            m_contents->state = State::Unreadable;
            m_contents->failure = file.failure;
            break;
        }
    }
    return *m_contents;
}

TSettingsFile::State TSettingsFile::state() const
{
    return contents().state;
}

QString TSettingsFile::unreadableReason() const
{
    return contents().state == State::Unreadable ? readReason(contents().failure) : QString();
}

std::optional<QString> TSettingsFile::value(const QString &section, const QString &key) const
{
    return contents().document.value(section, key);
}

QString TSettingsFile::ReadText(const QString &section, const QString &key,
                                const QString &def) const
{
    return value(section, key).value_or(def);
}

qint32 TSettingsFile::ReadNumber(const QString &section, const QString &key, qint32 def) const
{
    return ParseInteger(ReadText(section, key, QString())).value_or(def);
}

bool TSettingsFile::ReadFlag(const QString &section, const QString &key, bool def) const
{
    return ReadNumber(section, key, def ? 1 : 0) != 0;
}

QString noOwnFolderReason()
{
    return QCoreApplication::translate("folionix", "The program cannot find its own folder, so it does not know where its settings file belongs.");
}

void refuseWrite(const QString &path, const QString &reason)
{
    const QString first = path.isEmpty() ? QCoreApplication::translate("folionix", "Unable to write to the settings file")
                                         : QCoreApplication::translate("folionix", "Unable to write to %1")
                                               .arg(QDir::toNativeSeparators(path));
    throw EIniFileException((first + QLatin1String("\n\n") + reason).toStdString());
}

void TSettingsFile::refuse(const QString &reason) const
{
    refuseWrite(m_path, reason);
}

void TSettingsFile::WriteText(const QString &section, const QString &key, const QString &value)
{
    WriteTexts(section, {{key, value}});
}

void TSettingsFile::WriteTexts(const QString &section, const KeyValues &values)
{
    Update(section, [&](const IniDocument &) { return values; });
}

void TSettingsFile::Update(const QString &section, const std::function<KeyValues(const IniDocument &now)> &decide,
                          const std::function<void(const TSettingsFile &saved)> &then)
{
    if (m_path.isEmpty())
        refuse(noOwnFolderReason());
    auto written = std::make_shared<Contents>();
    auto change = [&](const platform::FileContents &current) {
        // Never replace a file we could not read: its contents would be lost.
        if (current.status == platform::FileContents::Status::Unusable)
            refuse(QCoreApplication::translate("folionix", "It could not be read, and saving over it would lose what it holds. %1")
                       .arg(readReason(current.failure)));
        written->state = State::Read;
        written->document = current.status == platform::FileContents::Status::Read
                                ? IniDocument::fromBytes(current.bytes)
                                : IniDocument();
        // A new file's lines end as the system's text files do.
        written->document.setNewLineBreak(platform::nativeLineBreak());
        written->document.setValues(section, decide(written->document));
        QByteArray bytes = written->document.toBytes();
        // The program would not read back a larger file: everything in it would be lost.
        if (bytes.size() > MaxFileSize)
            refuse(writeReason({FileError::TooLarge, 0, {}}));
        return bytes;
    };
    // What was written is what this accessor reads from now on, already while the lock is held.
    auto saved = [&](const QByteArray &) {
        m_contents = written;
        if (then)
            then(*this);
    };
    const platform::FileFailure failure =
        platform::updateFile(m_path, change, {MaxFileSize, m_lockTimeout, m_whileWaiting}, saved);
    if (failure)
        refuse(writeReason(failure));
    m_contents = std::move(written);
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
