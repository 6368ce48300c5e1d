/*
 * Writes a zip archive in one forward pass over a seekable device. Each addFolder or addFile
 * writes a local header at the current position and records an Entry; addFile then streams raw
 * deflate data, seeks back to rewrite its header with the final checksum and sizes, and returns to
 * the end. finish writes the central directory from the recorded entries, ZIP64 end records when
 * counts, sizes or offsets need them, and the classic end record, so entries must all be added
 * before the one call to finish. Every failure stores its reason in m_error and returns false.
 */
#include "pack/ZipWriter.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QtEndian>

#include <zlib.h>

#include <limits>

namespace folionix::pack {

namespace {

constexpr quint32 LocalSignature = 0x04034b50;
constexpr quint32 CentralSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 End64Signature = 0x06064b50;
constexpr quint32 Locator64Signature = 0x07064b50;
constexpr quint16 Zip64Tag = 0x0001;
constexpr quint16 Utf8Flag = 1 << 11;
constexpr quint16 Deflated = 8;
constexpr quint16 MadeByUnix = 3 << 8;
constexpr quint16 Version20 = 20, Version45 = 45;
// All-ones in a 32-bit or 16-bit field means the real value lives in a ZIP64 field, so a real
// value this large must go there as well.
constexpr quint32 Max32 = 0xFFFFFFFFu;
constexpr quint16 Max16 = 0xFFFF;
// Unix file-type bits in octal, combined with permission bits and later shifted into the high half
// of the external attributes.
constexpr quint32 RegularFile = 0100000, Folder = 0040000;
constexpr quint32 MsDosFolder = 0x10;
constexpr qint64 Chunk = 1 << 20;
// Deflate may grow data that does not compress by a few bytes in 16 KiB; a file this close to
// 4 GiB gets ZIP64 fields from the start.
constexpr quint64 Zip64Margin = quint64(1) << 24;

// Appends numbers little-endian, as zip stores them; each method returns the builder so a record's
// fields chain in their order.
struct Bytes {
    QByteArray data;
    Bytes &u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
        return *this;
    }
    Bytes &u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
        return *this;
    }
    Bytes &u64(quint64 v)
    {
        char b[8];
        qToLittleEndian(v, b);
        data.append(b, 8);
        return *this;
    }
};

} // namespace

// zlib's crc32 takes its length as uInt, so longer runs go in pieces, each carrying the crc on; a
// size of 0 returns crc unchanged.
quint32 crc32Of(const char *bytes, qint64 size, quint32 crc)
{
    while (size > 0) {
        const uInt part = uInt(qMin<qint64>(size, std::numeric_limits<uInt>::max()));
        crc = quint32(::crc32(uLong(crc), reinterpret_cast<const Bytef *>(bytes), part));
        bytes += part;
        size -= part;
    }
    return crc;
}

ZipWriter::ZipWriter(QFileDevice *out) : m_out(out) {}

bool ZipWriter::fail(const QString &why)
{
    m_error = why;
    return false;
}

bool ZipWriter::put(const QByteArray &bytes)
{
    // A short write counts as a failure, with the device's reason.
    if (m_out->write(bytes) == bytes.size())
        return true;
    return fail(m_out->errorString());
}

bool ZipWriter::writeLocalHeader(const Entry &entry)
{
    Bytes extra;
    // Tag, 16 data bytes, then size and compressed size; the extra field's length is fixed by
    // zip64Local, so the rewritten header covers exactly the bytes of the first one.
    if (entry.zip64Local)
        extra.u16(Zip64Tag).u16(16).u64(entry.size).u64(entry.compressed);
    Bytes h;
    // Only the UTF-8 flag is set: no data descriptor follows the data, since the header itself is
    // rewritten with the final values.
    h.u32(LocalSignature).u16(entry.zip64Local ? Version45 : Version20).u16(Utf8Flag);
    h.u16(entry.method).u16(FixedTime).u16(FixedDate).u32(entry.crc);
    h.u32(entry.zip64Local ? Max32 : quint32(entry.compressed));
    h.u32(entry.zip64Local ? Max32 : quint32(entry.size));
    h.u16(quint16(entry.name.size())).u16(quint16(extra.data.size()));
    return put(h.data + entry.name + extra.data);
}

bool ZipWriter::addFolder(const QString &name)
{
    Entry entry;
    // A trailing '/' is how finish later tells folders apart; method, checksum and sizes stay 0.
    entry.name = (name.endsWith(u'/') ? name : name + u'/').toUtf8();
    entry.offset = quint64(m_out->pos());
    entry.mode = Folder | 0755;
    if (!writeLocalHeader(entry))
        return false;
    m_entries.append(entry);
    return true;
}

