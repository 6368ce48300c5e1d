#include "settings/SettingsFile.h"
#include "support/FileSupport.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace folionix;
using namespace folionix::test;

namespace {

constexpr uid_t Nobody = 65534;
constexpr uid_t Daemon = 1;

bool isRoot()
{
    return ::geteuid() == 0;
}

// Runs in the child between fork and exec.
std::function<void(QProcess &)> inChild(std::function<void()> setUp)
{
    return [setUp](QProcess &process) { process.setChildProcessModifier(setUp); };
}

// An account to run the second program as; root (uid 0) is the test's own.
struct Account {
    uid_t uid = 0;
    gid_t gid = 0;
    std::vector<gid_t> groups;
};
const Account Root;

// The child becomes the account (its groups first, while it may still change them).
std::function<void(QProcess &)> asAccount(const Account &account)
{
    if (account.uid == 0)
        return {};
    return inChild([account] {
        if (account.groups.empty() ? ::setgroups(0, nullptr) != 0
                                   : ::setgroups(account.groups.size(), account.groups.data()) != 0)
            ::_exit(90);
        if (::setgid(account.gid) != 0 || ::setuid(account.uid) != 0)
            ::_exit(91);
    });
}

struct stat statOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

bool chownPath(const QString &path, uid_t uid, gid_t gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool chmodPath(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

QByteArray attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t n = ::lgetxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return n < 0 ? QByteArray() : QByteArray(value, qsizetype(n));
}

bool setAttribute(const QString &path, const char *name, const QByteArray &value)
{
    return ::lsetxattr(QFile::encodeName(path).constData(), name, value.constData(),
                       size_t(value.size()), 0) == 0;
}

// An access list in the form the kernel keeps it (system.posix_acl_access): the owner, one
// named account, the group, the mask and the others.
QByteArray accessList(uid_t named)
{
    QByteArray acl;
    auto add = [&](quint16 tag, quint16 permissions, quint32 id) {
        acl.append(reinterpret_cast<const char *>(&tag), 2);
        acl.append(reinterpret_cast<const char *>(&permissions), 2);
        acl.append(reinterpret_cast<const char *>(&id), 4);
    };
    const quint32 version = 2;
    acl.append(reinterpret_cast<const char *>(&version), 4);
    add(0x01, 6, quint32(-1)); // owner rw
    add(0x02, 6, named);       // named account rw
    add(0x04, 4, quint32(-1)); // group r
    add(0x10, 6, quint32(-1)); // mask rw
    add(0x20, 4, quint32(-1)); // others r
    return acl;
}

// The second program where another account can start it. The checkout may lie in a folder only
// its owner may enter (a home folder), so a copy goes into a folder of its own that anyone may
// enter; where even that cannot be reached, the row is skipped and says why.
class WriterForOthers {
public:
    WriterForOthers()
    {
        m_program = m_dir.filePath(QStringLiteral("settings_writer"));
        m_ready = m_dir.isValid() && chmodPath(m_dir.path(), 0755) &&
                  QFile::copy(writerProgram(), m_program) && chmodPath(m_program, 0755);
    }
    Run run(const Account &account, const QStringList &args) const
    {
        return runWriter(args, asAccount(account), 20000, m_program);
    }
    // Why the account cannot run it on files in folder; empty when it can.
    QString unreachable(const Account &account, const QString &folder) const
    {
        if (!m_ready)
            return QStringLiteral("the second program could not be copied to %1").arg(m_dir.path());
        if (account.uid == 0)
            return QString();
        const QString probe = folder + QStringLiteral("/probe.INI");
        if (!writeFile(probe, "[UserFormSettings]\nFormCaption=reachable\n") ||
            !chmodPath(probe, 0644))
            return QStringLiteral("cannot write %1").arg(probe);
        auto remove = qScopeGuard([&] { QFile::remove(probe); });
        const Run probed =
            run(account, {QStringLiteral("read"), probe, QStringLiteral("FormCaption")});
        if (probed.exitCode == 0 && probed.out == QLatin1String("reachable\n"))
            return QString();
        return QStringLiteral("account %1 cannot run %2 on %3 (%4)")
            .arg(account.uid)
            .arg(m_program, folder, probed.describe());
    }

private:
    QTemporaryDir m_dir{QStringLiteral("/tmp/folionix-writer-XXXXXX")};
    QString m_program;
    bool m_ready = false;
};

} // namespace

// What only POSIX systems have: nearly full disks and size limits, symbolic links, owners,
// modes, access lists and attributes, other accounts' files, pipes and pseudo-files, and names
// that are not UTF-8.
class TestFaultsPosix : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saversThroughLinkChainLoseNothing();
    void saversWhereNoLockWorks();
    void killedLockWhereNoLockWorks();
    void plantedLockFilesAreNotOurs_data();
    void plantedLockFilesAreNotOurs();
    void nearlyFullDisk_data();
    void nearlyFullDisk();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void linksAndPermissions_data();
    void linksAndPermissions();
    void linksResolvedAsTheKernelDoes();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void saveReplacesTheFile();
    void writeKeepsPermissionsAndFollowsLinks();
    void ownerGroupAndModeKept_data();
    void ownerGroupAndModeKept();
    void accessListAndAttributesKept_data();
    void accessListAndAttributesKept();
    void filesThatNeverEnd_data();
    void filesThatNeverEnd();
    void programInFolderNamedInLatin1();
    void programsOwnPath_data();
    void programsOwnPath();
};

