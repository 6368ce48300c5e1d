#pragma once

#include "settings/IniDocument.h"
#include "settings/SettingsKeys.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace folionix {

struct EIniFileException : std::runtime_error {
    using runtime_error::runtime_error;
};

// The integer rule shared by numbers, flags and colours: leading spaces, then a decimal literal
// with an optional sign or a hex literal ("$", "x", "X", "0x", "0X") of at most 32 significant
// bits, and nothing after it.
std::optional<qint32> ParseInteger(QStringView text);

// The settings file sits beside the executable: its path with the extension replaced by ".INI".
// Empty when the program cannot tell where it lies; such a path reads as missing and refuses
// every write, so nothing is ever written anywhere else.
QString SettingsFilePath();
QString SettingsFilePathFor(const QString &executablePath);
bool SettingsFileExists();

// One accessor per operation. Reads never fail: a missing or unreadable file, section or key
// gives the caller's default. Each write is a locked read-modify-write that replaces the file
// atomically once the new bytes are on the disk, and throws EIniFileException, whose message is
// "Unable to write to <path>" and, after a blank line, why, when anything on the way is refused.
class TSettingsFile {
public:
    explicit TSettingsFile(const QString &path);
    TSettingsFile(const TSettingsFile &) = delete;
    TSettingsFile &operator=(const TSettingsFile &) = delete;

    QString ReadText(const QString &section, const QString &key, const QString &def) const;
    qint32 ReadNumber(const QString &section, const QString &key, qint32 def) const;
    bool ReadFlag(const QString &section, const QString &key, bool def) const;
    // The key's text, or nothing when the file, the section or the key is missing.
    std::optional<QString> value(const QString &section, const QString &key) const;

    // The same for the program's own keys, by the key table.
    QString ReadText(Key key, const QString &def) const
    {
        return ReadText(SettingsSection, keyName(key), def);
    }
    qint32 ReadNumber(Key key, qint32 def) const
    {
        return ReadNumber(SettingsSection, keyName(key), def);
    }
    bool ReadFlag(Key key, bool def) const { return ReadFlag(SettingsSection, keyName(key), def); }
    std::optional<QString> value(Key key) const { return value(SettingsSection, keyName(key)); }

    // What reading found: no file, a file read, or a file that is there but could not be read
    // (then why, in the author's language).
    enum class State { Missing, Read, Unreadable };
    State state() const;
    QString unreadableReason() const;

    void WriteText(const QString &section, const QString &key, const QString &value);
    void WriteNumber(const QString &section, const QString &key, qint32 value);
    void WriteFlag(const QString &section, const QString &key, bool value);
    // Several keys in one replacement of the file: all of them reach the disk, or none.
    using KeyValues = IniDocument::KeyValues;
    void WriteTexts(const QString &section, const KeyValues &values);
    // The same, with the values that decide() gives for the file as it is under the lock (an
    // empty document when there is none), so that a save can keep what others saved meanwhile.
    // A file that is there but cannot be read is never replaced. then() runs once the file is
    // replaced, with this accessor reading what was written, while other copies still wait.
    void Update(const QString &section,
                const std::function<KeyValues(const IniDocument &now)> &decide,
                const std::function<void(const TSettingsFile &saved)> &then = {});

    // Called now and then while a write waits for another copy's save.
    void setWhileWaiting(std::function<void()> whileWaiting)
    {
        m_whileWaiting = std::move(whileWaiting);
    }
    void setLockTimeout(std::chrono::milliseconds timeout) { m_lockTimeout = timeout; }

    // The stored forms of numbers and flags.
    static QString NumberText(qint32 value) { return QString::number(value); }
    static QString FlagText(bool value)
    {
        return value ? QStringLiteral("1") : QStringLiteral("0");
    }

    const QString &path() const { return m_path; }

    // A settings file holds a few kilobytes; one far beyond that is no settings file, and
    // reading it whole would only exhaust memory. No save makes a larger one.
    static constexpr qint64 MaxFileSize = 64 << 20;
    // How long a save waits for another program's save; each holds the lock for milliseconds.
    static constexpr std::chrono::milliseconds LockTimeout{10000};

private:
    struct Contents;
    const Contents &contents() const;
    [[noreturn]] void refuse(const QString &reason) const;

    QString m_path;
    // The file is read at most once per accessor; writes re-read it under the lock.
    mutable std::shared_ptr<Contents> m_contents;
    std::function<void()> m_whileWaiting;
    std::chrono::milliseconds m_lockTimeout = LockTimeout;
};

} // namespace folionix
