/*
 * Tests the settings core: the integer rule of ParseInteger, reads and writes of text, numbers and
 * flags through TSettingsFile, the named colours and their text form, WCAG contrast ratios, the
 * rule that derives the settings path from the program's path, and offering and copying another
 * settings file. Every test function gets its own file path, named after it, in one shared
 * temporary folder, and init deletes that file before each row. File tests write bytes directly,
 * let TSettingsFile read or write them, then compare either the exact bytes on disk or the values
 * read back through a fresh instance.
 */
#include "settings/Colors.h"
#include "settings/SettingsFile.h"
#include "settings/StartingSettings.h"
#include "support/FileSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace folionix;

namespace {

// The section every read and write here uses.
const QString Section = QStringLiteral("UserFormSettings");

using test::readFile;
using test::writeFile;

} // namespace

// The settings core: the integer rule, colours, the path rule and the accessor on real files.
class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void integerRule_data();
    void integerRule();
    void numbersAndFlags_data();
    void numbersAndFlags();
    void colorIdentifiers_data();
    void colorIdentifiers();
    void colorToText_data();
    void colorToText();
    void contrastRatio_data();
    void contrastRatio();
    void textToColorFailures_data();
    void textToColorFailures();
    void colorRoundTrip();
    void settingsPath_data();
    void settingsPath();
    void settingsFileBesideTheProgram();

    void missingFileGivesDefaultsAndFirstWriteCreatesIt();
    void exampleFileReadsAsShown();
    void savingTwiceKeepsOneLinePerKey();
    void awkwardValuesRoundTrip_data();
    void awkwardValuesRoundTrip();
    void refusedWrites_data();
    void refusedWrites();
    void folderAtSettingsPathReadsDefaults();
    void unknownPathWritesNothing();
    void neverWritesWhatItWouldNotRead_data();
    void neverWritesWhatItWouldNotRead();
    void hostileFilesGiveDefaults_data();
    void hostileFilesGiveDefaults();
    void otherSettingsFile_data();
    void otherSettingsFile();
    void startFromOtherSettings();

private:
    // Shared by all test functions, so files of earlier functions stay beside the current one.
    QTemporaryDir m_dir;
    // The current function's file, e.g. integerRule.INI for integerRule.
    QString m_path;
};

void TestSettings::init()
{
    QVERIFY(m_dir.isValid());
    // The function name keeps rows of different functions apart, and the remove makes each data
    // row start with no file.
    m_path = m_dir.filePath(QStringLiteral("%1.INI").arg(QTest::currentTestFunction()));
    QFile::remove(m_path);
}

void TestSettings::integerRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    // Each spelling gives 12: a sign or leading zero, hex after 0x, 0X, $, x or X with digits in
    // either case, leading blanks, and leading zeros after $.
    for (const char *twelve :
         {"12", "+12", "012", "0x0C", "0X0C", "$0C", "x0C", "X0c", "  12", "$00000000000C"})
        QTest::newRow(twelve) << twelve << true << 12;
    QTest::newRow("-3") << "-3" << true << -3;
    QTest::newRow("-0") << "-0" << true << 0;
    // Written as a subtraction because the literal 2147483648 does not fit an int.
    QTest::newRow("min") << "-2147483648" << true << int(-2147483647 - 1);
    QTest::newRow("max") << "2147483647" << true << 2147483647;
    // Leading zeros do not count towards overflow.
    QTest::newRow("many leading zeros") << QString(1000, u'0') + "7" << true << 7;
    // Hex is read as a 32-bit pattern, so $FFFFFFFF is -1 and not an overflow, while decimal
    // 2147483648 is refused.
    QTest::newRow("$FFFFFFFF") << "$FFFFFFFF" << true << -1;
    QTest::newRow("$80000005") << "$80000005" << true << int(0x80000005);
    QTest::newRow("0xffffffff") << "0xffffffff" << true << -1;

    // Refused: trailing text or blanks, leading tabs, decimal out of range, a sign before hex, hex
    // wider than 32 bits, a prefix or sign with no digits, blanks inside, exponents and doubled
    // signs.
    for (const char *bad : {"12pt", "2147483648", "-2147483649", "99999999999999999999",
                            "-$5",  "+0x5",       "$123456789",  "$",
                            "x",    "0x",         "-",           "+",
                            "",     "   ",        "12 ",         "\t12",
                            "1 2",  "1e3",        "0x-1",        "--1",
                            "$ 1",  "12\n",       "$0Cg",        "0x0C ",
                            "x0Cz"})
        QTest::newRow(qPrintable(QStringLiteral("bad '%1'").arg(bad))) << bad << false << 0;
    // Only ASCII digits count.
    QTest::newRow("full-width digits") << QString::fromUtf8("１２") << false << 0;
}