// Two savers reach one file, one through B -> A -> real, one through A: one lock serves both.
void TestFaultsPosix::saversThroughLinkChainLoseNothing()
{
    QTemporaryDir dir, real;
    const QString target = real.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("A.INI"))));
    QVERIFY(QFile::link(QStringLiteral("A.INI"), dir.filePath(QStringLiteral("B.INI"))));
    const int count = 200;
    QProcess first, second;
    first.start(writerProgram(), {QStringLiteral("keys"), dir.filePath(QStringLiteral("B.INI")),
                                  QStringLiteral("A"), QString::number(count)});
    second.start(writerProgram(), {QStringLiteral("keys"), dir.filePath(QStringLiteral("A.INI")),
                                   QStringLiteral("B"), QString::number(count)});
    for (QProcess *saver : {&first, &second}) {
        QVERIFY2(saver->waitForFinished(120000), "a saver did not finish");
        QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
    }
    const TSettingsFile ini(target);
    for (const char *prefix : {"A", "B"}) {
        for (int n = 1; n <= count; ++n)
            QCOMPARE(ini.ReadText(Section, QLatin1String(prefix) + QString::number(n), QString()),
                     QString::number(n));
    }
    QCOMPARE(readFile(target).count('\n'), qsizetype(2 * count + 1));
    QCOMPARE(strays(real.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

namespace {

// The second program on a file system where no byte-range lock works (NFS without its lock
// service): the stand-in makes every such call fail.
std::function<void(QProcess &)> withoutLocks()
{
    return [](QProcess &process) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FOLIONIX_NO_LOCKS));
        // A sanitizer build wants its own runtime first; the stand-in does not disturb it.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":verify_asan_link_order=0"));
        process.setProcessEnvironment(environment);
    };
}

} // namespace

// Where no byte-range lock works at all, the save lock still keeps savers apart (a file that
// only one can create): two programs saving 1500 keys each lose none, refuse none, tear none,
// and a killed save's temporary is still cleared by whoever holds the lock.
void TestFaultsPosix::saversWhereNoLockWorks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString leftover = dir.filePath(QStringLiteral(".Reader.INI.k1ll3d00.saving"));
    QVERIFY(writeFile(leftover, "half a save") && ageFile(leftover));
    const int count = 1500;
    std::vector<std::unique_ptr<QProcess>> savers;
    QElapsedTimer clock;
    clock.start();
    for (const char *prefix : {"A", "B"}) {
        savers.push_back(std::make_unique<QProcess>());
        withoutLocks()(*savers.back());
        savers.back()->start(writerProgram(), {QStringLiteral("keys"), path, QLatin1String(prefix),
                                               QString::number(count)});
    }
    for (auto &saver : savers) {
        QVERIFY2(saver->waitForFinished(300000), "a saver did not finish");
        QVERIFY2(saver->exitCode() == 0, saver->readAllStandardError().constData());
    }
    qInfo("%d saves by two programs without byte-range locks took %lld ms", 2 * count,
          clock.elapsed());
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes.startsWith("[UserFormSettings]\n"));
    QStringList lost;
    const TSettingsFile ini(path);
    for (const char *prefix : {"A", "B"}) {
        for (int n = 1; n <= count; ++n) {
            const QString key = QLatin1String(prefix) + QString::number(n);
            if (ini.ReadText(Section, key, QString()) != QString::number(n))
                lost << key;
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 of %2 keys lost: %3")
                                            .arg(lost.size())
                                            .arg(2 * count)
                                            .arg(lost.mid(0, 20).join(u' '))));
    QCOMPARE(bytes.count('\n'), qsizetype(2 * count + 1));
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

