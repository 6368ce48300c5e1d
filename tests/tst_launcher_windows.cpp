#include "launcher/FolionixUtils.h"

#include <QApplication>
#include <QTest>

#include <windows.h>

using namespace folionix;

// The launcher on Windows, against the colours Windows itself shows.
class TestLauncherWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linkContrastsWithTheDesktopsWindowColour();
};

// The link line on a window of a desktop colour is weighed by what the desktop shows.
void TestLauncherWindows::linkContrastsWithTheDesktopsWindowColour()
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

QTEST_MAIN(TestLauncherWindows)
#include "tst_launcher_windows.moc"