void TestSettings::integerRule()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // The result is empty when the text is refused.
    const auto parsed = ParseInteger(text);
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void TestSettings::numbersAndFlags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");

    // 77 and true are the defaults passed; they come back when the text is no integer.
    QTest::newRow("1") << "1" << 1 << true;
    QTest::newRow("2") << "2" << 2 << true;
    QTest::newRow("-1") << "-1" << -1 << true;
    QTest::newRow("0") << "0" << 0 << false;
    // Text that is no integer gives the number default 77 and, as a flag, the flag default.
    QTest::newRow("true") << "true" << 77 << true;
    QTest::newRow("yes") << "yes" << 77 << true;
    QTest::newRow("empty") << "" << 77 << true;
    QTest::newRow("12pt") << "12pt" << 77 << true;
}

void TestSettings::numbersAndFlags()
{
    QFETCH(QString, stored);
    QFETCH(int, number);
    QFETCH(bool, flag);
    TSettingsFile ini(m_path);
    // The raw text is written, then read by a second instance, so the values come from the file.
    ini.WriteText(Section, QStringLiteral("Value"), stored);
    const TSettingsFile reader(m_path);
    QCOMPARE(reader.ReadNumber(Section, QStringLiteral("Value"), 77), number);
    QCOMPARE(reader.ReadFlag(Section, QStringLiteral("Value"), true), flag);
    // With false as default the flag is true only for a nonzero integer; no row stores 77, so
    // number != 77 singles out the rows whose text was refused.
    QCOMPARE(reader.ReadFlag(Section, QStringLiteral("Value"), false), number != 0 && number != 77);
}

void TestSettings::colorIdentifiers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("value");
    // All 52 identifiers with their values, written out here rather than taken from the table
    // under test.
    const std::pair<const char *, quint32> expected[] = {
        {"clBlack", 0x00000000},
        {"clMaroon", 0x00000080},
        {"clGreen", 0x00008000},
        {"clOlive", 0x00008080},
        {"clNavy", 0x00800000},
        {"clPurple", 0x00800080},
        {"clTeal", 0x00808000},
        {"clGray", 0x00808080},
        {"clSilver", 0x00C0C0C0},
        {"clRed", 0x000000FF},
        {"clLime", 0x0000FF00},
        {"clYellow", 0x0000FFFF},
        {"clBlue", 0x00FF0000},
        {"clFuchsia", 0x00FF00FF},
        {"clAqua", 0x00FFFF00},
        {"clWhite", 0x00FFFFFF},
        {"clMoneyGreen", 0x00C0DCC0},
        {"clSkyBlue", 0x00F0CAA6},
        {"clCream", 0x00F0FBFF},
        {"clMedGray", 0x00A4A0A0},
        {"clScrollBar", 0x80000000},
        {"clBackground", 0x80000001},
        {"clActiveCaption", 0x80000002},
        {"clInactiveCaption", 0x80000003},
        {"clMenu", 0x80000004},
        {"clWindow", 0x80000005},
        {"clWindowFrame", 0x80000006},
        {"clMenuText", 0x80000007},
        {"clWindowText", 0x80000008},
        {"clCaptionText", 0x80000009},
        {"clActiveBorder", 0x8000000A},
        {"clInactiveBorder", 0x8000000B},
        {"clAppWorkSpace", 0x8000000C},
        {"clHighlight", 0x8000000D},
        {"clHighlightText", 0x8000000E},
        {"clBtnFace", 0x8000000F},
        {"clBtnShadow", 0x80000010},
        {"clGrayText", 0x80000011},
        {"clBtnText", 0x80000012},
        {"clInactiveCaptionText", 0x80000013},
        {"clBtnHighlight", 0x80000014},
        {"cl3DDkShadow", 0x80000015},
        {"cl3DLight", 0x80000016},
        {"clInfoText", 0x80000017},
        {"clInfoBk", 0x80000018},
        {"clHotLight", 0x8000001A},
        {"clGradientActiveCaption", 0x8000001B},
        {"clGradientInactiveCaption", 0x8000001C},
        {"clMenuHighlight", 0x8000001D},
        {"clMenuBar", 0x8000001E},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
    };
    // The static_assert fails when a row is dropped here, and the count check fails when the table
    // under test gains or loses an identifier.
    static_assert(std::size(expected) == 52);
    QCOMPARE(ColorIdentifiers.size(), std::size(expected));
    for (const auto &[name, value] : expected)
        QTest::newRow(name) << QString::fromLatin1(name) << value;
}

