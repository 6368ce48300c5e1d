/*
 * Exercises the INI text layer by parsing bytes with IniDocument::fromBytes, reading with value(),
 * writing with setValue or setValues, and comparing toBytes() against expected bytes. The bytes
 * come either from fixture files loaded through testData or from literals. Most write tests also
 * re-parse the output, so they check both the layout of the bytes and what those bytes read back
 * as. Value quoting is tested directly through ini::encodeValue and ini::decodeValue. The per-line
 * choice between UTF-8 and Windows-1252 is pinned down through files::utf8CharAt.
 */
#include "files/Utf8.h"
#include "settings/IniDocument.h"
#include "settings/ValueQuoting.h"
#include "support/FileSupport.h"

#include <QRandomGenerator>
#include <QTest>

using folionix::IniDocument;
using folionix::test::testData;

// The INI text layer: fixture files in, expected files out.
class TestIniDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot ending in _data fills a table of rows, and QTest runs the slot of the same name
    // without the suffix once for each row.
    void readRules_data();
    void readRules();
    void exampleFile();
    void firstDuplicateOnEveryReadPath();
    void writes_data();
    void writes();
    void unchangedValueKeepsLine_data();
    void unchangedValueKeepsLine();
    void encodings_data();
    void encodings();
    void severalKeysInOneWrite();
    void valueForms_data();
    void valueForms();
    void storedFormsWeNeverWrite_data();
    void storedFormsWeNeverWrite();
    void noValueInjectsLines();
    void arbitraryBytesRoundTrip();
    void utf8Rule_data();
    void utf8Rule();
};

void TestIniDocument::readRules_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("expected");

    // Most rows look in this section. The row at the next-but-two line shows that the section
    // name, like the key, is matched without regard to letter case.
    const QString s = QStringLiteral("UserFormSettings");
    QTest::newRow("blanks around key and value")
        << s << "FormCaption" << true << "Tales from the Lighthouse";
    QTest::newRow("key case ignored") << s << "LabelCaption" << true << "Write to the author";
    QTest::newRow("section case ignored") << "userformsettings"
                                          << "formcaption" << true << "Tales from the Lighthouse";
    // A key whose line is commented out, with either ; or #, is not present at all.
    QTest::newRow("; comment") << s << "Button1" << false << "";
    QTest::newRow("# comment") << s << "Button2" << false << "";
    QTest::newRow("= inside value") << s << "Button3" << true << "a=b=c";
    // An empty value still counts as present, which is why value() returns an optional rather than
    // an empty string for a missing key.
    QTest::newRow("empty value is a value") << s << "Button4" << true << "";
    QTest::newRow("quoted blanks kept") << s << "Button5" << true << "  padded  ";
    QTest::newRow("escaped quotes") << s << "Button6" << true << "He said \"hi\"";
    QTest::newRow("backslashes literal")
        << s << "Manuscript1" << true << "C:\\Books\\new\\tale.pdf";
    QTest::newRow("quoted Windows path") << s << "Manuscript2" << true << "C:\\Books\\tale.pdf";
    // Quotes are stripped only when they enclose the whole value. A quote at just one end stays as
    // part of the text.
    QTest::newRow("unclosed quote literal") << s << "Manuscript3" << true << "\"unclosed";
    QTest::newRow("trailing quote literal") << s << "Manuscript4" << true << "ends with quote\"";
    QTest::newRow("empty quotes") << s << "Manuscript5" << true << "";
    QTest::newRow("tabs trimmed") << s << "Manuscript6" << true << "tabbed";
    // The fixture gives FontSize more than once, and the first line's value, 8, is the one read.
    QTest::newRow("first key wins") << s << "FontSize" << true << "8";
    // A key that comes before any section header belongs to no section, so looking it up under s
    // finds nothing.
    QTest::newRow("key before any section") << s << "Global" << false << "";
    QTest::newRow("line without =") << s << "not a key line" << false << "";
    QTest::newRow("other section, blanks in header") << "Other"
                                                     << "InfoButtonText" << true << "from other";
    // The key is expected to be absent under s, even though the row above finds it under Other.
    QTest::newRow("first section wins") << s << "InfoButtonText" << false << "";
    QTest::newRow("missing section") << "Nowhere"
                                     << "FormCaption" << false << "";
}

