#include "platform/Shell.h"
#include "platform/SystemColors.h"

#include <QFile>
#include <QTemporaryDir>

#include <QTest>

#include <windows.h>

using namespace folionix;

// The Windows half of the desktop layer, against Windows itself.
class TestPlatformWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void systemColorsComeFromWindows_data();
    void systemColorsComeFromWindows();
    void unknownTypeIsReported();
};

void TestPlatformWindows::systemColorsComeFromWindows_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("clWindow") << COLOR_WINDOW;
    QTest::newRow("clBtnFace") << COLOR_BTNFACE;
    QTest::newRow("clInfoBk") << COLOR_INFOBK;
    QTest::newRow("clMenuBar") << COLOR_MENUBAR;
}

// A colour the desktop changes now is the colour painted now, whatever Qt's palette holds.
void TestPlatformWindows::systemColorsComeFromWindows()
{
    QFETCH(int, index);
    const COLORREF previous = GetSysColor(index);
    const COLORREF chosen = RGB(12, 34, 56);
    QVERIFY(SetSysColors(1, &index, &chosen));
    const QColor painted = platform::paintColor(0x80000000u | quint32(index));
    SetSysColors(1, &index, &previous);
    QCOMPARE(painted, QColor(12, 34, 56));
}

// A document of a type no program on this computer opens: the hand-over says so, for the
// launcher to tell the reader, instead of ending without a word.
void TestPlatformWindows::unknownTypeIsReported()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString document = folder.filePath(QStringLiteral("Tale.folionix-unknown-type"));
    QFile file(document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    bool told = false;
    platform::OpenFailure::Kind kind{};
    platform::handOver(document, true, [&](platform::OpenFailure failure) {
        told = true;
        kind = failure.kind;
    });
    QTRY_VERIFY2(told, "the hand-over of an unknown type reported nothing");
    QCOMPARE(kind, platform::OpenFailure::NoProgram);
}

QTEST_MAIN(TestPlatformWindows)
#include "tst_platform_windows.moc"