void TestSettings::colorIdentifiers()
{
    QFETCH(QString, name);
    QFETCH(quint32, value);
    // Names match without regard to ASCII case, but the text written is always the table's
    // spelling.
    QCOMPARE(ColorToText(value), name);
    QCOMPARE(TextToColor(name), value);
    QCOMPARE(TextToColor(name.toUpper()), value);
    QCOMPARE(TextToColor(name.toLower()), value);
}

void TestSettings::colorToText_data()
{
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("cream") << 0x00F0FBFFu << "clCream";
    QTest::newRow("button face") << 0x8000000Fu << "clBtnFace";
    // A value without a name becomes $ and eight upper-case hex digits.
    QTest::newRow("RGB without name") << 0x00E6F5FFu << "$00E6F5FF";
    // 0x80000019 sits between named system colours yet has no name.
    QTest::newRow("system colour 25") << 0x80000019u << "$80000019";
    QTest::newRow("small value keeps zeros") << 0x00000001u << "$00000001";
    QTest::newRow("hex letters upper case") << 0x00abcdefu << "$00ABCDEF";
}

void TestSettings::colorToText()
{
    QFETCH(quint32, color);
    QFETCH(QString, text);
    QCOMPARE(ColorToText(color), text);
    // The text form parses back to the same value.
    QCOMPARE(TextToColor(text), color);
}

void TestSettings::contrastRatio_data()
{
    // Ratios as WCAG 2 gives them, to two places.
    QTest::addColumn<TColor>("first");
    QTest::addColumn<TColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << clBlack << clWhite << 21.0;
    QTest::newRow("white on black, either way round") << clWhite << clBlack << 21.0;
    QTest::newRow("the same colour") << TColor(0x00336699) << TColor(0x00336699) << 1.0;
    // Maroon puts 128 in red and navy puts it in blue; linearised, 128 gives 0.216, so the
    // luminances are 0.0459 and 0.0156 and the ratio is 0.0959/0.0656, about 1.46.
    QTest::newRow("maroon on navy") << TColor(0x00000080) << TColor(0x00800000) << 1.46;
    // 118 linearises to 0.181, so 1.05/0.231 gives 4.54, just above the 4.5 that WCAG AA asks of
    // body text.
    QTest::newRow("grey #767676 on white, just readable") << TColor(0x00767676) << clWhite << 4.54;
    QTest::newRow("grey #777777 on white, just not") << TColor(0x00777777) << clWhite << 4.48;
    // Red alone has luminance 0.2126, so 1.05/0.2626 gives 3.998, which rounds to 4.0.
    QTest::newRow("pure red on white") << TColor(0x000000FF) << clWhite << 4.0;
}

void TestSettings::contrastRatio()
{
    QFETCH(TColor, first);
    QFETCH(TColor, second);
    QFETCH(double, ratio);
    // Rounding to two places lets the exact comparison succeed.
    QCOMPARE(std::round(ContrastRatio(first, second) * 100) / 100, ratio);
}