void TestIniDocument::readRules()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, expected);
    // The fixture is parsed again for every row, so no row's lookups can build on those of an
    // earlier row.
    const IniDocument doc = IniDocument::fromBytes(testData(QStringLiteral("ini/read-rules.ini")));
    const auto value = doc.value(section, key);
    QCOMPARE(value.has_value(), present);
    // The value is dereferenced only when it is present. For absent rows the expected column is an
    // empty placeholder.
    if (present)
        QCOMPARE(*value, expected);
}

void TestIniDocument::exampleFile()
{
    const IniDocument doc = IniDocument::fromBytes(testData(QStringLiteral("example.ini")));
    const QString s = QStringLiteral("UserFormSettings");
    QCOMPARE(doc.value(s, u"Button1"), QStringLiteral("The Keeper's Daughter"));
    QCOMPARE(doc.value(s, u"Button4"), QString(""));
    QCOMPARE(doc.value(s, u"Manuscript3"), QStringLiteral("LastLight.rtf"));
    QCOMPARE(doc.value(s, u"InfoButtonText"),
             QStringLiteral("Three short novels. Each button opens one in the program that your "
                            "computer uses for its type of file."));
    // Values come back as raw text. A colour written as $00E6F5FF is not interpreted in any way.
    QCOMPARE(doc.value(s, u"FormColor"), QStringLiteral("$00E6F5FF"));
    QCOMPARE(doc.value(s, u"FontName"), QStringLiteral("Bookman Old Style"));
    QCOMPARE(doc.value(s, u"FontStrikeout"), QStringLiteral("0"));
    // Nothing changes a file that is written back unchanged.
    QCOMPARE(doc.toBytes(), testData(QStringLiteral("example.ini")));
}

// The first read scans, later ones use an index: the first of two keys wins on both paths.
void TestIniDocument::firstDuplicateOnEveryReadPath()
{
    // Key A appears three times: as A=first, as "a = second" with different case and spaces, and
    // under a second header naming the same section in upper case. Every read must return first.
    const QByteArray bytes =
        "[UserFormSettings]\nA=first\nB=b\na = second\n[USERFORMSETTINGS]\nA=third\n";
    // A fresh document is made for each pass, so the first lookup lands on A itself, on another
    // key, or on a key that does not exist, before the repeated reads of a.
    for (const char *before : {"A", "B", "Missing"}) {
        const IniDocument doc = IniDocument::fromBytes(bytes);
        (void)doc.value(u"UserFormSettings", QString::fromLatin1(before));
        // Repeating the read three times checks that later lookups agree with the first one.
        for (int read = 0; read < 3; ++read)
            QCOMPARE(doc.value(u"userformsettings", u"a"), QStringLiteral("first"));
    }
}

