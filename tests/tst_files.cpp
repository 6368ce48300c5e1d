#include "files/SaveLock.h"
#include "files/TextCut.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace folionix;
using files::detail::SeenLock;

// The file room's rules: when a save lock nobody holds was left behind, that clearing one never
// removes a live lock, and how a text is cut for showing.
class TestFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lockLeftBehind_data();
    void lockLeftBehind();
    void clearingSparesNewLock();
    void cutWithEllipsis_data();
    void cutWithEllipsis();
};

void TestFiles::lockLeftBehind_data()
{
    QTest::addColumn<int>("holder"); // SeenLock::Holder
    QTest::addColumn<QByteArray>("identity");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("leftBehind");

    using H = SeenLock::Holder;
    const qint64 grace = files::detail::NamelessLockGrace.count();
    const qint64 unwatched = files::detail::UnwatchedLockAge.count();
    const qint64 old = 24 * 3600 * 1000;
    // This copy of the program, running on this machine; the same with a process number beyond
    // any system's (Linux stops at 2^22), so one that runs nowhere.
    const QByteArray running = files::detail::lockIdentity();
    const QByteArray gone = running.left(running.lastIndexOf(' ') + 1) + "2147483644\n";
    const QByteArray otherMachine =
        "folionix " + QSysInfo::kernelType().toUtf8() + " another-machine 4242\n";
    // This machine under the other system (a Windows program under Wine, or the Linux one
    // beside it): its process numbers are not this system's.
    const QByteArray otherSystem =
        QByteArray(QSysInfo::kernelType() == QLatin1String("winnt") ? "folionix linux"
                                                                    : "folionix winnt") +
        running.mid(running.indexOf(' ', 9));
    const QByteArray otherProgram = "notepad" + gone.mid(gone.indexOf(' '));

    // Someone holds its byte-range lock: never, named or not, however old.
    QTest::newRow("held, named, old") << int(H::Live) << running << old << false;
    QTest::newRow("held, nameless, old") << int(H::Live) << QByteArray() << old << false;

    // Nobody holds it: a Linux program's named lock at once; a nameless one only after the grace,
    // its maker perhaps still locking it; a Windows program's (which Windows deletes itself when
    // its holder ends) only once it is still there after UnwatchedLockAge.
    const QByteArray linuxLock =
        "folionix linux " + files::detail::LockSystem::machine() + " 4242\n";
    const QByteArray windowsLock =
        "folionix winnt " + files::detail::LockSystem::machine() + " 4242\n";
    QTest::newRow("nobody, a Linux program's, new")
        << int(H::None) << linuxLock << qint64(0) << true;
    QTest::newRow("nobody, a Linux program's of another machine, new")
        << int(H::None) << QByteArray("folionix linux another-machine 4242\n") << qint64(0) << true;
    QTest::newRow("nobody, a Windows program's, new")
        << int(H::None) << windowsLock << qint64(0) << false;
    QTest::newRow("nobody, a Windows program's, at the age")
        << int(H::None) << windowsLock << unwatched << false;
    QTest::newRow("nobody, a Windows program's, past the age")
        << int(H::None) << windowsLock << unwatched + 1 << true;
    QTest::newRow("nobody, nameless, new") << int(H::None) << QByteArray() << qint64(0) << false;
    QTest::newRow("nobody, nameless, at the grace")
        << int(H::None) << QByteArray() << grace << false;
    QTest::newRow("nobody, nameless, past the grace")
        << int(H::None) << QByteArray() << grace + 1 << true;
    QTest::newRow("nobody, name cut short, at the grace")
        << int(H::None) << running.chopped(1) << grace << false;
    QTest::newRow("nobody, name cut short, past the grace")
        << int(H::None) << running.chopped(1) << grace + 1 << true;

    // No byte-range locks: a process of this system on this machine is asked; any other lock
    // counts as left only after UnwatchedLockAge.
    QTest::newRow("no ranges, this machine, running, old")
        << int(H::Unknown) << running << old << false;
    QTest::newRow("no ranges, this machine, not running, new")
        << int(H::Unknown) << gone << qint64(0) << true;
    QTest::newRow("no ranges, another machine, at the age")
        << int(H::Unknown) << otherMachine << unwatched << false;
    QTest::newRow("no ranges, another machine, past the age")
        << int(H::Unknown) << otherMachine << unwatched + 1 << true;
    QTest::newRow("no ranges, other system, at the age")
        << int(H::Unknown) << otherSystem << unwatched << false;
    QTest::newRow("no ranges, other system, past the age")
        << int(H::Unknown) << otherSystem << unwatched + 1 << true;
    QTest::newRow("no ranges, another program's name, new")
        << int(H::Unknown) << otherProgram << qint64(0) << false;
    QTest::newRow("no ranges, nameless, at the age")
        << int(H::Unknown) << QByteArray() << unwatched << false;
    QTest::newRow("no ranges, nameless, past the age")
        << int(H::Unknown) << QByteArray() << unwatched + 1 << true;
    // A name cut short is no name: not asked about its process, whether it runs or not.
    QTest::newRow("no ranges, cut short, not running, new")
        << int(H::Unknown) << gone.chopped(1) << qint64(0) << false;
    QTest::newRow("no ranges, cut short, running, past the age")
        << int(H::Unknown) << running.chopped(1) << unwatched + 1 << true;
}

