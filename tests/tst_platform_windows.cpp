#include "platform/SystemColors.h"

#include <QTest>

#include <windows.h>

using namespace folionix;

// The Windows half of the desktop layer, against Windows itself.
class TestPlatformWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void systemColorsComeFromWindows_data();
    void systemColorsComeFromWindows();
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

QTEST_MAIN(TestPlatformWindows)
#include "tst_platform_windows.moc"