void TestSettings::textToColorFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<quint32>("color");
    // Bare integers in any accepted form are read as colours, and -1 sets all 32 bits.
    QTest::newRow("$FF") << "$FF" << true << 0xFFu;
    QTest::newRow("255") << "255" << true << 0xFFu;
    QTest::newRow("0xFF") << "0xFF" << true << 0xFFu;
    QTest::newRow("0x00FF0000") << "0x00FF0000" << true << 0x00FF0000u;
    QTest::newRow("-1") << "-1" << true << 0xFFFFFFFFu;
    QTest::newRow("red") << "red" << false << 0u;
    QTest::newRow("empty") << "" << false << 0u;
    QTest::newRow("$123456789") << "$123456789" << false << 0u;
    // Blanks around a name are not trimmed, and the text is no integer either.
    QTest::newRow("blank before name") << " clRed" << false << 0u;
    QTest::newRow("blank after name") << "clRed " << false << 0u;
    // The long s folds to S under Unicode rules, but only ASCII case folding counts.
    QTest::newRow("non-ASCII case fold") << QString::fromUtf8("clſilver") << false << 0u;
}

void TestSettings::textToColorFailures()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(quint32, color);
    // Failure is thrown as EConvertError, whose message quotes the text unchanged.
    try {
        const TColor result = TextToColor(text);
        QVERIFY2(valid, "conversion should have failed");
        QCOMPARE(result, color);
    } catch (const EConvertError &error) {
        QVERIFY2(!valid, error.what());
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestSettings::colorRoundTrip()
{
    // A fixed seed repeats the same values on every run; full 32-bit values cover RGB, system
    // colours and the high bits.
    QRandomGenerator random(42);
    for (int i = 0; i < 20000; ++i) {
        const TColor color = random.generate();
        QCOMPARE(TextToColor(ColorToText(color)), color);
    }
}

void TestSettings::settingsPath_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");
    // The last extension of the file name is replaced by .INI, or .INI is appended when there is
    // none; dots in folder names are ignored, a trailing dot counts as an empty extension, and
    // backslashes separate folders too.
    QTest::newRow("extension") << "/books/Reader.exe"
                               << "/books/Reader.INI";
    QTest::newRow("two extensions") << "/books/Reader.setup.exe"
                                    << "/books/Reader.setup.INI";
    QTest::newRow("dot in folder only") << "/books.old/Reader"
                                        << "/books.old/Reader.INI";
    QTest::newRow("no extension") << "/opt/folionix/folionix"
                                  << "/opt/folionix/folionix.INI";
    QTest::newRow("trailing dot") << "/books/Reader."
                                  << "/books/Reader.INI";
    QTest::newRow("Windows extension") << "C:\\Books\\Reader.exe"
                                       << "C:\\Books\\Reader.INI";
    QTest::newRow("Windows dotted folder") << "C:\\Books.old\\Reader"
                                           << "C:\\Books.old\\Reader.INI";
    // A program that cannot tell where it lies has no settings file: never ".INI" in the
    // current folder.
    QTest::newRow("path unknown") << ""
                                  << "";
}

void TestSettings::settingsPath()
{
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(SettingsFilePathFor(executable), settings);
}

