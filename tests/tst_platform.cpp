/*
 * Checks the platform layer's per-desktop behaviour through its public calls alone. hasUrlScheme
 * is fed a table of texts. resolveTarget runs against files the test lays out itself, in a
 * temporary current folder and beside the test program. paintColor runs under a palette whose
 * every colour is distinct, and a direct check covers plain colours and storedColor. Every test
 * that changes shared process state (the current folder, the application palette, files beside the
 * program) restores it before its comparisons, so a failed comparison leaves nothing behind.
 */
#include "platform/Shell.h"
#include "platform/SystemColors.h"
#include "support/FileSupport.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

using namespace folionix;

// What differs per desktop, through the platform layer alone: where a document name leads,
// addresses told from files, and the colours the system's colour values paint.
class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void urlSchemes_data();
    void urlSchemes();
    void whereNamesLead_data();
    void whereNamesLead();
    void systemColorsFollowPalette_data();
    void systemColorsFollowPalette();
    void plainColorsPaintTheirBytes();
};

void TestPlatform::urlSchemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("scheme");
    QTest::newRow("https") << "https://example.org/books" << true;
    QTest::newRow("mailto") << "mailto:author@example.org" << true;
    QTest::newRow("file URL") << "file:///tmp/x.pdf" << true;
    QTest::newRow("plain address") << "author@example.org" << false;
    // Both drive-letter rows read as no scheme, even though the letter and colon could pass for a
    // one-letter scheme.
    QTest::newRow("drive letter") << "C:\\Books\\a.pdf" << false;
    QTest::newRow("relative name") << "Fog Bell.pdf" << false;
    QTest::newRow("drive letter, forward slashes") << "C:/Books/a.pdf" << false;
}

void TestPlatform::urlSchemes()
{
    QFETCH(QString, text);
    QFETCH(bool, scheme);
    QCOMPARE(platform::hasUrlScheme(text), scheme);
}

void TestPlatform::whereNamesLead_data()
{
    // Files: "here" lies in the current folder, "beside" beside the program, "both" in both.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("where"); // current, program, absolute or the address itself
    using K = platform::Target::Kind;
    // The where column names the folder that the resolved text must lie in, or says the text comes
    // back unchanged.
    QTest::newRow("in the current folder") << "tst_platform here.txt" << int(K::File) << "current";
    QTest::newRow("beside the program only")
        << "tst_platform beside.txt" << int(K::File) << "program";
    // The current folder wins over the program's folder when both hold the name.
    QTest::newRow("in both: the current folder's")
        << "tst_platform both.txt" << int(K::File) << "current";
    // A name with a colon still counts as a file when one exists beside the program; without one,
    // the next rows show it read as an address.
    QTest::newRow("a colon, beside the program: a file")
        << "tst:platform colon.pdf" << int(K::File) << "program";
    QTest::newRow("nowhere") << "nowhere.pdf" << int(K::Missing) << "current";
    // For an absolute name that is missing, only the name itself is looked in.
    QTest::newRow("absolute, missing") << "/no/such/tale.pdf" << int(K::Missing) << "absolute";
    QTest::newRow("web address") << "https://example.org" << int(K::Address) << "address";
    QTest::newRow("a colon, no such file: an address")
        << "tst:nowhere.pdf" << int(K::Address) << "address";
    // Only whitespace resolves to Nothing; its where is empty, so no text is compared.
    QTest::newRow("blank") << " \t " << int(K::Nothing) << "";
}