// Without byte-range locks a killed saver's lock is told from a live one by its process, which
// no longer runs: the next save does not wait for it.
void TestFaultsPosix::killedLockWhereNoLockWorks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QProcess holder;
    withoutLocks()(holder);
    holder.start(writerProgram(), {QStringLiteral("hold"), path});
    QVERIFY2(holder.waitForReadyRead(10000), holder.readAllStandardError().constData());
    QCOMPARE(holder.readAll().trimmed(), QByteArray("locked"));
    // While it runs, its lock holds.
    const Run waited = runWriter({QStringLiteral("keys"), path, QStringLiteral("W"),
                                  QStringLiteral("1"), QStringLiteral("1500")},
                                 withoutLocks());
    QCOMPARE(waited.exitCode, 1);
    QVERIFY2(waited.err.contains(QLatin1String("Another copy of the program is saving it")),
             qPrintable(waited.describe()));
    holder.kill();
    QVERIFY(holder.waitForFinished());
    QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
    QElapsedTimer clock;
    clock.start();
    const Run run = runWriter(
        {QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("3")}, withoutLocks());
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    // A save waits up to ten seconds for a live holder, and as long for one it cannot ask.
    QVERIFY2(clock.elapsed() < 5000,
             qPrintable(QStringLiteral("three saves took %1 ms").arg(clock.elapsed())));
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaultsPosix::plantedLockFilesAreNotOurs_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("another account's lock, readable") << "readable";
    QTest::newRow("another account's lock, unreadable") << "unreadable";
    QTest::newRow("another account's pipe") << "pipe";
    QTest::newRow("a hard link to a file only root may read") << "hard link";
}

// In a folder shared by accounts, as /tmp is (anyone may create, only owners may remove), a
// file named like the save lock may be anything another account put there: a save does not wait
// on it, changes neither it nor the settings file, and says what is in the way.
void TestFaultsPosix::plantedLockFilesAreNotOurs()
{
    QFETCH(QString, planted);
    if (!isRoot())
        QSKIP("another account's files need root to set up");
    QTemporaryDir dir;
    QVERIFY(chmodPath(dir.path(), 01777));
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString lockPath = path + QStringLiteral(".lock");
    const QString secret = dir.filePath(QStringLiteral("secret"));
    QVERIFY(writeFile(path, "[UserFormSettings]\nFormCaption=old\n"));
    QVERIFY(chownPath(path, Daemon, Daemon));
    if (planted == "pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(lockPath).constData(), 0644) == 0);
    } else if (planted == "hard link") {
        QVERIFY(writeFile(secret, "root's own"));
        QVERIFY(chmodPath(secret, 0600));
        QVERIFY(::link(QFile::encodeName(secret).constData(),
                       QFile::encodeName(lockPath).constData()) == 0);
    } else {
        QVERIFY(writeFile(lockPath, "not ours"));
        QVERIFY(chmodPath(lockPath, planted == "readable" ? 0644 : 0600));
    }
    if (planted != "hard link")
        QVERIFY(chownPath(lockPath, Nobody, Nobody));
    const struct stat before = statOf(lockPath);

    // The owner of the settings file saves; root saves the hard-linked one.
    const Account saver = planted == "hard link" ? Root : Account{Daemon, Daemon, {}};
    WriterForOthers others;
    if (const QString why = others.unreachable(saver, dir.path()); !why.isEmpty())
        QSKIP(qPrintable(why));
    QElapsedTimer clock;
    clock.start();
    const Run run =
        others.run(saver, {QStringLiteral("keys"), path, QStringLiteral("K"), QStringLiteral("3")});
    const qint64 ms = clock.elapsed();
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(
        run.err.trimmed(),
        refusal(
            path,
            QStringLiteral(
                "%1 stands where the program puts its save lock, and it is no lock this program "
                "may use or clear (a folder, a link, a pipe, or a file of another account). "
                "Remove it, then save again.")
                .arg(lockPath)));
    // Saves wait up to ten seconds for a live copy; nothing here is one.
    QVERIFY2(ms < 5000, qPrintable(QStringLiteral("the refusal took %1 ms").arg(ms)));
    QCOMPARE(readFile(path), QByteArray("[UserFormSettings]\nFormCaption=old\n"));
    const struct stat after = statOf(lockPath);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(uint(after.st_mode), uint(before.st_mode));
    QCOMPARE(after.st_uid, before.st_uid);
    if (planted == "hard link")
        QCOMPARE(readFile(secret), QByteArray("root's own"));
    else if (planted != "pipe")
        QCOMPARE(readFile(lockPath), QByteArray("not ours"));
}