// The running program's own path, as the system reports it: tst_settings(.exe) -> tst_settings.INI.
void TestSettings::settingsFileBesideTheProgram()
{
    // Uses the test program's own location.
    QCOMPARE(SettingsFilePath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/tst_settings.INI"));
}

void TestSettings::missingFileGivesDefaultsAndFirstWriteCreatesIt()
{
    {
        // Reading a missing file gives every default and does not create it, as checked after the
        // block.
        const TSettingsFile ini(m_path);
        QCOMPARE(ini.ReadText(Section, QStringLiteral("FormCaption"), QStringLiteral("dflt")),
                 QStringLiteral("dflt"));
        QCOMPARE(ini.ReadNumber(Section, QStringLiteral("FontSize"), 8), 8);
        QCOMPARE(ini.ReadFlag(Section, QStringLiteral("FontBold"), false), false);
    }
    QVERIFY(!QFile::exists(m_path));

    TSettingsFile ini(m_path);
    ini.WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("Tales"));
    // Lines end as the system's text files do: LF, CRLF on Windows.
    QCOMPARE(readFile(m_path), test::asNewFile("[UserFormSettings]\nFormCaption=Tales\n"));
    // The same instance reads back what it wrote.
    QCOMPARE(ini.ReadText(Section, QStringLiteral("FormCaption"), QString()),
             QStringLiteral("Tales"));
    // Numbers are written in decimal and flags as 1 or 0, and each new key is appended after the
    // existing ones.
    ini.WriteNumber(Section, QStringLiteral("FontSize"), -5);
    ini.WriteFlag(Section, QStringLiteral("FontBold"), true);
    ini.WriteFlag(Section, QStringLiteral("FontItalics"), false);
    QCOMPARE(
        readFile(m_path),
        test::asNewFile(
            "[UserFormSettings]\nFormCaption=Tales\nFontSize=-5\nFontBold=1\nFontItalics=0\n"));
    // Neither the lock nor a temporary file is left behind.
    const QStringList files = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Hidden entries are listed too, so dot-named leftovers would show; the other functions' files
    // in the shared folder all end in .INI.
    QCOMPARE(files.filter(QStringLiteral(".INI")).size(), files.size());
}

void TestSettings::exampleFileReadsAsShown()
{
    QVERIFY(writeFile(m_path, test::testData(QStringLiteral("example.ini"))));
    const TSettingsFile ini(m_path);
    QCOMPARE(ini.ReadText(Section, QStringLiteral("Button2"), QStringLiteral("x")),
             QStringLiteral("Fog Bell"));
    // A key that is present with an empty value gives an empty string, not the default.
    QCOMPARE(ini.ReadText(Section, QStringLiteral("Button5"), QStringLiteral("x")), QString(""));
    QCOMPARE(TextToColor(ini.ReadText(Section, QStringLiteral("FormColor"), QString())),
             0x00E6F5FFu);
    QCOMPARE(TextToColor(ini.ReadText(Section, QStringLiteral("FontColor"), QString())),
             0x00000080u);
    QCOMPARE(ini.ReadNumber(Section, QStringLiteral("FontSize"), 0), 10);
    QCOMPARE(ini.ReadFlag(Section, QStringLiteral("FontBold"), false), true);
    QCOMPARE(ini.ReadFlag(Section, QStringLiteral("FontItalics"), true), false);
    // A key that exists only in another section gives the default.
    QCOMPARE(ini.ReadText(QStringLiteral("Other"), QStringLiteral("Button2"), QStringLiteral("x")),
             QStringLiteral("x"));
}

void TestSettings::savingTwiceKeepsOneLinePerKey()
{
    const QByteArray before = test::testData(QStringLiteral("example.ini"));
    QVERIFY(writeFile(m_path, before));
    // Two rounds with fresh instances: the second overwrites the first round's values. Equal line
    // counts show that no key was duplicated, and Button4, present with an empty value, is filled
    // in place.
    for (int round = 0; round < 2; ++round) {
        TSettingsFile ini(m_path);
        for (const char *key : {"FormCaption", "Button4", "FontSize"})
            ini.WriteText(Section, QString::fromLatin1(key), QStringLiteral("v%1").arg(round));
    }
    const QByteArray after = readFile(m_path);
    QCOMPARE(after.count('\n'), before.count('\n'));
    // Apart from the three values, the file must be byte for byte the same.
    QCOMPARE(after, QByteArray(before)
                        .replace("FormCaption=Tales from the Lighthouse", "FormCaption=v1")
                        .replace("Button4=\n", "Button4=v1\n")
                        .replace("FontSize=10", "FontSize=v1"));
}

