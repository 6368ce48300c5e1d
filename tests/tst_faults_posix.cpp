/*
 * Exercises failures that only POSIX systems can produce: symbolic links and chains of links,
 * other accounts' locks in sticky folders, full tmpfs mounts, file size limits, preserved owners
 * and modes, and files that block or never end. Child processes are adjusted between fork and exec
 * through `inChild` and `asAccount`, and setups that need other accounts or a mount are skipped
 * unless the test runs as root. Each case then checks that a save either lands whole or is refused
 * with exactly `refusal(path)` while the old bytes stay unchanged. It also checks that no stray
 * file is left.
 */
#include "settings/SettingsFile.h"
#include "support/FaultSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace folionix;
using namespace folionix::test;

namespace {

bool isRoot()
{
    // Checks the effective user id, which decides whether chown, mount and account switching are
    // possible.
    return ::geteuid() == 0;
}

// Runs in the child between fork and exec.
std::function<void(QProcess &)> inChild(std::function<void()> setUp)
{
    // The modifier runs in the forked child before exec, so the setup affects only the helper and
    // not the test process.
    return [setUp](QProcess &process) { process.setChildProcessModifier(setUp); };
}

// The child becomes another account (its groups first, while it may still change them).
std::function<void(QProcess &)> asAccount(uid_t uid, gid_t gid, std::vector<gid_t> groups = {})
{
    // Supplementary groups must be set first, while the child is still root. After setuid drops
    // root, setgroups would fail. An empty list clears all supplementary groups.
    return inChild([=] {
        if (groups.empty() ? ::setgroups(0, nullptr) != 0
                           : ::setgroups(groups.size(), groups.data()) != 0)
            ::_exit(90);
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(91);
    });
}

struct stat statOf(const QString &path)
{
    // Zero-initialised, so if stat fails the caller sees zero fields.
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

bool chownPath(const QString &path, uid_t uid, gid_t gid)
{
    return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool chmodPath(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

// What only POSIX systems have: nearly full disks and size limits, symbolic links, owners and
// modes, other accounts' locks, pipes and pseudo-files.
class TestFaultsPosix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saversThroughLinkChainLoseNothing();
    void otherAccountsLocksDoNotBlock_data();
    void otherAccountsLocksDoNotBlock();
    void nearlyFullDisk_data();
    void nearlyFullDisk();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void linksAndPermissions_data();
    void linksAndPermissions();
    void saveReplacesTheFile();
    void writeKeepsPermissionsAndFollowsLinks();
    void ownerGroupAndModeKept_data();
    void ownerGroupAndModeKept();
    void filesThatNeverEnd_data();
    void filesThatNeverEnd();
};

// Two savers reach one file, one through B -> A -> real, one through A: one lock serves both.
void TestFaultsPosix::saversThroughLinkChainLoseNothing()
{
    // `real` holds the file and `dir` holds only the links, so any temporary or lock placed beside
    // the final target appears in `real`.
    QTemporaryDir dir, real;
    const QString target = real.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("A.INI"))));
    // The link target is relative, so B.INI resolves to A.INI in the same folder and then to the
    // real file.
    QVERIFY(QFile::link(QStringLiteral("A.INI"), dir.filePath(QStringLiteral("B.INI"))));
    const int count = 200;
    QProcess first, second;
    first.start(writerProgram(), {QStringLiteral("keys"), dir.filePath(QStringLiteral("B.INI")), QStringLiteral("A"), QString::number(count)});
    second.start(writerProgram(), {QStringLiteral("keys"), dir.filePath(QStringLiteral("A.INI")), QStringLiteral("B"), QString::number(count)});
    for (QProcess *saver : {&first, &second}) {
        QVERIFY2(saver->waitForFinished(120000), "a saver did not finish");
        QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
    }
    const TSettingsFile ini(target);
    for (const char *prefix : {"A", "B"}) {
        for (int n = 1; n <= count; ++n)
            QCOMPARE(ini.ReadText(Section, QLatin1String(prefix) + QString::number(n), QString()), QString::number(n));
    }
    // One header line plus 200 keys from each saver gives 401 lines, so no save through either
    // link was lost.
    QCOMPARE(readFile(target).count('\n'), qsizetype(2 * count + 1));
    QCOMPARE(strays(real.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaultsPosix::otherAccountsLocksDoNotBlock_data()
{
    QTest::addColumn<uint>("mode");
    // The 0600 row makes the lock unreadable to the saver's account as well as unremovable.
    QTest::newRow("readable lock") << 0644u;
    QTest::newRow("unreadable lock") << 0600u;
}

// In a folder shared by accounts, as /tmp is (anyone may create, only owners may remove), a
// lock left by another account's killed program does not block a save.
void TestFaultsPosix::otherAccountsLocksDoNotBlock()
{
    QFETCH(uint, mode);
    if (!isRoot())
        QSKIP("another account's lock needs root to set up");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString lockPath = path + QStringLiteral(".lock");
    // Mode 01777 is world-writable with the sticky bit, so account 1 may create files here but
    // cannot delete a lock owned by 65534.
    QVERIFY(chmodPath(dir.path(), 01777));
    QVERIFY(writeFile(path, "[UserFormSettings]\nFormCaption=old\n"));
    // The settings file belongs to account 1, the account the saver runs as, so that account may
    // replace it.
    QVERIFY(chownPath(path, 1, 1));
    QVERIFY(writeFile(lockPath, QByteArray()));
    QVERIFY(chownPath(lockPath, 65534, 65534));
    QVERIFY(chmodPath(lockPath, mode_t(mode)));

    QElapsedTimer clock;
    clock.start();
    const Run run = runWriter({QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("3")}, asAccount(1, 1));
    const qint64 ms = clock.elapsed();
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    // Saves wait up to ten seconds for a live holder; a gone one must not cost that.
    QVERIFY2(ms < 3000, qPrintable(QStringLiteral("three saves past the lock took %1 ms").arg(ms)));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("K3"), QString()), QStringLiteral("3"));
}

void TestFaultsPosix::nearlyFullDisk_data()
{
    QTest::addColumn<int>("freePages");
    QTest::addColumn<bool>("saved");
    // The new file needs three pages of 4 KiB; an empty lock file needs none.
    QTest::newRow("no page free") << 0 << false;
    QTest::newRow("one page free") << 1 << false;
    QTest::newRow("two pages free") << 2 << false;
    QTest::newRow("room enough") << 6 << true;
}

void TestFaultsPosix::nearlyFullDisk()
{
    QFETCH(int, freePages);
    QFETCH(bool, saved);
    if (!isRoot())
        QSKIP("a nearly full disk needs a small tmpfs, which only root can mount here");
    QTemporaryDir dir;
    // The 64 KiB tmpfs lets the filler below exhaust the disk quickly. The unmount guard is
    // declared after `dir`, so the mount is removed before the temporary folder is deleted.
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {dir.path()}); });

    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    const QByteArray before = readFile(path);
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        // Unbuffered writes reach the file system at once, so the first short write shows that the
        // disk is full.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        // Shrinking the filler by whole pages frees exactly `freePages` pages of 4 KiB. With 2
        // free pages, 8192 bytes are available, which is too few for the three pages the save
        // needs.
        QVERIFY(filler.resize(filler.size() - 4096 * freePages));
    }
    QStorageInfo storage(dir.path());
    qInfo("free before the save: %lld bytes", storage.bytesAvailable());

    // 9000 characters push the new file past two 4 KiB pages.
    const QString value(9000, u'j');
    bool refused = false;
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("InfoButtonText"), value);
    } catch (const EIniFileException &error) {
        refused = true;
        QCOMPARE(QString::fromUtf8(error.what()), refusal(path));
    }
    // A refusal must happen exactly when the row expects none to succeed, and success exactly when
    // it expects room.
    QVERIFY2(refused != saved, saved ? "a save with room enough was refused"
                                     : "a save onto a nearly full disk reported success");
    if (saved) {
        QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("InfoButtonText"), QString()), value);
    } else {
        // A refused save must leave the old bytes untouched, not a truncated file.
        QCOMPARE(readFile(path), before);
        // Several keys in one save: none of them lands either.
        QVERIFY_THROWS_EXCEPTION(EIniFileException,
                                 TSettingsFile(path).WriteTexts(Section, {{QStringLiteral("FormCaption"), QStringLiteral("x")},
                                                                          {QStringLiteral("InfoButtonText"), value}}));
        QCOMPARE(readFile(path), before);
    }
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI"), QStringLiteral("filler")}), QStringList());
}