void TestFaultsPosix::nearlyFullDisk_data()
{
    QTest::addColumn<int>("freePages");
    QTest::addColumn<bool>("saved");
    // The new file needs three pages of 4 KiB.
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
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=64k", "tmpfs", dir.path()}) != 0)
        QSKIP("mounting a small tmpfs is not allowed here");
    auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {dir.path()}); });

    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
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
        QCOMPARE(QString::fromUtf8(error.what()),
                 refusal(path, QStringLiteral("The disk is full.")));
    }
    QVERIFY2(refused != saved, saved ? "a save with room enough was refused"
                                     : "a save onto a nearly full disk reported success");
    if (saved) {
        QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("InfoButtonText"), QString()),
                 value);
    } else {
        QCOMPARE(readFile(path), before);
        // Several keys in one save: none of them lands either.
        QVERIFY_THROWS_EXCEPTION(EIniFileException,
                                 TSettingsFile(path).WriteTexts(
                                     Section, {{QStringLiteral("FormCaption"), QStringLiteral("x")},
                                               {QStringLiteral("InfoButtonText"), value}}));
        QCOMPARE(readFile(path), before);
    }
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI"), QStringLiteral("filler")}),
             QStringList());
}

void TestFaultsPosix::fileSizeLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("saved");
    QTest::newRow("4 KiB: the new file does not fit") << 4096 << false;
    QTest::newRow("1 MiB: it fits") << (1 << 20) << true;
}

// A size limit on files (ulimit -f) cuts a write short with no root needed. Its signal, SIGXFSZ,
// keeps the disposition a program starts with, which ends it: the program must survive it.
void TestFaultsPosix::fileSizeLimit()
{
    QFETCH(int, limit);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    const QByteArray before = readFile(path);
    const Run run = runWriter(
        {QStringLiteral("text"), path, QStringLiteral("InfoButtonText"), QStringLiteral("9000")},
        inChild([limit] {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGXFSZ, SIG_DFL);
            const struct rlimit bound {
                rlim_t(limit), rlim_t(limit)
            };
            if (::setrlimit(RLIMIT_FSIZE, &bound) != 0)
                ::_exit(92);
        }));
    if (saved) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
        QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("InfoButtonText"), QString()),
                 QString(9000, u'j'));
    } else {
        QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
        QCOMPARE(run.err.trimmed(), refusal(path, QStringLiteral("The file would be too large.")));
        QCOMPARE(readFile(path), before);
    }
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
}

void TestFaultsPosix::linksAndPermissions_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("refusedBecause"); // empty: written
    const QString folder = QStringLiteral("The folder may not be written.");
    QTest::newRow("dangling link: the target is created") << "dangling"
                                                          << "";
    QTest::newRow("link to a file elsewhere: written through") << "link"
                                                               << "";
    QTest::newRow("chain of two links: written through") << "chain"
                                                         << "";
    QTest::newRow("chain into a read-only folder: refused") << "chain, read-only folder" << folder;
    QTest::newRow("link into a read-only folder: refused") << "link, read-only folder" << folder;
    QTest::newRow("file without write permission: refused") << "no write"
                                                            << "The file is read-only.";
    QTest::newRow("immutable file: refused") << "immutable"
                                             << "The file is read-only.";
}

void TestFaultsPosix::linksAndPermissions()
{
    QFETCH(QString, situation);
    QFETCH(QString, refusedBecause);
    QTemporaryDir dir, elsewhere;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QString target = elsewhere.filePath(QStringLiteral("real.INI"));
    const bool direct = situation == "no write" || situation == "immutable";
    const QByteArray before = "[UserFormSettings]\nFormCaption=old\n";
    if (situation != "dangling")
        QVERIFY(writeFile(direct ? path : target, before));
    if (situation.startsWith("chain")) {
        const QString middle = dir.filePath(QStringLiteral("middle.INI"));
        QVERIFY(QFile::link(target, middle));
        QVERIFY(QFile::link(middle, path));
    } else if (!direct) {
        QVERIFY(QFile::link(target, path));
    }
    if (situation == "no write")
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (situation == "immutable" &&
        (!isRoot() ||
         QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0))
        QSKIP("an immutable file needs root and chattr on a file system that has the attribute");
    if (situation.endsWith("read-only folder"))
        QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::ExeOwner);
    auto restore = qScopeGuard([&] {
        if (situation == "immutable")
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        QFile::setPermissions(elsewhere.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    });

    QString refused;
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"),
                                      QStringLiteral("new"));
    } catch (const EIniFileException &error) {
        refused = QString::fromUtf8(error.what());
    }
    QCOMPARE(refused, refusedBecause.isEmpty() ? QString() : refusal(path, refusedBecause));
    const QString file = direct ? path : target;
    if (refusedBecause.isEmpty()) {
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(readFile(target), QByteArray("[UserFormSettings]\nFormCaption=new\n"));
    } else {
        QCOMPARE(readFile(file), before);
    }
    QCOMPARE(strays(QFileInfo(file).absolutePath(), {QFileInfo(file).fileName()}), QStringList());
}

