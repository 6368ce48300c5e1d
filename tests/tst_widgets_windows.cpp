#include "platform/Shell.h"
#include "support/GuiSupport.h"
#include "widgets/HandOver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace folionix;
using folionix::test::MessageBoxWatcher;

// The Windows shell's hand-over for real, with types and schemes no program takes.
class TestWidgetsWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readerIsToldWhenNothingOpens_data();
    void readerIsToldWhenNothingOpens();
    void shellRefusalsComeBackWithTheirReason();
};

namespace {

// Real Windows answers a type without a program with its "Open with" window, which waits for a
// person; Wine has none, so the program's own report is what the reader gets there.
bool underWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

} // namespace

void TestWidgetsWindows::readerIsToldWhenNothingOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");
    QTest::newRow("a document of a type no program takes")
        << QStringLiteral("Fog Bell.folionix-no-such-type")
        << QStringLiteral("\u201cFog Bell.folionix-no-such-type\u201d cannot be opened: no program "
                          "on this computer opens this type of file.\n\nInstall a program for "
                          "such files, then try again.");
    QTest::newRow("an address of a scheme no program takes")
        << QStringLiteral("folionix-no-such-scheme:Fog Bell")
        << QStringLiteral("\u201cfolionix-no-such-scheme:Fog Bell\u201d cannot be opened: no mail "
                          "program or web browser on this computer takes this address.");
}

// The reader hears once, in the program's words, and the program goes on.
void TestWidgetsWindows::readerIsToldWhenNothingOpens()
{
    QFETCH(QString, name);
    QFETCH(QString, told);
    const bool document = !platform::hasUrlScheme(name);
    if (document && !underWine())
        QSKIP("Windows shows its own \"Open with\" window here, which waits for a person");
    QTemporaryDir books;
    QVERIFY(books.isValid());
    if (document) {
        QFile file(books.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    MessageBoxWatcher boxes;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(books.path());
    widgets::handOverDocument(name);
    QDir::setCurrent(previous);
    QCOMPARE(boxes.texts(), QStringList{told});
}

// What the shell refuses for another reason comes back with Windows' own code for it.
void TestWidgetsWindows::shellRefusalsComeBackWithTheirReason()
{
    QTemporaryDir books;
    QVERIFY(books.isValid());
    QList<platform::OpenFailure> failures;
    platform::handOver(books.filePath(QStringLiteral("gone before it was opened.txt")), true,
                       [&](platform::OpenFailure failure) { failures << failure; });
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().kind, platform::OpenFailure::Refused);
    QCOMPARE(failures.first().systemCode, int(ERROR_FILE_NOT_FOUND));
}

QTEST_MAIN(TestWidgetsWindows)
#include "tst_widgets_windows.moc"
