#include "pack/PackBook.h"
#include "pack/PackCommand.h"
#include "pack/ZipWriter.h"
#include "support/FileSupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>
#include <QTextStream>

using namespace folionix;
using namespace folionix::pack;
using test::readFile;
using test::writeFile;

namespace {

// What an entry of the central directory says, and what its local header agrees with.
struct ZipEntry {
    QString name;
    quint16 madeBy = 0, flags = 0, method = 0, time = 0, date = 0;
    quint32 crc = 0, external = 0;
    quint64 compressed = 0, size = 0, offset = 0;
    QByteArray data; // inflated
    QString problem; // where the archive does not say what it should
    quint32 mode() const { return external >> 16; }
};

// The archive's little-endian numbers; bytes past its end read as 0, so a cut archive fails the
// checks instead of being read beyond its end.
quint64 little(const QByteArray &z, qint64 at, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | (at + i >= 0 && at + i < z.size() ? quint8(z.at(at + i)) : 0);
    return value;
}
quint16 u16(const QByteArray &z, qint64 at)
{
    return quint16(little(z, at, 2));
}
quint32 u32(const QByteArray &z, qint64 at)
{
    return quint32(little(z, at, 4));
}
quint64 u64(const QByteArray &z, qint64 at)
{
    return little(z, at, 8);
}

quint32 adler32(const QByteArray &bytes)
{
    quint32 a = 1, b = 0;
    for (const char c : bytes) {
        a = (a + quint8(c)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// Raw deflate data inflated through qUncompress, which wants the zlib wrapper around it: the
// expected bytes give its checksum, so only data that inflates to exactly them comes back.
QByteArray inflateTo(const QByteArray &raw, const QByteArray &expected)
{
    QByteArray wrapped(4, '\0');
    qToBigEndian(quint32(expected.size()), wrapped.data());
    wrapped += QByteArray("\x78\x01", 2) + raw;
    char check[4];
    qToBigEndian(adler32(expected), check);
    wrapped.append(check, 4);
    return qUncompress(wrapped);
}

// A small reader of our own: the end record (and the ZIP64 one), the central directory, and each
// entry's local header and data, with every field read back as it lies in the file.
QList<ZipEntry> readZip(const QByteArray &z, const QString &source)
{
    QList<ZipEntry> entries;
    const qint64 end = z.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > z.size())
        return entries;
    quint64 count = u16(z, end + 10), start = u32(z, end + 16);
    if (count == 0xFFFF && end >= 20 && u32(z, end - 20) == 0x07064b50) {
        const qint64 end64 = qint64(u64(z, end - 12));
        count = u64(z, end64 + 32);
        start = u64(z, end64 + 48);
    }
    qint64 at = qint64(start);
    for (quint64 i = 0; i < count && at + 46 <= z.size(); ++i) {
        ZipEntry e;
        if (u32(z, at) != 0x02014b50)
            e.problem = QStringLiteral("no central header");
        e.madeBy = u16(z, at + 4);
        e.flags = u16(z, at + 8);
        e.method = u16(z, at + 10);
        e.time = u16(z, at + 12);
        e.date = u16(z, at + 14);
        e.crc = u32(z, at + 16);
        e.compressed = u32(z, at + 20);
        e.size = u32(z, at + 24);
        const int nameSize = u16(z, at + 28), extraSize = u16(z, at + 30);
        e.external = u32(z, at + 38);
        e.offset = u32(z, at + 42);
        const QByteArray name = z.mid(at + 46, nameSize);
        e.name = QString::fromUtf8(name);
        const QByteArray extra = z.mid(at + 46 + nameSize, extraSize);
        if (extraSize >= 4 && u16(extra, 0) == 1) {
            qint64 field = 4;
            for (quint64 *value : {&e.size, &e.compressed, &e.offset}) {
                if (*value == 0xFFFFFFFFu) {
                    *value = u64(extra, field);
                    field += 8;
                }
            }
        }
        at += 46 + nameSize + extraSize + u16(z, at + 32);
        const qint64 local = qint64(e.offset);
        if (u32(z, local) != 0x04034b50 || u16(z, local + 6) != e.flags ||
            u16(z, local + 10) != e.time || u16(z, local + 12) != e.date ||
            u32(z, local + 14) != e.crc || z.mid(local + 30, u16(z, local + 26)) != name)
            e.problem = QStringLiteral("the local header differs from the central one");
        const qint64 data = local + 30 + u16(z, local + 26) + u16(z, local + 28);
        if (!name.endsWith('/')) {
            const QByteArray original = readFile(source + u'/' + e.name.section(u'/', 1));
            e.data =
                e.size == 0 ? QByteArray() : inflateTo(z.mid(data, qint64(e.compressed)), original);
            if (e.data != original || crc32Of(e.data.constData(), e.data.size()) != e.crc)
                e.problem = QStringLiteral("the data is not the file's");
        }
        entries.append(e);
    }
    return entries;
}

// A book's folder as an author may have it after a few saves, on a Mac or Windows or from git.
struct FixtureBook {
    QTemporaryDir dir;
    QString folder, settings;
    explicit FixtureBook(const QByteArray &manuscripts = "Manuscript1=One.pdf\n"
                                                         "Manuscript2=Tales\\Fog Bell.rtf\n"
                                                         "Manuscript3=K\xc3\xa4pt'n.txt\n"
                                                         "Manuscript4=https://example.org/book\n"
                                                         "Manuscript5=One.pdf\n")
    {
        folder = dir.path() + QStringLiteral("/book");
        settings = folder + QStringLiteral("/folionix.INI");
        QDir().mkpath(folder + QStringLiteral("/Tales"));
        write("folionix.INI", "[UserFormSettings]\nFormCaption=Tales: \xc3\x9cn\xc3\xaf"
                              "code/Book?\n" +
                                  manuscripts);
        for (const char *name :
             {"folionix", "folionix.exe", "folionix.html", "FolionixHelp.rtf", "READ ME FIRST.txt",
              "install-menu-entry", "folionix-caption", "folionix.png", "One.pdf",
              "Tales/Fog Bell.rtf", "K\xc3\xa4pt'n.txt", "licences/Qt.txt", "licences/sub/zlib.txt",
              "folionix-1.0-source.zip", "private notes.txt"})
            write(name, QByteArray(name).repeated(50));
    }
    void write(const char *name, const QByteArray &bytes) const
    {
        const QString path = folder + u'/' + QString::fromUtf8(name);
        QDir().mkpath(QFileInfo(path).path());
        QVERIFY2(writeFile(path, bytes), qPrintable(path));
    }
    QString zip() const { return dir.path() + QStringLiteral("/book.zip"); }
    PackResult pack(const PackProgress &progress = {}) const
    {
        return packBook(bookContents(settings, QStringLiteral("folionix")), zip(), progress);
    }
    QStringList files() const
    {
        QStringList all;
        QDirIterator it(dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next().mid(dir.path().size() + 1);
        all.sort();
        return all;
    }
};

int runCommand(const QStringList &arguments, const QString &settings, QString *out, QString *err)
{
    QTextStream outStream(out), errStream(err);
    return packCommand(arguments, settings, QStringLiteral("folionix"), outStream, errStream);
}

} // namespace

// Packing the book for readers: what goes into the zip and how, what stays out, and that a refusal
// leaves nothing behind.
class TestPack : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void entries();
    void sameBookSameBytes();
    void leftOut_data();
    void leftOut();
    void refusals_data();
    void refusals();
    void commandWrites();
    void stoppedLeavesNothing();
    void manyEntries();
    void safeFileNames_data();
    void safeFileNames();
};

// Every entry, in its order, with its mode: the one top folder named after the caption, the
// Linux programs runnable, names in UTF-8 with the flag, one fixed time, no extra fields.
void TestPack::entries()
{
    const FixtureBook book;
    const PackResult result = book.pack();
    QVERIFY2(result.status == PackResult::Status::Written, qPrintable(result.message));
    const QByteArray zip = readFile(book.zip());
    QCOMPARE(quint64(zip.size()), result.zipSize);
    const QList<ZipEntry> entries = readZip(zip, book.folder);

    const QString top = QStringLiteral("Tales_ Ünïcode_Book_/");
    const QList<QPair<QString, quint32>> expected = {
        {QString(), 040755},
        {QStringLiteral("FolionixHelp.rtf"), 0100644},
        {QStringLiteral("Käpt'n.txt"), 0100644},
        {QStringLiteral("One.pdf"), 0100644},
        {QStringLiteral("READ ME FIRST.txt"), 0100644},
        {QStringLiteral("Tales/"), 040755},
        {QStringLiteral("Tales/Fog Bell.rtf"), 0100644},
        {QStringLiteral("folionix"), 0100755},
        {QStringLiteral("folionix-1.0-source.zip"), 0100644},
        {QStringLiteral("folionix-caption"), 0100755},
        {QStringLiteral("folionix.INI"), 0100644},
        {QStringLiteral("folionix.exe"), 0100644},
        {QStringLiteral("folionix.html"), 0100644},
        {QStringLiteral("folionix.png"), 0100644},
        {QStringLiteral("install-menu-entry"), 0100755},
        {QStringLiteral("licences/"), 040755},
        {QStringLiteral("licences/Qt.txt"), 0100644},
        {QStringLiteral("licences/sub/"), 040755},
        {QStringLiteral("licences/sub/zlib.txt"), 0100644},
    };
    QStringList names, expectedNames;
    for (const ZipEntry &e : entries)
        names << e.name;
    for (const auto &entry : expected)
        expectedNames << top + entry.first;
    QCOMPARE(names, expectedNames);
    for (int i = 0; i < entries.size(); ++i) {
        const ZipEntry &e = entries[i];
        QVERIFY2(e.problem.isEmpty(), qPrintable(e.name + QStringLiteral(": ") + e.problem));
        QCOMPARE(e.mode(), expected[i].second);
        QCOMPARE(e.madeBy >> 8, 3); // Unix: unzippers take the mode from it
        QCOMPARE(e.flags, quint16(0x0800));
        QCOMPARE(e.date, quint16(0x0021));
        QCOMPARE(e.time, quint16(0));
        QCOMPARE(e.method, quint16(e.name.endsWith(u'/') ? 0 : 8));
    }
}

// Packed twice, with its files touched in between, the book gives the same bytes.
void TestPack::sameBookSameBytes()
{
    const FixtureBook book;
    QCOMPARE(book.pack().status, PackResult::Status::Written);
    const QByteArray first = readFile(book.zip());
    QFile program(book.folder + QStringLiteral("/folionix"));
    QVERIFY(program.open(QIODevice::ReadWrite));
    QVERIFY(program.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                QFileDevice::FileModificationTime));
    program.close();
    QVERIFY(program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(book.pack().status, PackResult::Status::Written);
    QVERIFY(readFile(book.zip()) == first);
}

void TestPack::leftOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("packed");
    // What a save leaves while it runs or when it is killed.
    QTest::newRow("save lock") << "folionix.INI.lock" << false;
    QTest::newRow("save's temporary") << ".folionix.INI.k3j9x0aa.saving" << false;
    QTest::newRow("page's temporary") << ".folionix.html.k3j9x0aa.saving" << false;
    // What systems and tools put into folders.
    QTest::newRow("Thumbs.db") << "Thumbs.db" << false;
    QTest::newRow("thumbs.db") << "thumbs.db" << false;
    QTest::newRow("desktop.ini") << "desktop.ini" << false;
    QTest::newRow(".DS_Store") << ".DS_Store" << false;
    QTest::newRow(".git folder") << ".git/config" << false;
    QTest::newRow("hidden file") << ".notes" << false;
    // Names close to those, which are a book's own.
    QTest::newRow("lock in the middle") << "lock.txt" << true;
    QTest::newRow("zip in the middle") << "zip.notes.txt" << true;
    QTest::newRow("dot inside") << "a.b" << true;
    QTest::newRow("Thumbs.db.txt") << "Thumbs.db.txt" << true;
    // A zip inside them is content: the packages' source/ holds the program's source as one. At
    // the top, where an earlier pack lies, it stays out.
    QTest::newRow("zip") << "folionix-1.0.zip" << true;
    QTest::newRow("ZIP") << "TALES.ZIP" << true;
}

// In the folders that go whole (licences/, source/) and at the top, where only what the book
// names goes anyway.
void TestPack::leftOut()
{
    QFETCH(QString, name);
    QFETCH(bool, packed);
    const FixtureBook book;
    for (const QString &where : {QStringLiteral("licences/"), QStringLiteral("source/"), QString()})
        book.write((where + name).toUtf8().constData(), "x");
    QCOMPARE(book.pack().status, PackResult::Status::Written);
    QStringList names;
    for (const ZipEntry &e : readZip(readFile(book.zip()), book.folder))
        names << e.name.section(u'/', 1);
    QCOMPARE(names.contains(QStringLiteral("licences/") + name), packed);
    QCOMPARE(names.contains(QStringLiteral("source/") + name), packed);
    QVERIFY(!names.contains(name));
}

void TestPack::refusals_data()
{
    QTest::addColumn<QByteArray>("manuscripts");
    QTest::addColumn<QString>("destination"); // under the temporary folder
    QTest::addColumn<QString>("says");

    QTest::newRow("full path") << QByteArray("Manuscript1=One.pdf\nManuscript2=/home/a/Two.pdf\n")
                               << "out.zip"
                               << "Manuscript 2 is named by a full path, /home/a/Two.pdf";
    QTest::newRow("Windows full path")
        << QByteArray("Manuscript3=C:\\Books\\Two.pdf\n") << "out.zip"
        << "Manuscript 3 is named by a full path";
    QTest::newRow("outside") << QByteArray("Manuscript1=../Two.pdf\n") << "out.zip"
                             << "Manuscript 1, ../Two.pdf, lies outside the book's folder";
    QTest::newRow("outside, through a folder")
        << QByteArray("Manuscript6=Tales\\..\\..\\Two.pdf\n") << "out.zip"
        << "Manuscript 6, Tales\\..\\..\\Two.pdf, lies outside";
    QTest::newRow("missing") << QByteArray("Manuscript1=One.pdf\nManuscript4=Gone.pdf\n")
                             << "out.zip"
                             << "not in the book's folder";
    QTest::newRow("into the book's folder") << QByteArray("Manuscript1=One.pdf\n") << "book/out.zip"
                                            << "it would pack itself";
    QTest::newRow("below the book's folder")
        << QByteArray("Manuscript1=One.pdf\n") << "book/Tales/out.zip"
        << "it would pack itself";
    QTest::newRow("into a folder that is a file")
        << QByteArray("Manuscript1=One.pdf\n") << "a file/out.zip"
        << "could not be written";
    QTest::newRow("into no folder") << QByteArray("Manuscript1=One.pdf\n") << "nowhere/out.zip"
                                    << "could not be written";
    QTest::newRow("over a folder") << QByteArray("Manuscript1=One.pdf\n") << "book/Tales"
                                   << "it would pack itself";
    QTest::newRow("over a folder outside") << QByteArray("Manuscript1=One.pdf\n") << "elsewhere"
                                           << "could not be written";
}

// Each refusal says why and writes nothing: no zip, no temporary, here or beside it.
void TestPack::refusals()
{
    QFETCH(QByteArray, manuscripts);
    QFETCH(QString, destination);
    QFETCH(QString, says);
    const FixtureBook book(manuscripts);
    QDir(book.dir.path()).mkdir(QStringLiteral("elsewhere"));
    QVERIFY(writeFile(book.dir.filePath(QStringLiteral("a file")), "a file"));
    const QStringList before = book.files();
    QString out, err;
    const QString target = book.dir.path() + u'/' + destination;
    QCOMPARE(runCommand({QStringLiteral("folionix"), QLatin1String(PackOption), target},
                        book.settings, &out, &err),
             1);
    QVERIFY2(err.contains(says), qPrintable(err));
    QVERIFY(out.isEmpty());
    QCOMPARE(book.files(), before);
}

// On the command line: the zip's path on standard output, and a wrong command line told.
void TestPack::commandWrites()
{
    const FixtureBook book;
    QString out, err;
    QCOMPARE(runCommand({QStringLiteral("folionix"), QLatin1String(PackOption), book.zip()},
                        book.settings, &out, &err),
             0);
    QCOMPARE(out, QDir::toNativeSeparators(book.zip()) + u'\n');
    QVERIFY(err.isEmpty());
    QCOMPARE(readZip(readFile(book.zip()), book.folder).size(), 19);

    out.clear();
    QCOMPARE(runCommand({QStringLiteral("folionix"), QLatin1String(PackOption)}, book.settings,
                        &out, &err),
             2);
    QVERIFY2(err.startsWith(QStringLiteral("usage: folionix --pack-for-readers FILE.zip")),
             qPrintable(err));
}

// Stopped halfway (Cancel), the pack leaves neither the zip nor its temporary, and an earlier zip
// of that name stays as it was.
void TestPack::stoppedLeavesNothing()
{
    const FixtureBook book;
    book.write("big.pdf", QByteArray(5 << 20, 'b'));
    book.write("folionix.INI", "[UserFormSettings]\nManuscript1=big.pdf\n");
    QVERIFY(writeFile(book.zip(), "an earlier zip"));
    const QStringList before = book.files();
    quint64 seen = 0, total = 0;
    const PackResult result = book.pack([&](quint64 done, quint64 all) {
        seen = done;
        total = all;
        return done < (2 << 20);
    });
    QCOMPARE(result.status, PackResult::Status::Cancelled);
    QVERIFY2(seen >= (2 << 20) && seen < (5 << 20), qPrintable(QString::number(seen)));
    QVERIFY(total > (5 << 20));
    QCOMPARE(book.files(), before);
    QCOMPARE(readFile(book.zip()), QByteArray("an earlier zip"));
}

// Past 65,534 entries the end record cannot count them: the ZIP64 records do, and the count
// still reads back; one entry fewer needs none.
void TestPack::manyEntries()
{
    for (const int count : {65534, 65535}) {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("many.zip")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        ZipWriter zip(&file);
        for (int i = 0; i < count; ++i)
            QVERIFY(zip.addFolder(QString::number(i)));
        QVERIFY(zip.finish());
        file.close();
        const QByteArray bytes = readFile(file.fileName());
        const bool zip64 = bytes.contains(QByteArray("PK\x06\x06", 4));
        QCOMPARE(zip64, count == 65535);
        const QList<ZipEntry> entries = readZip(bytes, dir.path());
        QCOMPARE(entries.size(), count);
        QCOMPARE(entries.last().name, QString::number(count - 1) + u'/');
    }
}

void TestPack::safeFileNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Tales from the Lighthouse"
                           << "Tales from the Lighthouse";
    QTest::newRow("Windows' forbidden") << "a<b>c:d\"e/f\\g|h?i*j"
                                        << "a_b_c_d_e_f_g_h_i_j";
    QTest::newRow("control characters") << "Tales\tof\nthe\x7fsea"
                                        << "Tales of the sea";
    QTest::newRow("trailing dot and space") << "Tales. . "
                                            << "Tales";
    QTest::newRow("leading blanks") << "   Tales"
                                    << "Tales";
    QTest::newRow("letters beyond ASCII") << "Bücher für alle ✓"
                                          << "Bücher für alle ✓";
    QTest::newRow("CON") << "CON"
                         << "CON_";
    QTest::newRow("con.txt") << "con.txt"
                             << "con_.txt";
    QTest::newRow("nul") << "nul"
                         << "nul_";
    QTest::newRow("COM1") << "COM1"
                          << "COM1_";
    QTest::newRow("LPT9") << "LPT9"
                          << "LPT9_";
    QTest::newRow("COM10 is free") << "COM10"
                                   << "COM10";
    QTest::newRow("CONSOLE is free") << "CONSOLE"
                                     << "CONSOLE";
    QTest::newRow("CON with a trailing dot") << "CON."
                                             << "CON_";
    QTest::newRow("empty") << ""
                           << "folionix";
    QTest::newRow("only dots") << "..."
                               << "folionix";
    QTest::newRow("only blanks") << " \t "
                                 << "folionix";
    QTest::newRow("100 letters") << QString(100, u'a') << QString(100, u'a');
    QTest::newRow("101 letters") << QString(101, u'a') << QString(100, u'a');
    QTest::newRow("a pair cut at 100")
        << QString(99, u'a') + QStringLiteral("😀") << QString(99, u'a');
}

void TestPack::safeFileNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QCOMPARE(safeFileName(caption, QStringLiteral("folionix")), name);
}

QTEST_GUILESS_MAIN(TestPack)
#include "tst_pack.moc"