// book/Reader.INI -> ../shelf/current/Reader.INI, current -> versions/v2, and there
// Reader.INI -> ../common.INI: the ".." starts from versions/v2, where the link really lies,
// not from shelf/current. A save writes the very file a read reads.
void TestFaultsPosix::linksResolvedAsTheKernelDoes()
{
    QTemporaryDir root;
    const QDir top(root.path());
    QVERIFY(top.mkpath(QStringLiteral("book")) && top.mkpath(QStringLiteral("shelf/versions/v2")));
    QVERIFY(
        QFile::link(QStringLiteral("versions/v2"), root.filePath(QStringLiteral("shelf/current"))));
    QVERIFY(QFile::link(QStringLiteral("../shelf/current/Reader.INI"),
                        root.filePath(QStringLiteral("book/Reader.INI"))));
    QVERIFY(QFile::link(QStringLiteral("../common.INI"),
                        root.filePath(QStringLiteral("shelf/versions/v2/Reader.INI"))));
    const QString real = root.filePath(QStringLiteral("shelf/versions/common.INI"));
    const QString decoy = root.filePath(QStringLiteral("shelf/common.INI"));
    QVERIFY(writeFile(real, "[UserFormSettings]\nFormCaption=real\n"));
    QVERIFY(writeFile(decoy, "[UserFormSettings]\nFormCaption=decoy\n"));

    const QString path = root.filePath(QStringLiteral("book/Reader.INI"));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()),
             QStringLiteral("real"));
    TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("saved"));
    QCOMPARE(readFile(real), QByteArray("[UserFormSettings]\nFormCaption=saved\n"));
    QCOMPARE(readFile(decoy), QByteArray("[UserFormSettings]\nFormCaption=decoy\n"));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()),
             QStringLiteral("saved"));
    QVERIFY(QFileInfo(path).isSymLink());
}

void TestFaultsPosix::linksInSharedFolders_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<uint>("linkOwner");
    QTest::addColumn<uint>("saver"); // 0: root, in this test itself
    QTest::addColumn<bool>("followed");
    QTest::newRow("shared sticky folder, another account's link: refused")
        << 01777u << 0u << uint(Nobody) << 0u << false;
    QTest::newRow("shared sticky folder, our own link: followed")
        << 01777u << 0u << 0u << 0u << true;
    QTest::newRow("shared sticky folder, an author's own link, saved by that author: followed")
        << 01777u << 0u << uint(Daemon) << uint(Daemon) << true;
    QTest::newRow("shared sticky folder of the link's owner: followed")
        << 01777u << uint(Nobody) << uint(Nobody) << 0u << true;
    QTest::newRow("shared folder without the sticky bit: followed")
        << 0777u << 0u << uint(Nobody) << 0u << true;
}

// Root saving in /tmp must not be led by another account's link onto a file of its choosing:
// the kernel refuses to follow such a link (protected symlinks), and so does a save. An
// author's own link there leads to the author's file, for root and for the author alike.
void TestFaultsPosix::linksInSharedFolders()
{
    QFETCH(uint, folderMode);
    QFETCH(uint, folderOwner);
    QFETCH(uint, linkOwner);
    QFETCH(uint, saver);
    QFETCH(bool, followed);
    if (!isRoot())
        QSKIP("links of other accounts need root to set up");
    QTemporaryDir shared, targets;
    QVERIFY(chmodPath(shared.path(), mode_t(folderMode)));
    QVERIFY(chownPath(shared.path(), folderOwner, folderOwner));
    // The file the link leads to is the saver's own, in a folder only the saver may enter.
    const QString target = targets.filePath(QStringLiteral("secret.INI"));
    QVERIFY(writeFile(target, "[UserFormSettings]\nFormCaption=root's\n"));
    QVERIFY(chmodPath(target, 0600));
    QVERIFY(chownPath(targets.path(), saver, saver) && chownPath(target, saver, saver));
    const QString path = shared.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(QFile::link(target, path));
    QVERIFY(chownPath(path, linkOwner, linkOwner));

    QString refused;
    if (saver == 0) {
        try {
            TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"),
                                          QStringLiteral("planted"));
        } catch (const EIniFileException &error) {
            refused = QString::fromUtf8(error.what());
        }
    } else {
        WriterForOthers others;
        const Account author{uid_t(saver), gid_t(saver), {}};
        if (const QString why = others.unreachable(author, shared.path()); !why.isEmpty())
            QSKIP(qPrintable(why));
        const Run run = others.run(author, {QStringLiteral("text"), path,
                                            QStringLiteral("FormCaption"), QStringLiteral("7")});
        QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(run.describe()));
        refused = run.err.trimmed();
    }
    const QByteArray written = saver == 0 ? "[UserFormSettings]\nFormCaption=planted\n"
                                          : "[UserFormSettings]\nFormCaption=jjjjjjj\n";
    if (followed) {
        QCOMPARE(refused, QString());
        QCOMPARE(readFile(target), written);
        QVERIFY(QFileInfo(path).isSymLink());
    } else {
        QCOMPARE(refused,
                 refusal(path, QStringLiteral(
                                   "It is a link that another account owns in a shared folder.")));
        QCOMPARE(readFile(target), QByteArray("[UserFormSettings]\nFormCaption=root's\n"));
    }
    QCOMPARE(uint(statOf(target).st_mode & 07777), 0600u);
}

