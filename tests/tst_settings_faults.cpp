#include "settings/IniDocument.h"
#include "settings/SettingsFile.h"
#include "support/FileSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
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
    void lockHoldsAfterTheFileWasReplaced();
    void anotherCopySavingIsNamed();
    void fileWrittenMeanwhileIsNotOverwritten();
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
        if (!writer.waitForStarted()) {
            // Seen once under Wine, right after a kill: the helper is started a second time.
            qWarning("round %d: the writer did not start (%s); starting it again", round,
                     qPrintable(writer.errorString()));
            writer.start(writerProgram(), args);
        }
        QVERIFY2(writer.waitForStarted(),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(writer.errorString())));
        // Let a random number of saves complete, then kill in the middle of the next one.
        const int saves = 1 + random.bounded(4);
        int done = 0;
        while (done < saves && writer.waitForReadyRead(10000))
            done += writer.readAll().count('\n');
        QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
        writer.kill();
        QVERIFY(writer.waitForFinished());

        const IniDocument doc = IniDocument::fromBytes(readFile(path));
        const auto payload = doc.value(Section, u"Payload");
        QVERIFY2(payload.has_value(), "the settings file lost its value");
        const QStringList parts = payload->split(u':');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0], parts[2]);
        QCOMPARE(parts[1].size(), size);
        QVERIFY(readFile(path).startsWith(asNewFile("[UserFormSettings]\nPayload=")));
    }
    // What the kills left goes with the next save: a lock at once, a temporary once it has been
    // untouched long enough to be no save's in progress (here: made so).
    const QStringList left = strays(dir.path(), {QStringLiteral("Reader.INI")});
    for (const QString &name : left) {
        if (name.endsWith(QLatin1String(".saving")))
            QVERIFY(ageFile(dir.filePath(name)));
    }
    TSettingsFile(path).WriteText(Section, QStringLiteral("After"), QStringLiteral("1"));
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaults::concurrentSaversLoseNothing_data()
{
    // Each saver writes its own keys <letter>1 .. <letter><count>, one save per key.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("count");
    QTest::newRow("two savers") << QStringList{"Reader.INI", "Reader.INI"} << 200;
    QTest::newRow("three savers, 300 saves each")
        << QStringList{"Reader.INI", "Reader.INI", "Reader.INI"} << 300;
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
    QTest::addColumn<QStringList>("kept"); // besides the settings file and a Windows lock file
    QTest::newRow("lock of a killed saver") << "killed" << QStringList();
    QTest::newRow("empty lock file") << "empty" << QStringList();
    QTest::newRow("temporary of a killed saver") << "old temporary" << QStringList();
    // Where some program's lock failed, another save may be writing it this very moment.
    QTest::newRow("temporary just written")
        << "new temporary" << QStringList{QStringLiteral(".Reader.INI.k1ll3d00.saving")};
}

// A save never waits on a lock whose holder is gone, whoever it was, and clears a temporary a
// killed save left, but never one that may still be written.
void TestFaults::leftLocksDoNotBlock()
{
    QFETCH(QString, situation);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString lockPath = path + QStringLiteral(".lock");
    if (situation == "killed") {
        QProcess holder;
        holder.start(writerProgram(), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        // POSIX leaves the lock file behind; Windows deletes it as the holder ends.
    } else if (situation == "empty") {
        QVERIFY(writeFile(lockPath, QByteArray()));
    } else if (situation.endsWith(QLatin1String("temporary"))) {
        const QString temporary = dir.filePath(QStringLiteral(".Reader.INI.k1ll3d00.saving"));
        QVERIFY(writeFile(temporary, "half a save"));
        if (situation == "old temporary")
            QVERIFY(ageFile(temporary));
    }

    QElapsedTimer clock;
    clock.start();
    const Run run =
        runWriter({QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("3")});
    const qint64 ms = clock.elapsed();
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    // Saves wait up to ten seconds for a live holder; a gone one must not cost that.
    QVERIFY2(ms < 3000,
             qPrintable(QStringLiteral("three saves past a left lock took %1 ms").arg(ms)));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K3"), QString()),
             QStringLiteral("3"));
    // A lock file another program left is its own: Windows takes it as the lock and deletes it,
    // POSIX systems lock the settings file itself and leave it be.
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI"), QStringLiteral("Reader.INI.lock")}),
             kept);
    for (const QString &name : kept)
        QCOMPARE(readFile(dir.filePath(name)), QByteArray("half a save"));
}

