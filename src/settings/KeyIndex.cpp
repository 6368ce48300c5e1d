/*
 * Holds one section's key positions for lookup without regard to case. ASCII names go into a
 * linear-probing table whose entries point back into the text, and other names go into a hash of
 * case-folded strings. find() consults both and prefers the earlier line. Adding a name that is
 * already there keeps the first.
 */
#include "settings/KeyIndex.h"

#include "settings/TextEncodings.h"

namespace folionix::ini {

size_t AsciiKeys::hash(QByteArrayView name)
{
    // FNV-1a over the lower-case bytes.
    quint64 h = 14695981039346656037ull;
    for (const char c : name) {
        // Only A to Z are lowered, as in the case-insensitive byte compare in slotOf(), so names
        // that compare equal hash equal.
        h ^= quint8((c >= 'A' && c <= 'Z') ? c + 32 : c);
        h *= 1099511628211ull;
    }
    // The 64-bit state is folded to the 32 bits a Slot stores.
    return size_t(quint32(h ^ (h >> 32)));
}

qsizetype AsciiKeys::slotOf(QByteArrayView text, QByteArrayView name, size_t h) const
{
    const size_t mask = m_slots.size() - 1;
    // The mask needs a power-of-two size, which grow() keeps (64, then doubling). The loop ends
    // because add() never lets the table fill past half. It returns the slot holding the name, or
    // the first empty slot where the name would go.
    for (size_t slot = h & mask;; slot = (slot + 1) & mask) {
        const Slot &probe = m_slots[slot];
        if (probe.entry == 0)
            return qsizetype(slot);
        if (probe.hash != quint32(h))
            continue;
        const Entry &entry = m_entries[probe.entry - 1];
        const QByteArrayView there = text.sliced(entry.nameBegin, entry.nameEnd - entry.nameBegin);
        if (there.compare(name, Qt::CaseInsensitive) == 0)
            return qsizetype(slot);
    }
}

void AsciiKeys::grow()
{
    // Occupied slots are re-placed by their stored hashes, so no name is read again. Entries do
    // not move, so the indices in the slots stay valid.
    std::vector<Slot> old(qMax<size_t>(64, m_slots.size() * 2));
    old.swap(m_slots);
    const size_t mask = m_slots.size() - 1;
    for (const Slot &moving : old) {
        if (moving.entry == 0)
            continue;
        size_t slot = moving.hash & mask;
        while (m_slots[slot].entry != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = moving;
    }
}

void AsciiKeys::add(QByteArrayView text, qsizetype nameBegin, qsizetype nameEnd,
                    const KeyRange &range)
{
    // Half full at most, so probes stay short.
    if ((m_entries.size() + 1) * 2 > m_slots.size())
        grow();
    const QByteArrayView name = text.sliced(nameBegin, nameEnd - nameBegin);
    const size_t h = hash(name);
    Slot &slot = m_slots[size_t(slotOf(text, name, h))];
    // The name is already there: the earlier line keeps it.
    if (slot.entry != 0)
        return;
    m_entries.push_back({nameBegin, nameEnd, range});
    slot = {quint32(m_entries.size()), quint32(h)};
}

const KeyRange *AsciiKeys::find(QByteArrayView text, QByteArrayView name) const
{
    // An empty table has no mask to probe with.
    if (m_slots.empty())
        return nullptr;
    const Slot &slot = m_slots[size_t(slotOf(text, name, hash(name)))];
    return slot.entry == 0 ? nullptr : &m_entries[slot.entry - 1].range;
}

void KeyIndex::addFolded(const QString &folded, const KeyRange &range)
{
    if (!m_other.contains(folded))
        m_other.insert(folded, range);
}

const KeyRange *KeyIndex::find(QByteArrayView text, QStringView key) const
{
    const KeyRange *found = nullptr;
    const QByteArray latin = key.toLatin1();
    // Characters outside Latin-1 do not survive the round trip, so only a key made entirely of
    // ASCII is looked up in the byte table.
    if (isAscii(latin) && QString::fromLatin1(latin) == key)
        found = m_ascii.find(text, latin);
    // A name with other letters may fold to the same name; the earlier line wins.
    if (!m_other.isEmpty()) {
        const auto it = m_other.constFind(key.toString().toCaseFolded());
        // A name written with the Kelvin sign followed by "elvin" folds to "kelvin", so it can
        // match the ASCII key "Kelvin" too. Then whichever line comes first wins.
        if (it != m_other.cend() && (!found || it->lineBegin < found->lineBegin))
            found = &*it;
    }
    return found;
}

} // namespace folionix::ini