// A save puts a new file in place of the old one: a reader that opened the old file before the
// save reads the old bytes to the end, never a mixture. (On Windows a reader that holds the
// file open makes the save wait, then fail: tst_settings_faults_windows.)
void TestFaultsPosix::saveReplacesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QByteArray before = oldSettings();
    QVERIFY(writeFile(path, before));
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(reader.read(10), before.left(10));
    TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QString(5000, u'n'));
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
    QCOMPARE(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             permissions);
}

void TestFaultsPosix::ownerGroupAndModeKept_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<uint>("group");
    QTest::addColumn<uint>("mode");
    QTest::newRow("root saves another account's set-user-id file")
        << true << uint(Nobody) << 04751u;
    QTest::newRow("the owner saves its file of another group, set-group-id")
        << false << 1u << 02664u;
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
    QVERIFY(chownPath(dir.path(), Nobody, Nobody));
    QVERIFY(chownPath(path, Nobody, gid_t(group)));
    QVERIFY(chmodPath(path, mode_t(mode)));
    // nobody, also a member of the file's group.
    const Account saver = asRoot ? Root : Account{Nobody, Nobody, {Nobody, gid_t(group)}};
    WriterForOthers others;
    if (const QString why = others.unreachable(saver, dir.path()); !why.isEmpty())
        QSKIP(qPrintable(why));
    const Run run = others.run(
        saver, {QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")});
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()),
             QStringLiteral("jjj"));
    const struct stat after = statOf(path);
    QCOMPARE(uint(after.st_uid), uint(Nobody));
    QCOMPARE(uint(after.st_gid), group);
    QCOMPARE(uint(after.st_mode & 07777), mode);
}

void TestFaultsPosix::accessListAndAttributesKept_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<bool>("capability"); // an attribute only a privileged account may set
    QTest::newRow("the owner saves its shared file") << false << false;
    QTest::newRow("root saves it") << true << false;
    QTest::newRow("an attribute the owner may not set: refused") << false << true;
}

// A file shared through an access list stays shared after a save, with its extended
// attributes; where one cannot be kept, the save says so and changes nothing.
void TestFaultsPosix::accessListAndAttributesKept()
{
    QFETCH(bool, asRoot);
    QFETCH(bool, capability);
    if (!isRoot())
        QSKIP("another account to share with needs root to set up");
    QTemporaryDir dir;
    QVERIFY(chmodPath(dir.path(), 0777));
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QByteArray before = "[UserFormSettings]\nFormCaption=old\n";
    QVERIFY(writeFile(path, before));
    QVERIFY(chownPath(path, Daemon, Daemon));
    QVERIFY(chmodPath(path, 0644));
    if (!setAttribute(path, "user.note", "shelf 3") ||
        !setAttribute(path, "system.posix_acl_access", accessList(Nobody)))
        QSKIP("this file system keeps no access lists or user attributes");
    // Version 2 file capabilities: CAP_NET_BIND_SERVICE permitted, nothing inheritable.
    const QByteArray caps = QByteArray::fromHex("00000002"
                                                "00040000"
                                                "00000000"
                                                "00000000"
                                                "00000000");
    if (capability && !setAttribute(path, "security.capability", caps))
        QSKIP("this file system keeps no file capabilities");
    const Account saver = asRoot ? Root : Account{Daemon, Daemon, {}};
    WriterForOthers others;
    if (const QString why = others.unreachable(saver, dir.path()); !why.isEmpty())
        QSKIP(qPrintable(why));
    const Run run = others.run(
        saver, {QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")});
    if (capability) {
        QVERIFY2(run.exitCode == 1, qPrintable(run.describe()));
        QCOMPARE(run.err.trimmed(),
                 refusal(path, QStringLiteral(
                                   "Its access rights or extended attributes could not be kept.")));
        QCOMPARE(readFile(path), before);
        QCOMPARE(attribute(path, "security.capability"), caps);
        QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());
        return;
    }
    QVERIFY2(run.exitCode == 0, qPrintable(run.describe()));
    QCOMPARE(attribute(path, "user.note"), QByteArray("shelf 3"));
    QCOMPARE(attribute(path, "system.posix_acl_access"), accessList(Nobody));
    QCOMPARE(uint(statOf(path).st_uid), uint(Daemon));
    // The account it is shared with can still save it.
    const Account sharedWith{Nobody, Nobody, {}};
    if (const QString why = others.unreachable(sharedWith, dir.path()); !why.isEmpty())
        QSKIP(qPrintable(why));
    const Run shared =
        others.run(sharedWith, {QStringLiteral("text"), path, QStringLiteral("LabelCaption"),
                                QStringLiteral("2")});
    QVERIFY2(shared.exitCode == 0, qPrintable(shared.describe()));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("LabelCaption"), QString()),
             QStringLiteral("jj"));
}