void TestFaultsPosix::fileSizeLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("saved");
    QTest::newRow("4 KiB: the new file does not fit") << 4096 << false;
    QTest::newRow("1 MiB: it fits") << (1 << 20) << true;
}

// A size limit on files (ulimit -f) cuts a write short with no root needed.
void TestFaultsPosix::fileSizeLimit()
{
    QFETCH(int, limit);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    const QByteArray before = readFile(path);
    const Run run = runWriter({QStringLiteral("text"), path, QStringLiteral("InfoButtonText"), QStringLiteral("9000")},
                              inChild([limit] {
                                  ::signal(SIGXFSZ, SIG_IGN);
                                  // Soft and hard limits are equal, so the child cannot raise its
                                  // own limit.
                                  const struct rlimit bound {rlim_t(limit), rlim_t(limit)};
                                  if (::setrlimit(RLIMIT_FSIZE, &bound) != 0)
                                      ::_exit(92);
                              }));
    if (saved) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("InfoButtonText"), QString()), QString(9000, u'j'));
    } else {
        // Exit code 1 with the refusal on standard error is the helper's report of a refused save.
        QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
        QCOMPARE(run.err.trimmed(), refusal(path));
        QCOMPARE(readFile(path), before);
    }
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaultsPosix::linksAndPermissions_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("written");
    QTest::newRow("dangling link: the target is created") << "dangling" << true;
    QTest::newRow("link to a file elsewhere: written through") << "link" << true;
    QTest::newRow("chain of two links: written through") << "chain" << true;
    QTest::newRow("chain into a read-only folder: refused") << "chain, read-only folder" << false;
    QTest::newRow("link into a read-only folder: refused") << "link, read-only folder" << false;
    QTest::newRow("file without write permission: refused") << "no write" << false;
}

