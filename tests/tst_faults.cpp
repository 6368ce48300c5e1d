#include "settings/IniDocument.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace folionix;

namespace {

const QString Section = QStringLiteral("UserFormSettings");
constexpr int WaitMs = 120000;

QString writerProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settings_writer");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), qPrintable(path));
}

// Files in the folder other than the settings file and links: leftover temporaries or locks.
QStringList strays(const QString &folder, const QStringList &expected)
{
    QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : expected)
        files.removeAll(name);
    return files;
}

// "the old file": a settings file of 8,035 bytes, as in the report of the lost save.
QByteArray oldSettings()
{
    const QByteArray head = "[UserFormSettings]\nFormCaption=Tales\nInfoButtonText=";
    return head + QByteArray(8035 - head.size() - 1, 'i') + '\n';
}

QString refusal(const QString &path)
{
    return QStringLiteral("Unable to write to %1").arg(path);
}

// Runs the second program to its end and describes how it ended, for failure messages.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    bool finished = false;
    QString describe() const
    {
        return QStringLiteral("finished %1, exit code %2, stdout '%3', stderr '%4'")
            .arg(finished)
            .arg(exitCode)
            .arg(out.trimmed(), err.trimmed());
    }
};

Run runWriter(const QStringList &args, std::function<void()> inChild = {}, int timeoutMs = 10000)
{
    QProcess writer;
#ifdef Q_OS_UNIX
    if (inChild)
        writer.setChildProcessModifier(inChild);
#endif
    writer.start(writerProgram(), args);
    Run run;
    run.finished = writer.waitForFinished(timeoutMs);
    if (!run.finished) {
        writer.kill();
        writer.waitForFinished();
    }
    run.exitCode = writer.exitStatus() == QProcess::NormalExit ? writer.exitCode() : -1;
    run.out = QString::fromUtf8(writer.readAllStandardOutput());
    run.err = QString::fromUtf8(writer.readAllStandardError());
    return run;
}

#ifdef Q_OS_UNIX
bool isRoot()
{
    return ::geteuid() == 0;
}

// In the child: become another account (its group first, while still allowed to change it).
std::function<void()> asAccount(uid_t uid, gid_t gid, std::vector<gid_t> groups = {})
{
    return [=] {
        if (groups.empty() ? ::setgroups(0, nullptr) != 0
                           : ::setgroups(groups.size(), groups.data()) != 0)
            ::_exit(90);
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(91);
    };
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

void chownPath(const QString &path, uid_t uid, gid_t gid)
{
    QVERIFY2(::chown(QFile::encodeName(path).constData(), uid, gid) == 0, qPrintable(path));
}

void chmodPath(const QString &path, mode_t mode)
{
    QVERIFY2(::chmod(QFile::encodeName(path).constData(), mode) == 0, qPrintable(path));
}
#endif

} // namespace

// Faults through real processes and real files: kills, races, full disks, size limits, links,
// owners, other accounts' locks and files that never end.
class TestFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killDuringSavesLeavesWholeFile();
    void concurrentSaversLoseNothing_data();
    void concurrentSaversLoseNothing();
    void leftLocksDoNotBlock_data();
    void leftLocksDoNotBlock();
    void liveLockMakesSaveWait();
    void nearlyFullDisk_data();
    void nearlyFullDisk();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void linksAndPermissions_data();
    void linksAndPermissions();
    void ownerGroupAndModeKept_data();
    void ownerGroupAndModeKept();
    void filesThatNeverEnd_data();
    void filesThatNeverEnd();
};