void TestFaultsPosix::filesThatNeverEnd_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("link to /proc/kmsg") << "kmsg"
                                        << "The folder may not be written.";
    QTest::newRow("8 GiB sparse file")
        << "sparse"
        << "It could not be read, and saving over it would lose what it holds. It is larger than a "
           "settings file may be (64 MiB).";
    QTest::newRow("named pipe") << "pipe"
                                << "It is not a file but a folder, a pipe or a device.";
}

// Reading gives the defaults at once and saving the exact refusal: never a hang, never a crash.
void TestFaultsPosix::filesThatNeverEnd()
{
    QFETCH(QString, situation);
    QFETCH(QString, reason);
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
        if (!file.resize(qint64(8) << 30))
            QSKIP("this file system has no room for an 8 GiB sparse file");
    }
    auto removeIt = qScopeGuard([&] { QFile::remove(path); });

    const Run read = runWriter({QStringLiteral("read"), path, QStringLiteral("FormCaption")});
    QVERIFY2(read.exitCode == 0 && read.out == QLatin1String("<default>\n"),
             qPrintable(QStringLiteral("waited 20 s for the defaults; ") + read.describe()));
    const Run write = runWriter(
        {QStringLiteral("text"), path, QStringLiteral("FormCaption"), QStringLiteral("3")});
    QVERIFY2(write.exitCode == 1 && write.err.trimmed() == refusal(path, reason),
             qPrintable(QStringLiteral("waited 20 s for the refusal; ") + write.describe()));
}

// Unzipped from an archive made on Windows, a folder's name may be Latin-1 ("B\xfccher"), no
// UTF-8: the program still finds its own settings file there, byte for byte, and nothing else.
void TestFaultsPosix::programInFolderNamedInLatin1()
{
    QTemporaryDir dir;
    const QByteArray native = QFile::encodeName(dir.path()) + "/B\xfc"
                                                              "cher";
    QVERIFY(::mkdir(native.constData(), 0755) == 0);
    // Reached through a link with a plain name, since Qt cannot name the folder itself.
    const QString alias = dir.filePath(QStringLiteral("alias"));
    QVERIFY(::symlink(native.constData(), QFile::encodeName(alias).constData()) == 0);
    const QString program = alias + QStringLiteral("/Reader");
    auto removeAll = qScopeGuard([&] {
        QFile::remove(program);
        QFile::remove(alias + QStringLiteral("/Reader.INI"));
        QFile::remove(alias + QStringLiteral("/Tale.pdf"));
        ::rmdir(native.constData());
    });
    QVERIFY(QFile::copy(writerProgram(), program));
    QVERIFY(
        writeFile(alias + QStringLiteral("/Reader.INI"), "[UserFormSettings]\nFormCaption=own\n"));

    // Started from another folder, as a reader may.
    auto runThere = [&](const QStringList &args) {
        return runWriter(
            args, [&](QProcess &p) { p.setWorkingDirectory(dir.path()); }, 20000, program);
    };
    const Run read =
        runThere({QStringLiteral("read"), QStringLiteral("-"), QStringLiteral("FormCaption")});
    QVERIFY2(read.exitCode == 0 && read.out == QLatin1String("own\n"), qPrintable(read.describe()));
    const Run write = runThere({QStringLiteral("text"), QStringLiteral("-"),
                                QStringLiteral("FormCaption"), QStringLiteral("2")});
    QVERIFY2(write.exitCode == 0, qPrintable(write.describe()));
    QCOMPARE(readFile(alias + QStringLiteral("/Reader.INI")),
             QByteArray("[UserFormSettings]\nFormCaption=jj\n"));
    // A document beside the program is found there.
    QVERIFY(writeFile(alias + QStringLiteral("/Tale.pdf"), "%PDF"));
    const Run resolved =
        runThere({QStringLiteral("resolve"), QStringLiteral("-"), QStringLiteral("Tale.pdf")});
    QVERIFY2(resolved.exitCode == 0, qPrintable(resolved.describe()));
    QCOMPARE(resolved.out, QString::fromLatin1(QByteArray(native + "/Tale.pdf").toHex()) +
                               QStringLiteral("\nFound beside the program\n"));
    QCOMPARE(strays(dir.path(), {}), QStringList());
    QCOMPARE(strays(alias, {QStringLiteral("Reader"), QStringLiteral("Reader.INI"),
                            QStringLiteral("Tale.pdf")}),
             QStringList());
}