void TestSettings::awkwardValuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("line breaks") << "First line\r\nSecond line\nThird";
    QTest::newRow("outer blanks") << "  both ends  ";
    QTest::newRow("quotes") << "\"quoted\" and 'single'";
    QTest::newRow("backslashes") << "C:\\Books\\new\\tale.pdf";
    QTest::newRow("structure characters") << "[Section]\nKey=value ; comment # too";
    QTest::newRow("tabs") << "\tcol1\tcol2\t";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Ça t'intéresse? Ωμέγα 日本語 📚");
    // There is no length limit below the file-size cap.
    QTest::newRow("long, no limit") << QString(100000, u'x') + "end";
    QTest::newRow("lone backslash at end") << "ends with \\";
    // Includes a NUL character inside the value.
    QTest::newRow("control characters") << QString(QChar(1)) + "a" + QChar(0) + "b";
}

void TestSettings::awkwardValuesRoundTrip()
{
    QFETCH(QString, value);
    QVERIFY(writeFile(m_path, test::testData(QStringLiteral("example.ini"))));
    {
        TSettingsFile ini(m_path);
        // The block ends before the read, so the value is read by a fresh instance from disk.
        ini.WriteText(Section, QStringLiteral("InfoButtonText"), value);
    }
    const TSettingsFile ini(m_path);
    QCOMPARE(ini.ReadText(Section, QStringLiteral("InfoButtonText"), QString()), value);
    // The neighbouring key is untouched by the awkward value.
    QCOMPARE(ini.ReadText(Section, QStringLiteral("FormColor"), QString()),
             QStringLiteral("$00E6F5FF"));
}

void TestSettings::refusedWrites_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only file") << "read-only file"
                                    << "The file is read-only.";
    QTest::newRow("missing folder") << "missing folder"
                                    << "Its folder does not exist.";
    QTest::newRow("path is a folder") << "path is a folder"
                                      << "It is not a file but a folder, a pipe or a device.";
}

void TestSettings::refusedWrites()
{
    QFETCH(QString, situation);
    QFETCH(QString, reason);
    // A folder of its own, so permission changes and made-up folders stay out of the shared one.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Reader.INI"));
    const QByteArray before = test::testData(QStringLiteral("example.ini"));
    if (situation == "missing folder") {
        path = dir.filePath(QStringLiteral("gone/Reader.INI"));
    } else if (situation == "path is a folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Reader.INI")));
    } else {
        QVERIFY(writeFile(path, before));
        // On Windows this sets the read-only attribute.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    TSettingsFile ini(path);
    try {
        ini.WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
        QFAIL("the write should have been refused");
    } catch (const EIniFileException &error) {
        // The message is the path in native separators, a blank line, then the reason.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Unable to write to %1\n\n%2")
                                                      .arg(QDir::toNativeSeparators(path), reason));
    }
    if (situation == "read-only file") {
        // A refused write leaves the file as it was and creates no extra file.
        QCOMPARE(readFile(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Reader.INI")});
        // Write permission is given back before the temporary folder is removed.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        // No file has appeared, either in the missing folder or in place of the folder.
        QVERIFY(!QFileInfo(path).isFile());
    }
}

void TestSettings::folderAtSettingsPathReadsDefaults()
{
    // Makes a folder at the path where the settings file belongs.
    QVERIFY(QDir().mkpath(m_path));
    const TSettingsFile ini(m_path);
    QCOMPARE(ini.ReadText(Section, QStringLiteral("FormCaption"), QStringLiteral("d")),
             QStringLiteral("d"));
    // Reading has not replaced the folder with a file.
    QVERIFY(!QFileInfo(m_path).isFile());
    QDir(m_path).removeRecursively();
}

// With no path of its own the program reads defaults and refuses to save, saying why.
void TestSettings::unknownPathWritesNothing()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    // The guard restores the current folder even when QFAIL returns early.
    auto back = qScopeGuard([&] { QDir::setCurrent(previous); });
    // Braces, because with parentheses this line would declare a function.
    TSettingsFile ini{QString()};
    QCOMPARE(ini.ReadText(Section, QStringLiteral("FormCaption"), QStringLiteral("d")),
             QStringLiteral("d"));
    try {
        ini.WriteText(Section, QStringLiteral("FormCaption"), QStringLiteral("new"));
        QFAIL("a write without a path reported success");
    } catch (const EIniFileException &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral(
                     "Unable to write to the settings file\n\nThe program cannot find its own "
                     "folder, so it does not know where its settings file belongs."));
    }
    // Nothing at all, hidden entries included, has been created in the current folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestSettings::neverWritesWhatItWouldNotRead_data()
{
    // The file a save of InfoButtonText makes: the section line, "InfoButtonText=", the value and
    // a line break.
    QTest::addColumn<qint64>("fileSize");
    QTest::addColumn<bool>("saved");
    // 64 MiB, i.e. 67108864 bytes, is the largest file a save may produce.
    QTest::newRow("64 MiB exactly: saved") << (qint64(64) << 20) << true;
    QTest::newRow("one byte over: refused") << (qint64(64) << 20) + 1 << false;
}