void TestIniDocument::writes_data()
{
    // A fixture name N stands for two files: ini/N.in.ini is parsed and ini/N.out.ini holds the
    // exact bytes expected after the write.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("replace in place, other lines kept") << "replace"
                                                        << "FormCaption"
                                                        << "New caption";
    QTest::newRow("append after last line of section") << "append"
                                                       << "FontSize"
                                                       << "10";
    QTest::newRow("new section at end, missing newline") << "newsection"
                                                         << "FormCaption"
                                                         << "X";
    QTest::newRow("CRLF kept for new lines") << "crlf"
                                             << "B"
                                             << "2";
    QTest::newRow("CR-only line ends") << "crlast"
                                       << "C"
                                       << "3";
    QTest::newRow("mixed line ends: no lines merge") << "mixed"
                                                     << "K"
                                                     << "v";
    QTest::newRow("byte-order mark kept") << "bom"
                                          << "A" << QString::fromUtf8("été");
    QTest::newRow("Windows-1252 line kept") << "cp1252"
                                            << "Button2"
                                            << "x";
    QTest::newRow("UTF-8 lines kept beside a Windows-1252 one")
        << "mixed-encodings"
        << "Button4" << QString::fromUtf8("Grün");
    QTest::newRow("replaced Windows-1252 line becomes UTF-8")
        << "cp1252-key" << QString::fromUtf8("Café") << "neu";
    QTest::newRow("UTF-16 LE written back as UTF-16 LE") << "utf16le"
                                                         << "Button1" << QString::fromUtf8("Één");
    QTest::newRow("UTF-16 BE written back as UTF-16 BE") << "utf16be"
                                                         << "Button1" << QString::fromUtf8("Één");
    QTest::newRow("two UTF-8 marks kept") << "two-marks"
                                          << "A"
                                          << "2";
    QTest::newRow("case kept, value replaced") << "case"
                                               << "FormCaption"
                                               << "b";
    QTest::newRow("first of duplicates replaced") << "duplicates"
                                                  << "A"
                                                  << "9";
    // The value holds CRLF breaks and a section header, and the expected output must carry it on
    // one quoted line.
    QTest::newRow("line breaks quoted") << "multiline"
                                        << "InfoButtonText"
                                        << "Line one\r\n[Evil]\r\nFormColor=clBlack";
    // Writing into an empty file has to create both the section and the key, even when the value
    // is empty.
    QTest::newRow("empty file, empty value") << "empty"
                                             << "Button4"
                                             << "";
    // Beside the lines that keep their bytes because their value does not change:
    QTest::newRow("Windows-1252 value in other letter case")
        << "cp1252-case"
        << "Button1" << QString::fromUtf8("CAFÉ");
    QTest::newRow("value of the second of two keys") << "cp1252-twice"
                                                     << "A" << QString::fromUtf8("Café");
    // The value itself begins and ends with quotes, so it cannot be stored bare. As the
    // "surrounding quotes" row of valueForms shows, it gets quoted and escaped.
    QTest::newRow("stored form of a quoted value") << "quoted"
                                                   << "Manuscript1"
                                                   << "\"C:\\Books\\tale.pdf\"";
    QTest::newRow("UTF-16 LE: odd last byte, lone surrogates kept")
        << "utf16le-odd" << QString::fromUtf8("größe") << QString::fromUtf8("groß");
    QTest::newRow("UTF-16 BE: odd last byte, lone surrogate kept")
        << "utf16be-odd"
        << "Button1" << QString::fromUtf8("Één");
    QTest::newRow("UTF-16 BE: new key before the odd last byte") << "utf16be-append"
                                                                 << "New"
                                                                 << "v";
}

void TestIniDocument::writes()
{
    QFETCH(QString, fixture);
    QFETCH(QString, key);
    QFETCH(QString, value);
    IniDocument doc =
        IniDocument::fromBytes(testData(QStringLiteral("ini/%1.in.ini").arg(fixture)));
    // Every write row sets its key in UserFormSettings.
    doc.setValue(u"UserFormSettings", key, value);
    QCOMPARE(doc.toBytes(), testData(QStringLiteral("ini/%1.out.ini").arg(fixture)));
    // Re-parsing the written bytes checks that the value reads back, not just that the bytes
    // match.
    QCOMPARE(IniDocument::fromBytes(doc.toBytes()).value(u"UserFormSettings", key), value);
}

// The editor writes every key at every save: a key given the value it already reads as keeps
// its line byte for byte, whatever its encoding, quoting or blanks.
void TestIniDocument::unchangedValueKeepsLine_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The file column names a whole file, because these rows draw both on the write fixtures' .in
    // files and on read-rules.ini.
    QTest::newRow("Windows-1252 value") << "cp1252-case.in.ini"
                                        << "Button1" << QString::fromUtf8("Café");
    QTest::newRow("Windows-1252 key name")
        << "cp1252-key.in.ini" << QString::fromUtf8("CAFÉ") << "old";
    QTest::newRow("first of two keys") << "cp1252-twice.in.ini"
                                       << "a" << QString::fromUtf8("Thé");
    QTest::newRow("quoted Windows path") << "quoted.in.ini"
                                         << "Manuscript1"
                                         << "C:\\Books\\tale.pdf";
    QTest::newRow("escaped quotes") << "read-rules.ini"
                                    << "Button6"
                                    << "He said \"hi\"";
    QTest::newRow("blanks around the value") << "read-rules.ini"
                                             << "FormCaption"
                                             << "Tales from the Lighthouse";
    QTest::newRow("empty quotes") << "read-rules.ini"
                                  << "Manuscript5"
                                  << "";
    // The line reads as U+FFFD where the lone surrogate stands. Setting that same decoded text
    // must still keep the original surrogate bytes, so the check compares values as read, not
    // re-encoded bytes.
    QTest::newRow("UTF-16 LE line with a lone surrogate")
        << "utf16le-odd.in.ini"
        << "Note" << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("UTF-16 BE line with a lone surrogate, odd last byte")
        << "utf16be-odd.in.ini"
        << "Last" << QString::fromUtf8("z\uFFFD");
}

