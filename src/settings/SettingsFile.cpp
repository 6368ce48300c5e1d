/*
 * Reads settings from one INI file and writes them back under a file lock. On first use the file
 * is read into a shared Contents (state, failure and parsed IniDocument), and every read goes to
 * that document. Numbers and flags parse the stored text through ParseInteger. Every write passes
 * through Update(). Under the lock it re-parses the file as it now is, applies the values decide()
 * gives, checks the size and hands the bytes to files::updateFile. Once the file is saved, the
 * written Contents replace the cached one. Refusals go to refuse(), which does not return.
 */
#include "settings/SettingsFile.h"

#include "settings/FileReasons.h"
#include "settings/HexDigit.h"

#include "files/FileStore.h"
#include "files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace folionix {

std::optional<qint32> ParseInteger(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces are skipped, not tabs. Trailing blanks fail the final check for nothing after
    // the literal.
    while (i < n && text[i] == u' ')
        ++i;
    auto isDigit = [&](qsizetype at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
    auto hexValue = [&](qsizetype at) { return at < n ? hexDigitValue(text[at]) : -1; };

    qsizetype hexStart = -1;
    // A "$", "x" or "X" stands directly before the digits, or "0x" or "0X" does. A lone "0" stays
    // decimal, because i + 1 < n fails.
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
            // Leading zeros do not count, so "0x000000001" has one significant digit, while a
            // ninth significant digit fails. "$FFFFFFFF" gives 0xFFFFFFFF, which reads back as -1.
            if (value != 0 && ++significant > 8)
                return std::nullopt;
        }
        // This fails when there are no digits (as in "$") or something follows them (as in "1F
        // g").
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
        // Allowing 2147483648 lets "-2147483648" through. The positive form is rejected after
        // negation is settled.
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
    // "C:\app\prog.exe" gives "C:\app\prog.INI". In "/opt/app.d/prog" a "/" comes before any ".",
    // so there is no extension and the result is "/opt/app.d/prog.INI".
    return (hasExtension ? executablePath.left(i - 1) : executablePath) + QLatin1String(".INI");
}

QString SettingsFilePath()
{
    return SettingsFilePathFor(files::executablePath().value_or(QString()));
}

bool SettingsFileExists()
{
    return files::isRegularFile(SettingsFilePath());
}

struct TSettingsFile::Contents {
    State state = State::Missing;
    files::FileFailure failure;
    IniDocument document;
};

TSettingsFile::TSettingsFile(const QString &path) : m_path(path) {}

const TSettingsFile::Contents &TSettingsFile::contents() const
{
    if (!m_contents) {
        // Anything but a readable regular file of a sane size reads as empty: every key gives
        // its default, at once.
        const files::FileContents file = files::readRegularFile(m_path, MaxFileSize);
        // Read at most once per accessor. A later change on disk is seen only after a write
        // through this accessor.
        m_contents = std::make_shared<Contents>();
        switch (file.status) {
        case files::FileContents::Status::Missing:
            // Missing keeps the default state and an empty document, so every lookup gives
            // nothing.
            break;
        case files::FileContents::Status::Read:
            m_contents->state = State::Read;
            m_contents->document = IniDocument::fromBytes(file.bytes);
            break;
        case files::FileContents::Status::Unusable:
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
    // The empty default makes a missing key parse as nothing and so give def, just as text that is
    // no integer does.
    return ParseInteger(ReadText(section, key, QString())).value_or(def);
}

bool TSettingsFile::ReadFlag(const QString &section, const QString &key, bool def) const
{
    // Any nonzero number reads as true: "2" and "-1" give true, while "abc" gives def.
    return ReadNumber(section, key, def ? 1 : 0) != 0;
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
    // The values ignore the current contents and are set over whatever the file holds.
    Update(section, [&](const IniDocument &) { return values; });
}

void TSettingsFile::Update(const QString &section,
                           const std::function<KeyValues(const IniDocument &now)> &decide,
                           const std::function<void(const TSettingsFile &saved)> &then)
{
    // refuse() does not return, so an empty path never reaches updateFile.
    if (m_path.isEmpty())
        refuse(noOwnFolderReason());
    // Shared by both callbacks: change fills it, and saved makes it what this accessor reads.
    auto written = std::make_shared<Contents>();
    auto change = [&](const files::FileContents &current) {
        // Never replace a file we could not read: its contents would be lost.
        if (current.status == files::FileContents::Status::Unusable)
            refuse(QCoreApplication::translate(
                       "folionix",
                       "It could not be read, and saving over it would lose what it holds. %1")
                       .arg(readReason(current.failure)));
        written->state = State::Read;
        // A missing file starts from an empty document.
        written->document = current.status == files::FileContents::Status::Read
                                ? IniDocument::fromBytes(current.bytes)
                                : IniDocument();
        // A new file's lines end as the system's text files do.
        written->document.setNewLineBreak(files::nativeLineBreak());
        // decide() sees the document before any of these values are set.
        written->document.setValues(section, decide(written->document));
        QByteArray bytes = written->document.toBytes();
        // The program would not read back a larger file: everything in it would be lost.
        if (bytes.size() > MaxFileSize)
            refuse(writeReason({files::FileError::TooLarge, 0, {}}));
        return bytes;
    };
    // What was written is what this accessor reads from now on, already while the lock is held.
    auto saved = [&](const QByteArray &) {
        m_contents = written;
        if (then)
            then(*this);
    };
    const files::FileFailure failure =
        files::updateFile(m_path, change, {MaxFileSize, m_lockTimeout, m_whileWaiting}, saved);
    if (failure)
        refuse(writeReason(failure));
    // After a successful update, reads go to the document that was written.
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