void TestFaults::liveLockMakesSaveWait()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QProcess holder, saver;
    holder.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
    saver.start(writerProgram(),
                {QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("1")});
    QVERIFY2(!saver.waitForFinished(500), "the save did not wait for the lock's holder");
    QVERIFY(!QFile::exists(path));
    holder.write("\n");
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY2(saver.waitForFinished(10000), "the save did not go on after the holder let go");
    QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K1"), QString()),
             QStringLiteral("1"));
}

// A saver that waited while the file was replaced (another program saved it in its own way)
// holds the lock once it has it: a third saver still waits for it.
void TestFaults::lockHoldsAfterTheFileWasReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, "[UserFormSettings]\nFormCaption=old\n"));
    QProcess first, second;
    auto release = qScopeGuard([&] {
        for (QProcess *holder : {&first, &second}) {
            holder->write("\n");
            holder->waitForFinished(10000);
        }
    });
    first.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY(first.waitForReadyRead(10000));
    QCOMPARE(first.readAll().trimmed(), QByteArray("locked"));
    second.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY2(!second.waitForReadyRead(500), "a second holder got the lock while the first held it");
    const QString replacement = dir.filePath(QStringLiteral("Reader.new"));
    QVERIFY(writeFile(replacement, "[UserFormSettings]\nFormCaption=replaced\n"));
    QFile::remove(path);
    QVERIFY(QFile::rename(replacement, path));
    first.write("\n");
    QVERIFY(first.waitForFinished(10000));
    QVERIFY2(second.waitForReadyRead(10000), second.readAllStandardError().constData());
    QCOMPARE(second.readAll().trimmed(), QByteArray("locked"));
    const Run third = runWriter({QStringLiteral("keys"), path, QStringLiteral("K"),
                                 QStringLiteral("1"), QStringLiteral("800")});
    QCOMPARE(third.exitCode, 1);
    // Windows' console ends the lines it passes on with CRLF.
    QCOMPARE(
        QString(third.err).remove(u'\r').trimmed(),
        refusal(path, QStringLiteral(
                          "Another copy of the program is saving it; try again in a moment.")));
    QCOMPARE(readFile(path), QByteArray("[UserFormSettings]\nFormCaption=replaced\n"));
}

// A save that cannot get its turn says that another copy is saving, and writes nothing.
void TestFaults::anotherCopySavingIsNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    QProcess holder;
    holder.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY2(holder.waitForReadyRead(10000), holder.readAllStandardError().constData());
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
    TSettingsFile ini(path);
    ini.setLockTimeout(std::chrono::milliseconds(300));
    int waits = 0;
    ini.setWhileWaiting([&waits] { ++waits; });
    try {
        ini.WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
        QFAIL("a save while another copy held the lock reported success");
    } catch (const EIniFileException &error) {
        QCOMPARE(
            QString::fromUtf8(error.what()),
            refusal(path, QStringLiteral(
                              "Another copy of the program is saving it; try again in a moment.")));
    }
    QVERIFY2(waits > 0, "the waiting was never signalled");
    QCOMPARE(readFile(path), oldSettings());
    holder.write("\n");
    QVERIFY(holder.waitForFinished(10000));
}

// A program that is not ours (a text editor) may write the file in place while a save is
// under way; the save is then made again on what it wrote, not over it.
void TestFaults::fileWrittenMeanwhileIsNotOverwritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, "[UserFormSettings]\nFormCaption=old\n"));
    int calls = 0;
    TSettingsFile(path).Update(Section, [&](const IniDocument &now) {
        if (++calls == 1) {
            QFile editor(path);
            if (!editor.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                editor.write("[UserFormSettings]\nFormCaption=old\nTyped=by hand\n") < 0)
                qFatal("could not write the file as an editor would");
        }
        return TSettingsFile::KeyValues{
            {QStringLiteral("Saved"), now.value(Section, u"Typed").value_or(QStringLiteral("-"))}};
    });
    QCOMPARE(calls, 2);
    QCOMPARE(readFile(path),
             QByteArray("[UserFormSettings]\nFormCaption=old\nTyped=by hand\nSaved=by hand\n"));
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_settings_faults.moc"