void TestFaults::killDuringSavesLeavesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const int size = 400000;
    QRandomGenerator random(1211);
    for (int round = 0; round < 25; ++round) {
        QProcess writer;
        writer.start(writerProgram(), {QStringLiteral("loop"), path, QString::number(size)});
        QVERIFY(writer.waitForStarted());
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
        QVERIFY(readFile(path).startsWith("[UserFormSettings]\nPayload="));
    }
    // What the kills left (a lock, a temporary) goes with the next save.
    TSettingsFile(path).WriteText(Section, QStringLiteral("After"), QStringLiteral("1"));
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaults::concurrentSaversLoseNothing_data()
{
    // Each saver writes its own keys <letter>1 .. <letter><count>, one save per key, through
    // the path named; all of them lead to one file.
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("count");
    QTest::newRow("two savers") << QStringList{"Reader.INI", "Reader.INI"} << 200;
    QTest::newRow("three savers, 300 saves each") << QStringList{"Reader.INI", "Reader.INI", "Reader.INI"} << 300;
    QTest::newRow("through B -> A -> real and through A") << QStringList{"B.INI", "A.INI"} << 200;
}

void TestFaults::concurrentSaversLoseNothing()
{
    QFETCH(QStringList, paths);
    QFETCH(int, count);
    QTemporaryDir dir, real;
    const QString target = real.filePath(QStringLiteral("Reader.INI"));
    if (paths.first() != QLatin1String("Reader.INI")) {
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("A.INI"))));
        QVERIFY(QFile::link(QStringLiteral("A.INI"), dir.filePath(QStringLiteral("B.INI"))));
    }
    const QString file = paths.first() == QLatin1String("Reader.INI") ? dir.filePath(QStringLiteral("Reader.INI")) : target;

    std::vector<std::unique_ptr<QProcess>> savers;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < paths.size(); ++i) {
        savers.push_back(std::make_unique<QProcess>());
        savers.back()->start(writerProgram(), {QStringLiteral("keys"), dir.filePath(paths[i]),
                                               QString(QChar(u'A' + i)), QString::number(count)});
    }
    for (auto &saver : savers) {
        QVERIFY2(saver->waitForFinished(WaitMs), "a saver did not finish");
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
    QTest::newRow("lock of a killed saver") << "killed";
    QTest::newRow("empty lock file") << "empty";
    QTest::newRow("temporary of a killed saver") << "temporary";
    QTest::newRow("another account's lock, readable, sticky folder") << "foreign 0644";
    QTest::newRow("another account's lock, unreadable, sticky folder") << "foreign 0600";
}

// A save never waits on a lock whose holder is gone, whoever it was.
void TestFaults::leftLocksDoNotBlock()
{
    QFETCH(QString, situation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString lockPath = path + QStringLiteral(".lock");
    std::function<void()> saverAccount;
    if (situation == "killed") {
        QProcess holder;
        holder.start(writerProgram(), {QStringLiteral("hold"), path});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAll(), QByteArray("locked\n"));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(lockPath));
    } else if (situation == "empty") {
        writeFile(lockPath, QByteArray());
    } else if (situation == "temporary") {
        writeFile(dir.filePath(QStringLiteral(".Reader.INI.k1ll3d00.saving")), "half a save");
    } else {
#ifdef Q_OS_UNIX
        if (!isRoot())
            QSKIP("another account's lock needs root to set up");
        // A folder shared by accounts, as /tmp is: anyone may create, only owners may remove.
        chmodPath(dir.path(), 01777);
        writeFile(path, "[UserFormSettings]\nFormCaption=old\n");
        chownPath(path, 1, 1);
        writeFile(lockPath, QByteArray());
        chownPath(lockPath, 65534, 65534);
        chmodPath(lockPath, situation.endsWith("0600") ? 0600 : 0644);
        saverAccount = asAccount(1, 1);
#else
        QSKIP("accounts and sticky folders are POSIX");
#endif
    }

    QElapsedTimer clock;
    clock.start();
    const Run run = runWriter({QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("3")}, saverAccount);
    const qint64 ms = clock.elapsed();
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    // Saves wait up to ten seconds for a live holder; a gone one must not cost that.
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("three saves past a left lock took %1 ms").arg(ms)));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K3"), QString()), QStringLiteral("3"));
    if (!situation.startsWith("foreign")) // a sticky folder keeps another account's file
        QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaults::liveLockMakesSaveWait()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QProcess holder, saver;
    holder.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll(), QByteArray("locked\n"));
    saver.start(writerProgram(), {QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("1")});
    QVERIFY2(!saver.waitForFinished(500), "the save did not wait for the lock's holder");
    QVERIFY(!QFile::exists(path));
    holder.write("\n");
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY2(saver.waitForFinished(10000), "the save did not go on after the holder let go");
    QVERIFY2(saver.exitCode() == 0, saver.readAllStandardError().constData());
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K1"), QString()), QStringLiteral("1"));
}

