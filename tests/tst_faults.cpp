/*
 * Checks, through real helper processes, that settings saves survive being killed, racing each
 * other, and finding locks or temporary files left behind. Each test starts the writer helper from
 * `writerProgram()` with a command ("loop", "keys" or "hold") and a target path. It then inspects
 * the resulting file with `IniDocument` or `TSettingsFile`. `strays` confirms that no lock or
 * temporary file is left beside the file once a later save has run.
 */
#include "settings/IniDocument.h"
#include "settings/SettingsFile.h"
#include "support/FaultSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace folionix;
using namespace folionix::test;

// Faults through real processes, on every system: kills, races, left locks and temporaries.
class TestFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killDuringSavesLeavesWholeFile();
    void concurrentSaversLoseNothing_data();
    void concurrentSaversLoseNothing();
    void leftLocksDoNotBlock_data();
    void leftLocksDoNotBlock();
    void liveLockMakesSaveWait();
};

void TestFaults::killDuringSavesLeavesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const int size = 400000;
    QRandomGenerator random(1211);
    for (int round = 0; round < 25; ++round) {
        QProcess writer;
        const QStringList args{QStringLiteral("loop"), path, QString::number(size)};
        writer.start(writerProgram(), args);
        // After one failed start the helper gets a single retry; the check below then fails the
        // round if that retry also fails.
        if (!writer.waitForStarted()) {
            // Seen once under Wine, right after a kill: the helper is started a second time.
            qWarning("round %d: the writer did not start (%s); starting it again", round,
                     qPrintable(writer.errorString()));
            writer.start(writerProgram(), args);
        }
        QVERIFY2(writer.waitForStarted(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(writer.errorString())));
        // Let a random number of saves complete, then kill in the middle of the next one.
        const int saves = 1 + random.bounded(4);
        // Each newline the helper prints marks one finished save. One read may carry several
        // lines, so `done` can pass `saves`.
        int done = 0;
        while (done < saves && writer.waitForReadyRead(10000))
            done += writer.readAll().count('\n');
        // The writer must still be running, so the kill lands inside a save rather than after the
        // helper has exited.
        QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
        writer.kill();
        QVERIFY(writer.waitForFinished());

        // The file must always hold one complete save. The payload has three ':'-separated parts
        // whose outer two match and whose middle is exactly `size` characters long, so a torn or
        // mixed write fails these checks.
        const IniDocument doc = IniDocument::fromBytes(readFile(path));
        const auto payload = doc.value(Section, u"Payload");
        QVERIFY2(payload.has_value(), "the settings file lost its value");
        const QStringList parts = payload->split(u':');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0], parts[2]);
        QCOMPARE(parts[1].size(), size);
        QVERIFY(readFile(path).startsWith("[UserFormSettings]\nPayload="));
    }
    // What the kills left (a lock, a temporary) goes with the next save.
    TSettingsFile(path).WriteText(Section, QStringLiteral("After"), QStringLiteral("1"));
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaults::concurrentSaversLoseNothing_data()
{
    // Each saver writes its own keys <letter>1 .. <letter><count>, one save per key.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("count");
    // Every saver in a row targets the same file, so their saves race on one lock.
    QTest::newRow("two savers") << QStringList{"Reader.INI", "Reader.INI"} << 200;
    QTest::newRow("three savers, 300 saves each") << QStringList{"Reader.INI", "Reader.INI", "Reader.INI"} << 300;
}

void TestFaults::concurrentSaversLoseNothing()
{
    QFETCH(QStringList, paths);
    QFETCH(int, count);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Reader.INI"));

    std::vector<std::unique_ptr<QProcess>> savers;
    QElapsedTimer clock;
    clock.start();
    // Saver i writes keys under the letter 'A' + i, so saver 0 writes A1..A<count> and saver 1
    // writes B1..B<count>.
    for (int i = 0; i < paths.size(); ++i) {
        savers.push_back(std::make_unique<QProcess>());
        savers.back()->start(writerProgram(), {QStringLiteral("keys"), dir.filePath(paths[i]),
                                               QString(QChar(u'A' + i)), QString::number(count)});
    }
    for (auto &saver : savers) {
        QVERIFY2(saver->waitForFinished(120000), "a saver did not finish");
        QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
    }
    qInfo("%lld saves by %lld processes took %lld ms", qint64(count * paths.size()),
          qint64(paths.size()), clock.elapsed());

    const QByteArray bytes = readFile(file);
    // One section header line plus one line per key. For two savers of 200 keys each that is 2 *
    // 200 + 1 = 401 newlines, so any lost or duplicated save changes the count.
    QCOMPARE(bytes.count('\n'), qsizetype(count * paths.size() + 1));
    const IniDocument doc = IniDocument::fromBytes(bytes);
    for (int i = 0; i < paths.size(); ++i) {
        for (int n = 1; n <= count; ++n) {
            const QString key = QString(QChar(u'A' + i)) + QString::number(n);
            QCOMPARE(doc.value(Section, key), QString::number(n));
        }
    }
    QCOMPARE(strays(QFileInfo(file).absolutePath(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaults::leftLocksDoNotBlock_data()
{
    QTest::addColumn<QString>("situation");
    // "killed" leaves a lock from a real holder process, "empty" creates a zero-byte lock file,
    // and "temporary" leaves a half-written save file that the next save must clear.
    QTest::newRow("lock of a killed saver") << "killed";
    QTest::newRow("empty lock file") << "empty";
    QTest::newRow("temporary of a killed saver") << "temporary";
}

// A save never waits on a lock whose holder is gone, whoever it was.
void TestFaults::leftLocksDoNotBlock()
{
    QFETCH(QString, situation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString lockPath = path + QStringLiteral(".lock");
    if (situation == "killed") {
        QProcess holder;
        holder.start(writerProgram(), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForReadyRead(10000));
        // The helper prints "locked" once it holds the lock. The kill therefore lands while the
        // lock is held.
        QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        // POSIX leaves the lock file behind; Windows deletes it as the holder ends.
    } else if (situation == "empty") {
        QVERIFY(writeFile(lockPath, QByteArray()));
    } else if (situation == "temporary") {
        QVERIFY(writeFile(dir.filePath(QStringLiteral(".Reader.INI.k1ll3d00.saving")), "half a save"));
    }

    QElapsedTimer clock;
    clock.start();
    const Run run = runWriter({QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("3")});
    const qint64 ms = clock.elapsed();
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    // Saves wait up to ten seconds for a live holder; a gone one must not cost that.
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("three saves past a left lock took %1 ms").arg(ms)));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K3"), QString()), QStringLiteral("3"));
    // This also shows that the planted temporary file from the "temporary" row was removed by the
    // save.
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaults::liveLockMakesSaveWait()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QProcess holder, saver;
    holder.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY(holder.waitForReadyRead(10000));
    // The holder keeps the lock until it reads a newline on its input, which is sent below.
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
    saver.start(writerProgram(), {QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("1")});
    // The saver must still be running after 500 ms, and no file may exist yet, because its save is
    // blocked by the live holder.
    QVERIFY2(!saver.waitForFinished(500), "the save did not wait for the lock's holder");
    QVERIFY(!QFile::exists(path));
    holder.write("\n");
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY2(saver.waitForFinished(10000), "the save did not go on after the holder let go");
    QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K1"), QString()), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