// A file larger than the program reads would read as missing from then on: every setting lost
// to the launcher, and every later save refused.
void TestSettings::neverWritesWhatItWouldNotRead()
{
    QFETCH(qint64, fileSize);
    QFETCH(bool, saved);
    const QByteArray before = "[UserFormSettings]\nFormCaption=kept\n";
    QVERIFY(writeFile(m_path, before));
    // sizeof counts the terminating NUL, hence the -1; the overhead is 36 + 16 = 52 bytes, so the
    // value is 67108812 characters in the first row.
    const qint64 overhead = before.size() + qint64(sizeof("InfoButtonText=\n") - 1);
    const QString value(qsizetype(fileSize - overhead), u'v');
    bool refused = false;
    try {
        // A temporary instance, so nothing stays open afterwards.
        TSettingsFile(m_path).WriteText(Section, QStringLiteral("InfoButtonText"), value);
    } catch (const EIniFileException &error) {
        refused = true;
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("Unable to write to %1\n\nThe file would be too large.")
                     .arg(QDir::toNativeSeparators(m_path)));
    }
    QCOMPARE(refused, !saved);
    if (saved) {
        // The saved file is exactly the row's size and its value reads back in full.
        QCOMPARE(QFileInfo(m_path).size(), fileSize);
        QCOMPARE(TSettingsFile(m_path)
                     .ReadText(Section, QStringLiteral("InfoButtonText"), QString())
                     .size(),
                 value.size());
    } else {
        // A refused save leaves the earlier file unchanged.
        QCOMPARE(readFile(m_path), before);
    }
    QFile::remove(m_path);
}

void TestSettings::hostileFilesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("caption");
    // Filled from a seeded generator, so the garbage is the same on every run.
    QByteArray garbage(1 << 16, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &c : garbage)
        c = char(random.bounded(256));
    // The leading newline starts the section on its own line after junk that has no final line
    // break.
    const QByteArray section("\n[UserFormSettings]\nFormCaption=found\n");
    // Content that holds no such section gives defaults; the section is still found after any
    // amount of junk.
    QTest::newRow("empty") << QByteArray() << "default";
    QTest::newRow("NUL bytes") << QByteArray(1 << 16, '\0') << "default";
    QTest::newRow("NUL bytes, then the section") << QByteArray(1 << 16, '\0') + section << "found";
    QTest::newRow("binary garbage") << garbage << "default";
    QTest::newRow("garbage, then the section") << garbage + section << "found";
    QTest::newRow("1 MB line, then the section") << QByteArray(1 << 20, 'x') + section << "found";
    // 50 MiB is below the 64 MiB cap, so the file is read in full.
    QTest::newRow("50 MB, the section last") << QByteArray(50 << 20, '=') + section << "found";
    // The wanted section comes after 100000 others.
    QTest::newRow("100 000 sections")
        << QByteArray("[S]\nk=v\n").repeated(100000) + section << "found";
}

void TestSettings::hostileFilesGiveDefaults()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, caption);
    QVERIFY(writeFile(m_path, bytes));
    const TSettingsFile ini(m_path);
    QCOMPARE(ini.ReadText(Section, QStringLiteral("FormCaption"), QStringLiteral("default")),
             caption);
    QCOMPARE(ini.ReadNumber(Section, QStringLiteral("FontSize"), 8), 8);
    QFile::remove(m_path);
}