void TestFaults::nearlyFullDisk_data()
{
    QTest::addColumn<int>("freePages");
    QTest::addColumn<bool>("saved");
    // The new file needs three pages of 4 KiB; an empty lock file needs none.
    QTest::newRow("no page free") << 0 << false;
    QTest::newRow("one page free") << 1 << false;
    QTest::newRow("two pages free") << 2 << false;
    QTest::newRow("room enough") << 6 << true;
}

void TestFaults::nearlyFullDisk()
{
    QFETCH(int, freePages);
    QFETCH(bool, saved);
#ifdef Q_OS_LINUX
    if (!isRoot())
        QSKIP("a nearly full disk needs a small tmpfs, which only root can mount here");
    QTemporaryDir dir;
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {dir.path()}); });

    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    writeFile(path, oldSettings());
    const QByteArray before = readFile(path);
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        QVERIFY(filler.resize(filler.size() - 4096 * freePages));
    }
    QStorageInfo storage(dir.path());
    qInfo("free before the save: %lld bytes", storage.bytesAvailable());

    const QString value(9000, u'j');
    bool refused = false;
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("InfoButtonText"), value);
    } catch (const EIniFileException &error) {
        refused = true;
        QCOMPARE(QString::fromUtf8(error.what()), refusal(path));
    }
    QVERIFY2(refused != saved, saved ? "a save with room enough was refused"
                                     : "a save onto a nearly full disk reported success");
    if (saved) {
        QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("InfoButtonText"), QString()), value);
    } else {
        QCOMPARE(readFile(path), before);
        // Several keys in one save: none of them lands either.
        QVERIFY_THROWS_EXCEPTION(EIniFileException,
                                 TSettingsFile(path).WriteTexts(Section, {{QStringLiteral("FormCaption"), QStringLiteral("x")},
                                                                          {QStringLiteral("InfoButtonText"), value}}));
        QCOMPARE(readFile(path), before);
    }
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI"), QStringLiteral("filler")}), QStringList());
#else
    QSKIP("needs a Linux tmpfs");
#endif
}

void TestFaults::fileSizeLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("saved");
    QTest::newRow("4 KiB: the new file does not fit") << 4096 << false;
    QTest::newRow("1 MiB: it fits") << (1 << 20) << true;
}

// A size limit on files (ulimit -f) cuts a write short with no root needed.
void TestFaults::fileSizeLimit()
{
    QFETCH(int, limit);
    QFETCH(bool, saved);
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    writeFile(path, oldSettings());
    const QByteArray before = readFile(path);
    const Run run = runWriter({QStringLiteral("text"), path, QStringLiteral("InfoButtonText"), QStringLiteral("9000")},
                              [limit] {
                                  ::signal(SIGXFSZ, SIG_IGN);
                                  const struct rlimit bound {rlim_t(limit), rlim_t(limit)};
                                  if (::setrlimit(RLIMIT_FSIZE, &bound) != 0)
                                      ::_exit(92);
                              });
    if (saved) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("InfoButtonText"), QString()), QString(9000, u'j'));
    } else {
        QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
        QCOMPARE(run.err.trimmed(), refusal(path));
        QCOMPARE(readFile(path), before);
    }
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
#else
    QSKIP("file size limits are POSIX");
#endif
}

void TestFaults::linksAndPermissions_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("written");
    QTest::newRow("dangling link: the target is created") << "dangling" << true;
    QTest::newRow("link to a file elsewhere: written through") << "link" << true;
    QTest::newRow("chain of two links: written through") << "chain" << true;
    QTest::newRow("chain into a read-only folder: refused") << "chain, read-only folder" << false;
    QTest::newRow("file without write permission: refused") << "no write" << false;
}