void TestIniDocument::unchangedValueKeepsLine()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray bytes = testData(QStringLiteral("ini/") + file);
    IniDocument doc = IniDocument::fromBytes(bytes);
    // This first establishes that the value being written is exactly what the line already reads
    // as.
    QCOMPARE(doc.value(u"UserFormSettings", key), value);
    doc.setValue(u"UserFormSettings", key, value);
    // Because the value is unchanged, the whole file must come back byte for byte.
    QCOMPARE(doc.toBytes(), bytes);
}

// Each line is read in its own encoding: UTF-8 where it is valid, Windows-1252 where not.
void TestIniDocument::encodings_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // In mixed-encodings, one line with a stray byte falls back to Windows-1252 while the UTF-8
    // lines before and after it read as UTF-8.
    QTest::newRow("UTF-8 before a stray byte") << "mixed-encodings"
                                               << "Button1" << QString::fromUtf8("Grün");
    QTest::newRow("the stray byte's line") << "mixed-encodings"
                                           << "Button2" << QString::fromUtf8("Café");
    QTest::newRow("UTF-8 after a stray byte") << "mixed-encodings"
                                              << "Button3" << QString::fromUtf8("Ωμέγα");
    QTest::newRow("Windows-1252 key name") << "cp1252-key" << QString::fromUtf8("café") << "old";
    // In Windows-1252 the bytes above 0x7F include € and curly quotes, not just Latin-1 letters.
    QTest::newRow("Windows-1252 curly quotes") << "cp1252"
                                               << "Button1" << QString::fromUtf8("Café € “");
    QTest::newRow("UTF-16 LE") << "utf16le"
                               << "FormCaption" << QString::fromUtf8("Grüße");
    QTest::newRow("UTF-16 BE") << "utf16be"
                               << "FormCaption" << QString::fromUtf8("Grüße");
    QTest::newRow("two UTF-8 marks") << "two-marks"
                                     << "A"
                                     << "1";
    // A lone UTF-16 surrogate reads as U+FFFD, yet the unchanged file still writes back
    // identically.
    QTest::newRow("UTF-16 LE lone lead surrogate") << "utf16le-odd"
                                                   << "Note" << QString::fromUtf8("a\uFFFDb");
    QTest::newRow("UTF-16 LE lone trail surrogate after a pair")
        << "utf16le-odd"
        << "Caption" << QString::fromUtf8("\U0001F4DA \uFFFD");
    QTest::newRow("UTF-16 BE lone surrogate before an odd last byte")
        << "utf16be-odd"
        << "Last" << QString::fromUtf8("z\uFFFD");
    QTest::newRow("UTF-16 LE, a second mark") << "utf16le-two-marks"
                                              << "A"
                                              << "1";
    // The last character of the file, no line break after it: two and four bytes in the text held.
    QTest::newRow("UTF-16 LE, a character of two bytes ending a line")
        << "utf16le-end"
        << "FormCaption" << QString::fromUtf8("Grüß");
    QTest::newRow("UTF-16 LE, a pair ending the file") << "utf16le-end"
                                                       << "Last" << QString::fromUtf8("\U0001F4DA");
}

void TestIniDocument::encodings()
{
    QFETCH(QString, fixture);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const QByteArray bytes = testData(QStringLiteral("ini/%1.in.ini").arg(fixture));
    const IniDocument doc = IniDocument::fromBytes(bytes);
    QCOMPARE(doc.value(u"UserFormSettings", key), expected);
    // Reading alone must never change the bytes, whatever the encoding.
    QCOMPARE(doc.toBytes(), bytes);
}