void TestFaultsPosix::linksAndPermissions()
{
    QFETCH(QString, situation);
    QFETCH(bool, written);
    QTemporaryDir dir, elsewhere;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString target = elsewhere.filePath(QStringLiteral("real.INI"));
    const QByteArray before = "[UserFormSettings]\nFormCaption=old\n";
    if (situation != "dangling")
        QVERIFY(writeFile(situation == "no write" ? path : target, before));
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
    // Gives write permission back so the temporary folders can be removed, whichever branch ran.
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
        // A successful save writes through the link and leaves Reader.INI a link, not a replaced
        // regular file.
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray("[UserFormSettings]\nFormCaption=new\n"));
    } else {
        QCOMPARE(readFile(file), before);
    }
    // Strays are looked for in the folder of the file that was actually written or kept, which for
    // links is `elsewhere`.
    QCOMPARE(strays(QFileInfo(file).absolutePath(), {QFileInfo(file).fileName()}), QStringList());
}

// A save puts a new file in place of the old one: a reader that opened the old file before the
// save reads the old bytes to the end, never a mixture. (On Windows a reader that holds the
// file open makes the save wait, then fail: tst_faults_windows.)
void TestFaultsPosix::saveReplacesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QByteArray before = oldSettings();
    QVERIFY(writeFile(path, before));
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // Reading the first 10 bytes before the save ties the open descriptor to the old file.
    QCOMPARE(reader.read(10), before.left(10));
    TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QString(5000, u'n'));
    // The rest of the old bytes arrive unchanged because the save swapped in a new file instead of
    // overwriting the open one.
    QCOMPARE(reader.readAll(), before.mid(10));
    QVERIFY(readFile(path).contains(QByteArray(5000, 'n')));
}