void TestFaultsPosix::programsOwnPath_data()
{
    // The second program, as "folionix" in a book folder, writes a key to its own settings file
    // after the row's change (made while it runs, or the way it is started).
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("refusal"); // empty: the key lands in the book's folionix.INI
    QTest::newRow("started as it is") << "plain"
                                      << "";
    QTest::newRow("replaced while it runs, as an update unpacked over it") << "replaced"
                                                                           << "";
    QTest::newRow("removed while it runs") << "removed"
                                           << "";
    QTest::newRow("started through the dynamic loader, as from a noexec stick") << "loader"
                                                                                << "";
    QTest::newRow("started through a link in another folder") << "link"
                                                              << "";
    QTest::newRow("its folder removed while it runs")
        << "folder removed"
        << "Unable to write to the settings file\n\nThe program cannot find its own folder, so it "
           "does not know "
           "where its settings file belongs.";
}

// The program's own path is the file it was started from, whatever happens to that file or
// however it was started: its settings file lies beside it, never beside the loader, never named
// after "folionix (deleted)".
void TestFaultsPosix::programsOwnPath()
{
    QFETCH(QString, how);
    QFETCH(QString, refusal);
    const QString loader = QStringLiteral("/lib64/ld-linux-x86-64.so.2");
    if (how == "loader" && !QFileInfo(loader).isExecutable())
        QSKIP(qPrintable(QStringLiteral("no dynamic loader at %1 on this system").arg(loader)));
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("book"));
    const QString program = book + QStringLiteral("/folionix");
    QVERIFY(QDir().mkpath(book));
    QVERIFY(QFile::copy(writerProgram(), program));
    QVERIFY(chmodPath(program, 0755));
    QString started = program;
    QStringList args{QStringLiteral("later"), QStringLiteral("-"), QStringLiteral("Saved"),
                     QStringLiteral("yes")};
    if (how == "link") {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("menu"))));
        started = dir.filePath(QStringLiteral("menu/book"));
        QVERIFY(QFile::link(program, started));
    } else if (how == "loader") {
        args.prepend(program);
        started = loader;
    }
    // Whatever the loader's folder would get, so that a failure leaves nothing there.
    auto besideLoader =
        qScopeGuard([] { QFile::remove(QStringLiteral("/lib64/ld-linux-x86-64.so.INI")); });

    QProcess writer;
    writer.start(started, args);
    QVERIFY2(writer.waitForReadyRead(20000), qPrintable(writer.readAllStandardError()));
    QCOMPARE(writer.readAll().trimmed(), QByteArray("ready"));
    if (how == "replaced") {
        // A new program written beside it, then renamed over it.
        QVERIFY(QFile::copy(writerProgram(), program + QStringLiteral(".new")));
        QVERIFY(::rename(QFile::encodeName(program + QStringLiteral(".new")).constData(),
                         QFile::encodeName(program).constData()) == 0);
    } else if (how == "removed") {
        QVERIFY(QFile::remove(program));
    } else if (how == "folder removed") {
        QVERIFY(QDir(book).removeRecursively());
    }
    writer.write("\n");
    QVERIFY(writer.waitForFinished(20000));
    const QString err = QString::fromUtf8(writer.readAllStandardError()).trimmed();
    if (!refusal.isEmpty()) {
        QCOMPARE(writer.exitCode(), 1);
        QCOMPARE(err, refusal);
    } else {
        QVERIFY2(writer.exitCode() == 0, qPrintable(err));
        QCOMPARE(TSettingsFile(book + QStringLiteral("/folionix.INI"))
                     .ReadText(Section, QStringLiteral("Saved"), {}),
                 QStringLiteral("yes"));
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("/lib64/ld-linux-x86-64.so.INI")));
    QStringList everywhere;
    for (QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        everywhere << it.next().mid(dir.path().size() + 1);
    everywhere.sort();
    QStringList expected;
    if (how != "removed" && how != "folder removed")
        expected << QStringLiteral("book/folionix");
    if (refusal.isEmpty())
        expected << QStringLiteral("book/folionix.INI");
    if (how == "link")
        expected << QStringLiteral("menu/book");
    QCOMPARE(everywhere, expected);
}

QTEST_GUILESS_MAIN(TestFaultsPosix)
#include "tst_settings_faults_posix.moc"
