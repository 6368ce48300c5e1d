#include "launcher/FolionixUtils.h"
#include "platform/SystemColors.h"

#include <QApplication>
#include <QTest>

#include <windows.h>

using namespace folionix;

// The Windows half of the desktop layer, against Windows itself.
class TestPlatformWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void systemColorsComeFromWindows_data();
    void systemColorsComeFromWindows();
    void linkContrastsWithTheDesktopsWindowColour();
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

// The link line on a window of a desktop colour is weighed by what the desktop shows.
void TestPlatformWindows::linkContrastsWithTheDesktopsWindowColour()
{
    const int index = COLOR_WINDOW;
    const COLORREF previous = GetSysColor(index);
    const COLORREF dark = RGB(16, 16, 48), light = RGB(250, 250, 250);
    QVERIFY(SetSysColors(1, &index, &dark));
    const TColor onDark = GetContrastingColor(clWindow);
    QVERIFY(SetSysColors(1, &index, &light));
    const TColor onLight = GetContrastingColor(clWindow);
    SetSysColors(1, &index, &previous);
    QCOMPARE(onDark, clWhite);
    QCOMPARE(onLight, clBlack);
}

QTEST_MAIN(TestPlatformWindows)
#include "tst_platform_windows.moc"
