#include "settings/SettingsFile.h"
#include "support/FaultSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace folionix;
using namespace folionix::test;

// What Windows does differently: a file another program holds open cannot be replaced.
class TestFaultsWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fileHeldOpenByAnotherProgram();
};

// The save waits a moment for the other program, then says it could not write and keeps the
// old file; once the other program lets go, the same save goes through.
void TestFaultsWindows::fileHeldOpenByAnotherProgram()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Reader.INI"));
    QVERIFY(writeFile(path, oldSettings()));
    QProcess other;
    other.start(writerProgram(), {QStringLiteral("open"), path});
    QVERIFY2(other.waitForReadyRead(20000), "the other program did not open the file");
    QCOMPARE(other.readAll().trimmed(), QByteArray("open"));

    QElapsedTimer clock;
    clock.start();
    try {
        TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
        QFAIL("a save over a file held open by another program reported success");
    } catch (const EIniFileException &error) {
        QCOMPARE(QString::fromUtf8(error.what()), refusal(path, QStringLiteral("The file is locked by another program.")));
    }
    qInfo("refused after %lld ms", clock.elapsed());
    QCOMPARE(readFile(path), oldSettings());
    QCOMPARE(strays(dir.path(), {QStringLiteral("Reader.INI")}), QStringList());

    other.write("\n");
    QVERIFY(other.waitForFinished(20000));
    TSettingsFile(path).WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
    QCOMPARE(TSettingsFile(path).ReadText(Section, QStringLiteral("FormCaption"), QString()), QStringLiteral("new"));
}

QTEST_GUILESS_MAIN(TestFaultsWindows)
#include "tst_faults_windows.moc"