void TestSettings::otherSettingsFile_data()
{
    // What the renamed program's folder holds ("/" ends a folder's name), and the settings file
    // it offers to start from.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("offered");
    // A single other file ending in .ini, in any case, is offered; a second candidate means none
    // is offered.
    QTest::newRow("the book's") << QStringList{"folionix.INI", "Tale.pdf"}
                                << QStringLiteral("folionix.INI");
    QTest::newRow("any case") << QStringList{"book.ini"} << QStringLiteral("book.ini");
    QTest::newRow("none") << QStringList{"Tale.pdf", "folionix.INI.pdf"} << QString();
    QTest::newRow("two to choose from") << QStringList{"folionix.INI", "other.ini"} << QString();
    QTest::newRow("a folder of that name") << QStringList{"folionix.INI/"} << QString();
    QTest::newRow("a folder beside the book's")
        << QStringList{"old.INI/", "folionix.INI"} << QStringLiteral("folionix.INI");
    // Names starting with a dot are skipped, as are names that do not end in .ini.
    QTest::newRow("saves' leftovers and hidden ones")
        << QStringList{".folionix.INI.tmp", "folionix.INI.lock", ".hidden.ini", "folionix.INI"}
        << QStringLiteral("folionix.INI");
    // The program's own file is never offered.
    QTest::newRow("its own") << QStringList{QStringLiteral("\u00d3l\u00f6fs Geschichten.INI")}
                             << QString();
}

void TestSettings::otherSettingsFile()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, offered);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &entry : entries) {
        // A trailing slash marks an entry to be made as a folder.
        const QString name = entry.endsWith(u'/') ? entry.chopped(1) : entry;
        const QString path = folder.filePath(name);
        QVERIFY(entry.endsWith(u'/') ? QDir().mkdir(path) : test::writeFile(path, "[x]\n"));
    }
    const QString own = folder.filePath(QStringLiteral("\u00d3l\u00f6fs Geschichten.INI"));
    // Given the own file's path, returns the full path of the offered file or an empty string.
    const QString found = OtherSettingsFile(own);
    QCOMPARE(found, offered.isEmpty() ? QString() : folder.filePath(offered));
}

// The copy is the other file byte for byte; the other stays; a file of the own name that came
// meanwhile is kept; a vanished one is named in the refusal.
void TestSettings::startFromOtherSettings()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString other = folder.filePath(QStringLiteral("folionix.INI"));
    const QString own = folder.filePath(QStringLiteral("Tales.INI"));
    // Starts with a UTF-8 byte order mark and uses CRLF line ends, which the copy must keep.
    const QByteArray bytes("\xef\xbb\xbf[UserFormSettings]\r\nFormCaption=\xc3\x93l\xc3\xb6"
                           "f\r\n");
    QVERIFY(test::writeFile(other, bytes));
    StartSettingsFrom(other, own);
    QCOMPARE(test::readFile(own), bytes);
    QCOMPARE(test::readFile(other), bytes);
    // Reads the copy through the Key overload despite the byte order mark and the CRLF line ends.
    QCOMPARE(TSettingsFile(own).ReadText(Key::FormCaption, QString()),
             QStringLiteral("\u00d3l\u00f6f"));

    // The own file already exists, so the second call must keep it.
    QVERIFY(test::writeFile(own, "[UserFormSettings]\nFormCaption=Mine\n"));
    StartSettingsFrom(other, own);
    QCOMPARE(test::readFile(own), QByteArray("[UserFormSettings]\nFormCaption=Mine\n"));

    QVERIFY(QFile::remove(own));
    QVERIFY(QFile::remove(other));
    // With both files gone the call must throw, naming the vanished file in the reason.
    try {
        StartSettingsFrom(other, own);
        QFAIL("a vanished file was copied");
    } catch (const EIniFileException &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 test::refusal(own, QDir::toNativeSeparators(other) +
                                        QStringLiteral(" is no longer there.")));
    }
    // A refused start leaves no own file behind.
    QVERIFY(!QFile::exists(own));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
