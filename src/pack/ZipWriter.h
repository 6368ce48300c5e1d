#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class QFileDevice;
class QIODevice;

// A zip archive written so that every unzipper on every system reads it alike and the same
// entries always give the same bytes: names in UTF-8 with the flag that says so, "made by" Unix
// so that the mode in the external attributes counts (the Linux program stays runnable), one
// fixed time and no extra time fields, deflate, and ZIP64 only where a size, an offset or the
// number of entries needs it.
namespace folionix::pack {

class ZipWriter {
public:
    // Writes to out, which must be open for writing, at its start, and seekable: each entry's
    // header gets its checksum and sizes once its data has gone by.
    explicit ZipWriter(QFileDevice *out);

    // A folder entry ("name/"), mode 0755.
    bool addFolder(const QString &name);
    // A file entry whose data comes from in, read to its end in chunks; size is what in is
    // expected to hold (it decides ZIP64 before the data goes). progress is called after each
    // chunk with the bytes read so far and returns false to stop.
    bool addFile(const QString &name, QIODevice *in, quint64 size, bool executable,
                 const std::function<bool(quint64 read)> &progress = {});
    // The central directory and the end records; the archive is whole after this.
    bool finish();

    // Why the last call failed: the empty string when it was stopped by progress.
    const QString &error() const { return m_error; }

    // Every archive starts its entries' times at this one: 1 January 1980, 00:00, the first
    // moment a zip can say.
    static constexpr quint16 FixedDate = (0 << 9) | (1 << 5) | 1;
    static constexpr quint16 FixedTime = 0;

private:
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint64 compressed = 0, size = 0, offset = 0;
        quint32 mode = 0;
        quint16 method = 0;
        bool zip64Local = false;
    };
    bool writeLocalHeader(const Entry &entry);
    bool put(const QByteArray &bytes);
    bool fail(const QString &why);

    QFileDevice *m_out;
    QList<Entry> m_entries;
    QString m_error;
};

// CRC-32 as zip has it (the IEEE polynomial), carried on from crc over bytes.
quint32 crc32Of(const char *bytes, qint64 size, quint32 crc = 0);

} // namespace folionix::pack
