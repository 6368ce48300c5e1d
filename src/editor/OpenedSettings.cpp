/*
 * Records what the settings file held when the editor opened it, the values the editor showed, and
 * the keys it could not read; merge compares the editor's values with these, key by key, to choose
 * between the author's value and the file's current one.
 */
#include "editor/OpenedSettings.h"

#include "settings/SettingsKeys.h"

namespace folionix {

void OpenedSettings::recordFile(const TSettingsFile &ini, const KeyValues &keys)
{
    // Unknown when the file cannot be read or has no path; merge then never treats a key as
    // removed or overwritten.
    m_known = ini.state() != TSettingsFile::State::Unreadable && !ini.path().isEmpty();
    m_file.clear();
    for (const auto &key : keys)
        m_file.insert(key.first, ini.value(SettingsSection, key.first));
}

void OpenedSettings::recordSaved(const TSettingsFile &ini, const KeyValues &mine)
{
    recordFile(ini, mine);
    m_shown = mine;
    m_unread.clear();
}

OpenedSettings::KeyValues OpenedSettings::merge(const KeyValues &mine, const IniDocument &now,
                                                QStringList *overwritten) const
{
    overwritten->clear();
    // Compares by position, so mine must list the keys in the same order as the values given to
    // recordShown.
    auto changedHere = [&](qsizetype i) {
        return m_unread.contains(mine[i].first) || i >= m_shown.size() ||
               m_shown[i].second != mine[i].second;
    };
    bool groupChanged = false;
    for (qsizetype i = 0; i < mine.size(); ++i)
        groupChanged = groupChanged || (m_group.contains(mine[i].first) && changedHere(i));
    KeyValues out;
    out.reserve(mine.size());
    for (qsizetype i = 0; i < mine.size(); ++i) {
        const auto &[key, value] = mine[i];
        const std::optional<QString> there = now.value(SettingsSection, key);
        const bool changed = changedHere(i) || (groupChanged && m_group.contains(key));
        if (!changed) {
            // A key taken out of the file after the editor read it stays out; one that was not
            // there then gets the value the editor showed.
            if (there)
                out.append({key, *there});
            else if (!(m_known && m_file.value(key)))
                out.append({key, value});
            continue;
        }
        out.append({key, value});
        // Reported only when the file now differs both from the author's value and from what it
        // held at opening.
        if (m_known && there && *there != value && there != m_file.value(key))
            *overwritten << key;
    }
    return out;
}

} // namespace folionix