void TestPlatform::whereNamesLead()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, where);
    const QDir programDir(QCoreApplication::applicationDirPath());
    QTemporaryDir current;
    const QString previous = QDir::currentPath();
    // The scratch folder becomes the current folder only for the resolveTarget call, so relative
    // names resolve into it.
    QDir::setCurrent(current.path());
    const QStringList besideProgram{"tst_platform beside.txt", "tst_platform both.txt",
                                    "tst:platform colon.pdf"};
    for (const QString &file : besideProgram) {
        // Only a failure to create the colon name skips the row; the current folder is restored
        // first, because QSKIP returns at once.
        if (!test::touch(programDir.filePath(file)) && file.contains(u':')) {
            QDir::setCurrent(previous);
            QSKIP("this system allows no colon in a file name");
        }
    }
    for (const QString file : {"tst_platform here.txt", "tst_platform both.txt"})
        QVERIFY(test::touch(QDir(current.path()).filePath(file)));

    // The resolution is taken before any cleanup, and the files beside the program are removed
    // before any comparison, so a failing row still removes them.
    const platform::Target target = platform::resolveTarget(name);
    QDir::setCurrent(previous);
    for (const QString &file : besideProgram)
        QFile::remove(programDir.filePath(file));

    QCOMPARE(int(target.kind), kind);
    const QString inCurrent = QDir(current.path()).filePath(name);
    if (where == "current")
        QCOMPARE(target.text, inCurrent);
    else if (where == "program")
        QCOMPARE(target.text, programDir.filePath(name));
    else if (where == "absolute" || where == "address")
        QCOMPARE(target.text, name);
    // A missing relative name reports both places searched, in order: the current folder, then the
    // program's folder. For example, "nowhere.pdf" lists current/nowhere.pdf and then
    // programDir/nowhere.pdf.
    if (kind == int(platform::Target::Kind::Missing)) {
        QStringList expected{where == "absolute" ? name : inCurrent};
        if (where != "absolute")
            expected << programDir.filePath(name);
        QCOMPARE(target.lookedIn, expected);
    }
}

void TestPlatform::systemColorsFollowPalette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("role");
    // The index column is the low part of a stored system colour, and each row names the palette
    // group and role expected to supply it.
    QTest::newRow("clWindow") << 5 << int(QPalette::Active) << int(QPalette::Base);
    QTest::newRow("clWindowText") << 8 << int(QPalette::Active) << int(QPalette::Text);
    QTest::newRow("clHighlight") << 13 << int(QPalette::Active) << int(QPalette::Highlight);
    QTest::newRow("clHighlightText")
        << 14 << int(QPalette::Active) << int(QPalette::HighlightedText);
    QTest::newRow("clBtnFace") << 15 << int(QPalette::Active) << int(QPalette::Button);
    QTest::newRow("clGrayText") << 17 << int(QPalette::Disabled) << int(QPalette::Text);
    QTest::newRow("clBtnText") << 18 << int(QPalette::Active) << int(QPalette::ButtonText);
    QTest::newRow("clInfoText") << 23 << int(QPalette::Active) << int(QPalette::ToolTipText);
    QTest::newRow("clInfoBk") << 24 << int(QPalette::Active) << int(QPalette::ToolTipBase);
    // An index with no colour of its own falls back to the Window role.
    QTest::newRow("index 25, unused") << 25 << int(QPalette::Active) << int(QPalette::Window);
}

// Each desktop colour paints as the running style's colour that plays its part.
void TestPlatform::systemColorsFollowPalette()
{
    QFETCH(int, index);
    QFETCH(int, group);
    QFETCH(int, role);
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        QSKIP("Windows paints the system's own colours (tst_platform_windows)");
    const QPalette saved = QGuiApplication::palette();
    QPalette distinct = saved;
    // Each group and role gets its own colour (r*10, g*80, 7), so the painted colour reveals which
    // pair was read. Every channel stays under 256: clGrayText, for example, reads Disabled (1)
    // and Text (6) and so paints (60, 80, 7).
    for (int g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            distinct.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r),
                              QColor(r * 10, g * 80, 7));
    }
    QGuiApplication::setPalette(distinct);
    // Setting the high bit marks the value as a system colour index rather than plain bytes.
    const QColor painted = platform::paintColor(0x80000000u | quint32(index));
    QGuiApplication::setPalette(saved);
    QCOMPARE(painted, QColor(role * 10, group * 80, 7));
}

void TestPlatform::plainColorsPaintTheirBytes()
{
    // A plain colour holds red in its lowest byte: 0x00E6F5FF has red FF, green F5 and blue E6,
    // and storedColor gives back the same value.
    QCOMPARE(platform::paintColor(0x00E6F5FF), QColor(255, 245, 230));
    QCOMPARE(platform::storedColor(QColor(255, 245, 230)), 0x00E6F5FFu);
    QCOMPARE(platform::paintColor(0x1FFFFFFF), QColor(255, 255, 255)); // clNone: its low bytes
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