void TestFaults::linksAndPermissions()
{
    QFETCH(QString, situation);
    QFETCH(bool, written);
    QTemporaryDir dir, elsewhere;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString target = elsewhere.filePath(QStringLiteral("real.INI"));
    const QByteArray before = "[UserFormSettings]\nFormCaption=old\n";
    if (situation != "dangling")
        writeFile(situation == "no write" ? path : target, before);
    if (situation.startsWith("chain")) {
        const QString middle = dir.filePath(QStringLiteral("middle.INI"));
        QVERIFY(QFile::link(target, middle));
        QVERIFY(QFile::link(middle, path));
    } else if (situation != "no write") {
        QVERIFY(QFile::link(target, path));
    }
    if (situation == "no write")
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (situation.endsWith("read-only folder"))
        QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::ExeOwner);
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    });

    bool refused = false;
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
    } catch (const EIniFileException &error) {
        refused = true;
        QCOMPARE(QString::fromUtf8(error.what()), refusal(path));
    }
    QCOMPARE(refused, !written);
    const QString file = situation == "no write" ? path : target;
    if (written) {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray("[UserFormSettings]\nFormCaption=new\n"));
    } else {
        QCOMPARE(readFile(file), before);
    }
    QCOMPARE(strays(QFileInfo(file).absolutePath(), {QFileInfo(file).fileName()}), QStringList());
}

void TestFaults::ownerGroupAndModeKept_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<uint>("group");
    QTest::addColumn<uint>("mode");
    QTest::newRow("root saves another account's set-user-id file") << true << 65534u << 04751u;
    QTest::newRow("the owner saves its file of another group, set-group-id") << false << 1u << 02664u;
}

void TestFaults::ownerGroupAndModeKept()
{
    QFETCH(bool, asRoot);
    QFETCH(uint, group);
    QFETCH(uint, mode);
#ifdef Q_OS_UNIX
    if (!isRoot())
        QSKIP("files of other accounts and groups need root to set up");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    writeFile(path, "[UserFormSettings]\nFormCaption=old\n");
    chownPath(dir.path(), 65534, 65534);
    chownPath(path, 65534, gid_t(group));
    chmodPath(path, mode_t(mode));
    // nobody, also a member of the file's group.
    const Run run = runWriter({QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")},
                              asRoot ? std::function<void()>() : asAccount(65534, 65534, {65534, gid_t(group)}));
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()), QStringLiteral("jjj"));
    const struct stat after = statOf(path);
    QCOMPARE(uint(after.st_uid), 65534u);
    QCOMPARE(uint(after.st_gid), group);
    QCOMPARE(uint(after.st_mode & 07777), mode);
#else
    QSKIP("owners and modes are POSIX");
#endif
}

void TestFaults::filesThatNeverEnd_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("link to /proc/kmsg") << "kmsg";
    QTest::newRow("8 GiB sparse file") << "sparse";
}

// Reading gives the defaults at once and saving the exact refusal: never a hang, never a crash.
void TestFaults::filesThatNeverEnd()
{
    QFETCH(QString, situation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    if (situation == "kmsg") {
        if (!QFileInfo::exists(QStringLiteral("/proc/kmsg")))
            QSKIP("no /proc/kmsg here");
        QVERIFY(QFile::link(QStringLiteral("/proc/kmsg"), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!file.resize(qint64(8) << 30))
            QSKIP("this file system has no room for an 8 GiB sparse file");
    }
    auto removeIt = qScopeGuard([&] { QFile::remove(path); });

    const Run read = runWriter({QStringLiteral("read"), path, QStringLiteral("FormCaption")});
    QVERIFY2(read.exitCode == 0 && read.out == QLatin1String("<default>\n"),
             qPrintable(QStringLiteral("waited 10 s for the defaults; ") + read.describe()));
    const Run write = runWriter({QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")});
    QVERIFY2(write.exitCode == 1 && write.err.trimmed() == refusal(path),
             qPrintable(QStringLiteral("waited 10 s for the refusal; ") + write.describe()));
}

QTEST_GUILESS_MAIN(TestFaults)
#include "tst_faults.moc"
