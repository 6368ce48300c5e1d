#pragma once

#include "settings/SettingsFile.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

namespace folionix {

// What the editor found in the settings file when it opened. A save writes every key, but a
// key the author did not change takes the value the file holds at that moment, so that what
// another copy of the program saved meanwhile is kept; and a file the editor could not read
// is never replaced by values that did not come from it.
class OpenedSettings {
public:
    using KeyValues = TSettingsFile::KeyValues;

    // What the file held, key by key, and whether it could be read at all.
    void recordFile(const TSettingsFile &ini, const KeyValues &keys);
    // The editor's own values once loaded: a key whose value differs from these at save time
    // is one the author changed.
    void recordShown(const KeyValues &shown) { m_shown = shown; }
    // A key whose stored value the editor could not take (a colour that is no colour, an empty
    // face name): the author saw the editor's own value instead, and saving writes that.
    void markUnread(const QString &key) { m_unread.insert(key); }
    // Keys the author sets as one (the font: face, size, style and colour from one dialog):
    // when one of them changed, all of them are the author's.
    void setGroup(const QStringList &keys) { m_group = keys; }

    // After a save: what was written is what the file holds, and the editor's values are the
    // author's from now on.
    void recordSaved(const TSettingsFile &ini, const KeyValues &mine);

    // The values to write over the file as it is now (in the order given), and in overwritten
    // the keys another copy changed after the editor opened that the author changed too. A key
    // someone removed from the file after the editor read it is left out, unless the author
    // changed it here.
    KeyValues merge(const KeyValues &mine, const IniDocument &now, QStringList *overwritten) const;

private:
    bool m_known = false; // the file's contents at opening are known (read, or no file)
    QHash<QString, std::optional<QString>> m_file;
    KeyValues m_shown;
    QSet<QString> m_unread;
    QStringList m_group;
};

} // namespace folionix