// One write of several keys: values replaced where they stand, new keys after the section's
// last line in the order given, the last of two values of one key winning.
void TestIniDocument::severalKeysInOneWrite()
{
    // CRLF line ends and a blank line between the sections. Other holds its own A, which must stay
    // untouched.
    IniDocument doc =
        IniDocument::fromBytes("[UserFormSettings]\r\nA=1\r\nB=2\r\n\r\n[Other]\r\nA=x\r\n");
    // Traced: b is matched to B without regard to case, and B's later value deux wins over two. C
    // and D are new, so they are added in the order first given, after B and before the blank
    // line. Each takes its first spelling, and C ends up as three. A is replaced in place with
    // one.
    doc.setValues(
        u"UserFormSettings",
        {{"C", "3"}, {"b", "two"}, {"D", "4"}, {"A", "one"}, {"C", "three"}, {"B", "deux"}});
    QCOMPARE(
        doc.toBytes(),
        QByteArray(
            "[UserFormSettings]\r\nA=one\r\nB=deux\r\nC=three\r\nD=4\r\n\r\n[Other]\r\nA=x\r\n"));
    // A section that does not exist is appended at the end with the file's CRLF ends. " w " gets
    // quoted because of its outer blanks.
    doc.setValues(u"New", {{"K", "v"}, {"L", " w "}});
    QVERIFY(doc.toBytes().endsWith("[Other]\r\nA=x\r\n[New]\r\nK=v\r\nL=\" w \"\r\n"));

    // All keys as the editor saves them: only the line whose value ends up different changes,
    // also when a key is set to another value and then back within the same write.
    doc = IniDocument::fromBytes("[UserFormSettings]\nA=Caf\xE9\nB=\"C:\\x\"\nC=Th\xE9\n");
    // A goes to other and then back to Café within the same write. Only its final value counts, so
    // its Windows-1252 line stays and only C is rewritten.
    doc.setValues(u"UserFormSettings", {{"A", QString::fromUtf8("Café")},
                                        {"B", "C:\\x"},
                                        {"C", "new"},
                                        {"a", "other"},
                                        {"A", QString::fromUtf8("Café")}});
    QCOMPARE(doc.toBytes(), QByteArray("[UserFormSettings]\nA=Caf\xE9\nB=\"C:\\x\"\nC=new\n"));
}

void TestIniDocument::valueForms_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    // Rows that need no quoting are stored bare, including backslashes, =, ;, [ and inner quotes.
    QTest::newRow("plain") << "Fog Bell"
                           << "Fog Bell";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("Windows path") << "C:\\Books\\tale.pdf"
                                  << "C:\\Books\\tale.pdf";
    QTest::newRow("= ; [ inside") << "a=b; [c]"
                                  << "a=b; [c]";
    QTest::newRow("starts with ;") << "; not a comment"
                                   << "; not a comment";
    QTest::newRow("inner quotes") << "say \"hi\" now"
                                  << "say \"hi\" now";
    QTest::newRow("lone quote") << "\""
                                << "\"";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Ærø – ünïcødé 📚")
                               << QString::fromUtf8("Ærø – ünïcødé 📚");
    // Quoting starts only with outer blanks, control characters or surrounding quotes. Inside
    // quotes, tab, CR and LF become \t, \r and \n, and other control characters become \x with two
    // lower-case hex digits.
    QTest::newRow("leading and trailing blanks") << "  x  "
                                                 << "\"  x  \"";
    QTest::newRow("tab") << "a\tb"
                         << "\"a\\tb\"";
    QTest::newRow("CRLF") << "one\r\ntwo"
                          << "\"one\\r\\ntwo\"";
    QTest::newRow("surrounding quotes") << "\"quoted\""
                                        << "\"\\\"quoted\\\"\"";
    // Inside quotes a backslash is doubled, although the bare Windows path row above keeps its
    // backslashes single.
    QTest::newRow("backslash in quoted value") << " C:\\x"
                                               << "\" C:\\\\x\"";
    QTest::newRow("control characters")
        << QString(QChar(0)) + QChar(0x1F) + QChar(0x7F) << "\"\\x00\\x1f\\x7f\"";
    QTest::newRow("quote pair only") << "\"\""
                                     << "\"\\\"\\\"\"";
}

