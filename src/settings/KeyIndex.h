#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

namespace folionix::ini {

// Where a key stands in the document's text.
struct KeyRange {
    qsizetype lineBegin;
    qsizetype valueBegin;
    qsizetype valueEnd; // also the end of the line, line break excluded
};

// ASCII key names as they stand in the text, matched without regard to case: an open-addressing
// table of positions, so a section of a million keys costs no allocation per key. Indexing such
// a section took 0.45 s with a QHash of the names and a weak hash, 0.27 s with this table, most
// of it cache misses (bench/apply_bench on a 13 MB file; bench/RESULTS.md, "Large settings
// files").
class AsciiKeys {
public:
    // Adds the name at [nameBegin, nameEnd) of the text unless it is there (the first of a name
    // wins).
    void add(QByteArrayView text, qsizetype nameBegin, qsizetype nameEnd, const KeyRange &range);
    const KeyRange *find(QByteArrayView text, QByteArrayView name) const;

private:
    struct Entry {
        qsizetype nameBegin;
        qsizetype nameEnd;
        KeyRange range;
    };
    static size_t hash(QByteArrayView name);
    qsizetype slotOf(QByteArrayView text, QByteArrayView name, size_t hash) const;
    void grow();

    std::vector<Entry> m_entries;
    struct Slot {
        quint32 entry = 0; // 0 for empty, else an entry's index plus one
        quint32 hash = 0;  // the name's hash, so that most probes compare no bytes
    };
    std::vector<Slot> m_slots;
};

// The keys of one section by name, without regard to case; the first of a name wins.
class KeyIndex {
public:
    // A key named in ASCII, at [nameBegin, nameEnd) of the text.
    void addAscii(QByteArrayView text, qsizetype nameBegin, qsizetype nameEnd,
                  const KeyRange &range)
    {
        m_ascii.add(text, nameBegin, nameEnd, range);
    }
    // A key named with other letters, by its name as read and case-folded.
    void addFolded(const QString &folded, const KeyRange &range);
    // The first key of that name in the text, or null.
    const KeyRange *find(QByteArrayView text, QStringView key) const;

private:
    AsciiKeys m_ascii;
    QHash<QString, KeyRange> m_other; // names with other letters, case-folded
};

} // namespace folionix::ini