void TestFiles::lockLeftBehind()
{
    QFETCH(int, holder);
    QFETCH(QByteArray, identity);
    QFETCH(qint64, ageMs);
    QFETCH(bool, leftBehind);
    SeenLock seen;
    seen.kind = SeenLock::Kind::Lock;
    seen.holder = SeenLock::Holder(holder);
    seen.identity = identity;
    seen.ageMs = ageMs;
    QCOMPARE(files::detail::leftBehind(seen), leftBehind);
}

// A killed holder's lock is opened to be cleared; meanwhile its name goes to a new holder's lock
// (the other program let go of its own and took the next). The clearer must leave that one be:
// removing it would let two saves write at once, each deleting the other's temporary.
void TestFiles::clearingSparesNewLock()
{
    using files::detail::LockSystem;
    QTemporaryDir dir;
    const QString settings = QDir(dir.path()).filePath(QStringLiteral("Reader.INI"));
    const QString lockPath = settings + QStringLiteral(".lock");
    {
        QFile left(lockPath);
        QVERIFY(left.open(QIODevice::WriteOnly));
        QVERIFY(left.write("folionix linux " + LockSystem::machine() + " 4242\n") > 0);
    }
    files::detail::SaveLock next(settings);
    files::FileFailure taken{files::FileError::Failed, 0, {}};
    files::detail::setBeforeClearing([&] {
        files::detail::setBeforeClearing({});
        QVERIFY(QFile::rename(lockPath, lockPath + QStringLiteral(".old")));
        taken = next.acquire(std::chrono::milliseconds(2000), {});
    });
    auto unhook = qScopeGuard([] { files::detail::setBeforeClearing({}); });
    const LockSystem::Removal removal = LockSystem::removeLeftBehind(lockPath);
    QVERIFY2(!taken, "the new holder could not take the lock");
    QCOMPARE(int(removal), int(LockSystem::Removal::Held));
    const SeenLock seen = LockSystem::look(lockPath);
    QCOMPARE(int(seen.kind), int(SeenLock::Kind::Lock));
    QCOMPARE(int(seen.holder), int(SeenLock::Holder::Live));
    QCOMPARE(seen.identity, files::detail::lockIdentity());
}

void TestFiles::cutWithEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    const QString face = QString::fromUcs4(U"\U0001F600"); // two UTF-16 units
    QTest::newRow("shorter") << "Tales" << 6 << "Tales";
    QTest::newRow("exactly the length") << "Tales" << 5 << "Tales";
    QTest::newRow("one over") << "Tales!" << 5 << QStringLiteral("Tales\u2026");
    QTest::newRow("a character in two halves at the cut")
        << QStringLiteral("Tale") + face + "s" << 5 << QStringLiteral("Tale\u2026");
    QTest::newRow("a whole character at the cut")
        << QStringLiteral("Tal") + face + "s" << 5
        << QStringLiteral("Tal") + face + QStringLiteral("\u2026");
    QTest::newRow("nothing shown") << "Tales" << 0 << QStringLiteral("\u2026");
}

// Captions, names in reports and message boxes are cut by this one rule.
void TestFiles::cutWithEllipsis()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, shown);
    QCOMPARE(files::cutWithEllipsis(text, length), shown);
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