void TestIniDocument::valueForms()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    // Both directions are checked, so encodeValue and decodeValue stay exact inverses on these
    // rows.
    QCOMPARE(folionix::ini::encodeValue(value), stored);
    QCOMPARE(folionix::ini::decodeValue(stored), value);
}

// Quoted values written by hand or by another program: escapes in either letter case are read,
// and a value with a backslash that starts none of them loses only its quotes.
void TestIniDocument::storedFormsWeNeverWrite_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("value");

    // Hex digits are read in either case. For example, \x4A decodes to J.
    QTest::newRow("hex digits in upper case") << "\"a\\x4A\\x7F\""
                                              << "aJ\x7F";
    // Once an escape is invalid, nothing in the value is decoded. In the next row even the valid
    // \n stays as two characters, and only the outer quotes are removed.
    QTest::newRow("a hex escape cut short") << "\"a\\x4\""
                                            << "a\\x4";
    QTest::newRow("a hex escape without hex digits") << "\"\\xG0\\n\""
                                                     << "\\xG0\\n";
    // A backslash just before the closing quote does not escape that quote, so the value ends with
    // a literal backslash.
    QTest::newRow("a backslash before the closing quote") << "\"a\\\""
                                                          << "a\\";
}

void TestIniDocument::storedFormsWeNeverWrite()
{
    QFETCH(QString, stored);
    QFETCH(QString, value);
    QCOMPARE(folionix::ini::decodeValue(stored), value);
}

void TestIniDocument::noValueInjectsLines()
{
    IniDocument doc = IniDocument::fromBytes("[UserFormSettings]\nFormColor=clCream\n");
    // The value carries an LF, a section header, a CR and a second key, in an attempt to add lines
    // of its own.
    doc.setValue(u"UserFormSettings", u"Button1",
                 u"x\n[UserFormSettings]\nFormColor=clBlack\rFontBold=1");
    const IniDocument reread = IniDocument::fromBytes(doc.toBytes());
    // FormColor keeps clCream and FontBold never appears, so none of the text in the value became
    // a line.
    QCOMPARE(reread.value(u"UserFormSettings", u"FormColor"), QStringLiteral("clCream"));
    QCOMPARE(reread.value(u"UserFormSettings", u"FontBold"), std::nullopt);
    // Exactly three LFs remain: the header, FormColor and the Button1 line. So both of the value's
    // line breaks were escaped.
    QCOMPARE(doc.toBytes().count('\n'), 3);
}

// Any bytes parse, and a value written into them reads back exactly while the rest keeps its
// bytes up to the changed line.
void TestIniDocument::arbitraryBytesRoundTrip()
{
    // The fixed seed makes every run produce the same 3000 inputs, so any failure can be repeated.
    QRandomGenerator random(20261211);
    // Giving the size explicitly keeps the bytes after the embedded zero byte, which would
    // otherwise end the array.
    const QByteArray alphabet("[]=;#\" \t\r\n\\abcKey\x00\xff\xc3\xa9", 22);
    for (int round = 0; round < 3000; ++round) {
        // Each input is 0 to 199 bytes drawn from the alphabet, so brackets, =, quotes, line
        // breaks and invalid UTF-8 all get mixed.
        QByteArray bytes(random.bounded(200), Qt::Uninitialized);
        for (char &c : bytes)
            c = alphabet[random.bounded(alphabet.size())];
        IniDocument doc = IniDocument::fromBytes(bytes);
        QString value;
        // Values are 0 to 11 characters from U+0001 to U+02FE. That range covers control
        // characters and accented letters but never a surrogate.
        for (int i = random.bounded(12); i > 0; --i)
            value += QChar(char16_t(random.bounded(1, 0x2FF)));
        doc.setValue(u"Sec", u"Key", value);
        const QByteArray written = doc.toBytes();
        const IniDocument reread = IniDocument::fromBytes(written);
        QCOMPARE(reread.value(u"Sec", u"Key"), value);
        // Re-serializing the re-parsed document must give the same bytes again, so one write
        // reaches a fixed point.
        QCOMPARE(reread.toBytes(), written);
    }
}