void TestFaultsPosix::writeKeepsPermissionsAndFollowsLinks()
{
    QTemporaryDir dir, elsewhere;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString target = elsewhere.filePath(QStringLiteral("shared.INI"));
    QVERIFY(writeFile(target, "[UserFormSettings]\nFormCaption=old\n"));
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(target, permissions);
    QVERIFY(QFile::link(target, path));

    TSettingsFile ini(path);
    ini.WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(readFile(target), QByteArray("[UserFormSettings]\nFormCaption=new\n"));
    // The User bits reflect the current account's access and are masked out. Only the owner, group
    // and other bits set above are compared.
    QCOMPARE(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), permissions);
}

void TestFaultsPosix::ownerGroupAndModeKept_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<uint>("group");
    QTest::addColumn<uint>("mode");
    // Mode 04751 carries set-user-id and 02664 set-group-id. The check masks with 07777, so those
    // bits must survive the save as well.
    QTest::newRow("root saves another account's set-user-id file") << true << 65534u << 04751u;
    QTest::newRow("the owner saves its file of another group, set-group-id") << false << 1u << 02664u;
}

void TestFaultsPosix::ownerGroupAndModeKept()
{
    QFETCH(bool, asRoot);
    QFETCH(uint, group);
    QFETCH(uint, mode);
    if (!isRoot())
        QSKIP("files of other accounts and groups need root to set up");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, "[UserFormSettings]\nFormCaption=old\n"));
    // The folder belongs to 65534, so that account can create the new file there in the non-root
    // row.
    QVERIFY(chownPath(dir.path(), 65534, 65534));
    QVERIFY(chownPath(path, 65534, gid_t(group)));
    QVERIFY(chmodPath(path, mode_t(mode)));
    // nobody, also a member of the file's group.
    const Run run = runWriter({QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")},
                              asRoot ? std::function<void(QProcess &)>() : asAccount(65534, 65534, {65534, gid_t(group)}));
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    // As `fileSizeLimit` shows, the "text" command writes a value of that many 'j' characters, so
    // "3" becomes "jjj".
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()), QStringLiteral("jjj"));
    const struct stat after = statOf(path);
    // The new file must keep the old owner, group and mode, even when root wrote it.
    QCOMPARE(uint(after.st_uid), 65534u);
    QCOMPARE(uint(after.st_gid), group);
    QCOMPARE(uint(after.st_mode & 07777), mode);
}

void TestFaultsPosix::filesThatNeverEnd_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("link to /proc/kmsg") << "kmsg";
    QTest::newRow("8 GiB sparse file") << "sparse";
    QTest::newRow("named pipe") << "pipe";
}

// Reading gives the defaults at once and saving the exact refusal: never a hang, never a crash.
void TestFaultsPosix::filesThatNeverEnd()
{
    QFETCH(QString, situation);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    if (situation == "kmsg") {
        if (!QFileInfo::exists(QStringLiteral("/proc/kmsg")))
            QSKIP("no /proc/kmsg here");
        QVERIFY(QFile::link(QStringLiteral("/proc/kmsg"), path));
    } else if (situation == "pipe") {
        // Opening a pipe to read waits for a writer that never comes.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing creates an 8 GiB file without using disk space for its contents.
        if (!file.resize(qint64(8) << 30))
            QSKIP("this file system has no room for an 8 GiB sparse file");
    }
    // Removes the link, pipe or sparse file at scope end, whichever the row created.
    auto removeIt = qScopeGuard([&] { QFile::remove(path); });

    // Reading must print the default marker rather than block on the device or pipe or read
    // gigabytes.
    const Run read = runWriter({QStringLiteral("read"), path, QStringLiteral("FormCaption")});
    QVERIFY2(read.exitCode == 0 && read.out == QLatin1String("<default>\n"),
             qPrintable(QStringLiteral("waited 10 s for the defaults; ") + read.describe()));
    // Saving onto the same path must fail with exactly the refusal text instead of hanging.
    const Run write = runWriter({QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")});
    QVERIFY2(write.exitCode == 1 && write.err.trimmed() == refusal(path),
             qPrintable(QStringLiteral("waited 10 s for the refusal; ") + write.describe()));
}

QTEST_GUILESS_MAIN(TestFaultsPosix)
#include "tst_faults_posix.moc"