bool ZipWriter::addFile(const QString &name, QIODevice *in, quint64 size, bool executable,
                        const std::function<bool(quint64)> &progress)
{
    Entry entry;
    entry.name = name.toUtf8();
    // The header stores the name's length in 16 bits.
    if (entry.name.size() > Max16)
        return fail(
            QCoreApplication::translate("Pack", "The name is too long for a zip: %1").arg(name));
    entry.offset = quint64(m_out->pos());
    entry.mode = RegularFile | (executable ? 0755 : 0644);
    entry.method = Deflated;
    // Decided from the expected size before any data goes: 4 GiB less 10 MiB is within the 16 MiB
    // margin and gets ZIP64 fields, 1 GiB does not.
    entry.zip64Local = size >= Max32 - Zip64Margin;
    if (!writeLocalHeader(entry))
        return false;

    z_stream z{};
    // Negative window bits give raw deflate with no zlib header or trailer, the form zip entries
    // hold.
    if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return fail(QCoreApplication::translate("Pack", "The compressor could not start."));
    // Frees the compressor on every return path, including failures inside the loop.
    struct End {
        z_stream *z;
        ~End() { deflateEnd(z); }
    } end{&z};
    QByteArray input(Chunk, Qt::Uninitialized), output(Chunk, Qt::Uninitialized);
    quint32 crc = 0;
    quint64 read = 0, written = 0;
    for (bool last = false; !last;) {
        const qint64 got = in->read(input.data(), Chunk);
        if (got < 0)
            return fail(in->errorString());
        // A read of 0 bytes ends the input; that pass feeds nothing and asks Z_FINISH to flush
        // what deflate still holds.
        last = got == 0;
        crc = crc32Of(input.constData(), got, crc);
        read += quint64(got);
        z.next_in = reinterpret_cast<Bytef *>(input.data());
        z.avail_in = uInt(got);
        int result = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef *>(output.data());
            z.avail_out = uInt(Chunk);
            result = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            const qint64 produced = Chunk - qint64(z.avail_out);
            if (!put(QByteArray::fromRawData(output.constData(), produced)))
                return false;
            written += quint64(produced);
        } while (z.avail_out == 0 || (last && result != Z_STREAM_END));
        // Stopping fails with an empty reason, which callers read as a stop rather than an error.
        if (progress && !progress(read))
            return fail(QString());
    }
    // A file that changed size since it was measured would need other header fields.
    if (!entry.zip64Local && (read >= Max32 || written >= Max32))
        return fail(
            QCoreApplication::translate("Pack", "%1 grew while it was being packed.").arg(name));
    entry.crc = crc;
    entry.size = read;
    entry.compressed = written;
    const qint64 after = m_out->pos();
    // The header is rewritten in place and the position restored, so the next entry follows this
    // one's data.
    if (!m_out->seek(qint64(entry.offset)) || !writeLocalHeader(entry) || !m_out->seek(after))
        return fail(m_out->errorString());
    m_entries.append(entry);
    return true;
}

bool ZipWriter::finish()
{
    const quint64 directoryStart = quint64(m_out->pos());
    Bytes directory;
    for (const Entry &entry : m_entries) {
        Bytes extra;
        // zip64Local is included so the central entry carries ZIP64 sizes whenever the local
        // header does.
        const bool bigSize = entry.size >= Max32 || entry.compressed >= Max32 || entry.zip64Local;
        const bool bigOffset = entry.offset >= Max32;
        if (bigSize)
            extra.u64(entry.size).u64(entry.compressed);
        if (bigOffset)
            extra.u64(entry.offset);
        if (!extra.data.isEmpty())
            extra.data.prepend(Bytes().u16(Zip64Tag).u16(quint16(extra.data.size())).data);
        const quint16 version = extra.data.isEmpty() ? Version20 : Version45;
        const bool folder = entry.name.endsWith('/');
        directory.u32(CentralSignature).u16(MadeByUnix | version).u16(version).u16(Utf8Flag);
        directory.u16(entry.method).u16(FixedTime).u16(FixedDate).u32(entry.crc);
        directory.u32(bigSize ? Max32 : quint32(entry.compressed));
        directory.u32(bigSize ? Max32 : quint32(entry.size));
        directory.u16(quint16(entry.name.size())).u16(quint16(extra.data.size())).u16(0);
        // Disk number and internal attributes are 0; the mode goes in the high 16 bits and folders
        // also carry the MS-DOS folder bit in the low byte.
        directory.u16(0).u16(0).u32((entry.mode << 16) | (folder ? MsDosFolder : 0));
        directory.u32(bigOffset ? Max32 : quint32(entry.offset));
        directory.data += entry.name + extra.data;
    }
    if (!put(directory.data))
        return false;
    const quint64 count = quint64(m_entries.size());
    const quint64 directorySize = quint64(directory.data.size());
    // 0xFFFF in the count field is itself the marker, so 65535 entries already need ZIP64.
    const bool zip64 = count >= Max16 || directoryStart >= Max32 || directorySize >= Max32;
    Bytes end;
    if (zip64) {
        const quint64 end64Start = quint64(m_out->pos());
        // 44 is the ZIP64 end record's length after its first 12 bytes; disk numbers are 0, and
        // the locator that follows points to this record and gives one disk in all.
        end.u32(End64Signature).u64(44).u16(MadeByUnix | Version45).u16(Version45).u32(0).u32(0);
        end.u64(count).u64(count).u64(directorySize).u64(directoryStart);
        end.u32(Locator64Signature).u32(0).u64(end64Start).u32(1);
    }
    // The classic end record is always written last; with ZIP64 its counts, size and offset hold
    // the all-ones markers.
    end.u32(EndSignature).u16(0).u16(0);
    end.u16(zip64 ? Max16 : quint16(count)).u16(zip64 ? Max16 : quint16(count));
    end.u32(zip64 ? Max32 : quint32(directorySize)).u32(zip64 ? Max32 : quint32(directoryStart));
    end.u16(0);
    return put(end.data);
}

} // namespace folionix::pack