// Where a UTF-8 character is valid: each side of every limit of the rule. A settings line of
// those bytes reads as that character when it is valid and as Windows-1252 otherwise.
void TestIniDocument::utf8Rule_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A row with length 0 expects no character at all, and its code is then 0 and unused.
    QTest::addColumn<int>("length"); // 0: no character starts there
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("asLine");

    QTest::newRow("two bytes, the smallest")
        << QByteArray("\xC2\x80") << 2 << 0x80u << QString(QChar(0x80));
    // Bytes that fail the rule read as one Windows-1252 character per byte, so C1 BF reads as
    // U+00C1 U+00BF.
    QTest::newRow("two bytes, overlong")
        << QByteArray("\xC1\xBF") << 0 << 0u << QString::fromUtf16(u"\u00C1\u00BF");
    QTest::newRow("three bytes, the smallest")
        << QByteArray("\xE0\xA0\x80") << 3 << 0x800u << QString(QChar(0x800));
    QTest::newRow("three bytes, overlong")
        << QByteArray("\xE0\x9F\xBF") << 0 << 0u << QString::fromUtf16(u"\u00E0\u0178\u00BF");
    QTest::newRow("the last before the surrogates")
        << QByteArray("\xED\x9F\xBF") << 3 << 0xD7FFu << QString(QChar(0xD7FF));
    // In the asLine column, 0x80 appears as U+20AC, the character Windows-1252 gives that byte.
    QTest::newRow("the first surrogate")
        << QByteArray("\xED\xA0\x80") << 0 << 0u << QString::fromUtf16(u"\u00ED\u00A0\u20AC");
    QTest::newRow("the last surrogate")
        << QByteArray("\xED\xBF\xBF") << 0 << 0u << QString::fromUtf16(u"\u00ED\u00BF\u00BF");
    QTest::newRow("the first after the surrogates")
        << QByteArray("\xEE\x80\x80") << 3 << 0xE000u << QString(QChar(0xE000));
    QTest::newRow("four bytes, the smallest")
        << QByteArray("\xF0\x90\x80\x80") << 4 << 0x10000u << QString::fromUtf16(u"\U00010000");
    QTest::newRow("four bytes, overlong") << QByteArray("\xF0\x8F\xBF\xBF") << 0 << 0u
                                          << QString::fromUtf16(u"\u00F0\u008F\u00BF\u00BF");
    QTest::newRow("U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << 4 << 0x10FFFFu
                              << QString::fromUtf16(u"\U0010FFFF");
    QTest::newRow("U+110000") << QByteArray("\xF4\x90\x80\x80") << 0 << 0u
                              << QString::fromUtf16(u"\u00F4\u0090\u20AC\u20AC");
    QTest::newRow("a lead byte of five") << QByteArray("\xF9\x80\x80\x80") << 0 << 0u
                                         << QString::fromUtf16(u"\u00F9\u20AC\u20AC\u20AC");
    // C3 needs a continuation byte, but A is not one, so the whole line reads byte by byte.
    QTest::newRow("a byte that continues nothing") << QByteArray("\xC3"
                                                                 "A")
                                                   << 0 << 0u << QString::fromUtf16(u"\u00C3A");
    QTest::newRow("cut short by the end")
        << QByteArray("\xE2\x82") << 0 << 0u << QString::fromUtf16(u"\u00E2\u201A");
}

void TestIniDocument::utf8Rule()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QFETCH(uint, code);
    QFETCH(QString, asLine);
    // Past the end lies a byte that would continue the sequence: the end must stop it.
    const QByteArray padded = bytes + '\x80';
    const auto c = folionix::files::utf8CharAt(QByteArrayView(padded).first(bytes.size()), 0);
    // A missing result counts as length 0, so absent and present rows are compared the same way.
    QCOMPARE(c ? c->length : 0, length);
    if (c)
        QCOMPARE(uint(c->code), code);
    // Each byte sequence is also used as a value in a real line, so the parse path applies the
    // same rule as utf8CharAt.
    const IniDocument doc = IniDocument::fromBytes("[S]\nA=" + bytes + "\n");
    QCOMPARE(doc.value(u"S", u"A"), asLine);
}

QTEST_GUILESS_MAIN(TestIniDocument)
#include "tst_inidocument.moc"
