// The INI text layer on any bytes: parsing never fails, writing a value makes it read back
// exactly, a written document parses to itself, reading keeps every byte, writing the value a
// key already reads as changes nothing, and a write changes at most one existing line, adding at
// most the lines it needs. A UTF-16 file is compared in 16-bit units, not bytes, and its odd last
// byte, if any, must stay its last.
#include "FuzzCheck.h"
#include "settings/IniDocument.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <cstdint>
#include <optional>

using folionix::IniDocument;

namespace {

// The lines with their line breaks, in units of one byte or, for UTF-16, of two (an odd last
// byte belongs to no line).
QList<QByteArray> lines(const QByteArray &bytes)
{
    const bool le = bytes.startsWith("\xFF\xFE");
    const bool be = bytes.startsWith("\xFE\xFF");
    const qsizetype width = le || be ? 2 : 1;
    const qsizetype size = bytes.size() - bytes.size() % width;
    auto unitAt = [&](qsizetype i) -> int {
        const auto byteAt = [&](qsizetype at) { return int(uchar(bytes[at])); };
        if (le)
            return byteAt(i) | byteAt(i + 1) << 8;
        if (be)
            return byteAt(i) << 8 | byteAt(i + 1);
        return byteAt(i);
    };
    QList<QByteArray> out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; i += width) {
        const int unit = unitAt(i);
        if (unit == '\n' || unit == '\r') {
            if (unit == '\r' && i + width < size && unitAt(i + width) == '\n')
                i += width;
            out << bytes.mid(start, i + width - start);
            start = i + width;
        }
    }
    if (start < size)
        out << bytes.mid(start, size - start);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static const std::array<const char16_t *, 3> sections = {u"UserFormSettings", u"Sec", u"a b"};
    static const std::array<const char16_t *, 3> keys = {u"FormCaption", u"Key", u"InfoButtonText"};
    const QString section = QString::fromUtf16(sections[data[0] % 3]);
    const QString key = QString::fromUtf16(keys[(data[0] / 3) % 3]);
    // The last bytes (up to 24, counted by the second byte) are the value, the rest the file.
    const size_t valueSize = std::min<size_t>(data[1] % 25, size - 2);
    const QByteArray file(reinterpret_cast<const char *>(data) + 2,
                          qsizetype(size - 2 - valueSize));
    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data) + size - valueSize,
                                            qsizetype(valueSize));

    IniDocument doc = IniDocument::fromBytes(file);
    const std::optional<QString> current = doc.value(section, key);
    const QByteArray unchanged = doc.toBytes();
    FUZZ_CHECK(unchanged == file);
    if (current) {
        IniDocument same = IniDocument::fromBytes(file);
        same.setValue(section, key, *current);
        FUZZ_CHECK(same.toBytes() == file);
    }

    doc.setValue(section, key, value);
    const QByteArray written = doc.toBytes();
    const IniDocument reread = IniDocument::fromBytes(written);
    FUZZ_CHECK(reread.value(section, key) == value);
    FUZZ_CHECK(reread.toBytes() == written);

    if (file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF")) {
        FUZZ_CHECK(written.startsWith(file.first(2)));
        FUZZ_CHECK(written.size() % 2 == file.size() % 2);
        if (file.size() % 2 == 1)
            FUZZ_CHECK(written.back() == file.back());
    }
    const QList<QByteArray> before = lines(file);
    const QList<QByteArray> after = lines(written);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    FUZZ_CHECK(before.size() - prefix - suffix <= 1);
    FUZZ_CHECK(after.size() - prefix - suffix <= 3);
    return 0;
}
