/*
 * Tests the HTML page and the plain-text read-me that the program writes beside a settings file
 * for readers who lack the program. Folder and BookFolder each build a settings file in a fresh
 * temporary directory. The free helpers manuscripts, styleRule and ruleColor pull the list items,
 * style rules and colours back out of the generated HTML with regular expressions. Each test slot
 * takes its row, builds a folder, and produces the page or read-me through ReaderPageBytes,
 * WriteReaderPage, ReadMeText, ReadMeBytes or WriteReadMe. It then compares the result with what
 * the row expects. The write tests also check what is left on disk afterwards.
 */
#include "page/ReaderPage.h"
#include "page/ReadMe.h"
#include "settings/Colors.h"
#include "settings/SettingsFile.h"
#include "support/FileSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace folionix;

namespace {

using Values = QList<QPair<QString, QString>>;

// A settings file in a fresh folder holding the demo's values, with the row's values over them.
class Folder {
public:
    // Writes the ten demo values first and then the row's values after them, so a key that the row
    // sets follows the demo's entry for the same key. The tests expect the row's value to be the
    // one the page shows.
    explicit Folder(const Values &values = {})
    {
        // On failure QVERIFY records the failure and returns from the constructor, so no settings
        // file is written for that row.
        QVERIFY(m_dir.isValid());
        // FormColor uses the settings' $00BBGGRR form. The page writes $00E6F5FF as #FFF5E6, which
        // is what the first coloursAndFont row expects.
        Values all{{"FormCaption", "Tales"},          {"LabelCaption", "Write to me"},
                   {"EmailOrURL", "a@example.org"},   {"Button1", "One"},
                   {"Manuscript1", "one.pdf"},        {"InfoButtonText", "About"},
                   {"FormColor", "$00E6F5FF"},        {"FontColor", "clMaroon"},
                   {"FontName", "Bookman Old Style"}, {"FontSize", "10"}};
        all += values;
        // Every test's settings go into the UserFormSettings section. With no values given, the
        // folder holds the demo alone.
        TSettingsFile(settings()).WriteTexts(QStringLiteral("UserFormSettings"), all);
    }
    // The settings file and the page share a folder, which is what ReaderPagePathFor expects of
    // the page's name.
    QString settings() const { return m_dir.filePath(QStringLiteral("folionix.INI")); }
    QString page() const { return m_dir.filePath(QStringLiteral("folionix.html")); }
    // Builds the page from the settings file as it stands at each call and decodes the bytes as
    // UTF-8, so the tests can search it as text.
    QString text() const { return QString::fromUtf8(ReaderPageBytes(TSettingsFile(settings()))); }

private:
    // QTemporaryDir removes the folder and everything in it when the Folder is destroyed, so each
    // row starts from an empty folder.
    QTemporaryDir m_dir;
};

using test::readFile;
using test::writeFile;

// The manuscript list as (link target or "-" for no link, label), in page order.
QList<QPair<QString, QString>> manuscripts(const QString &page)
{
    // Matches the start of each list item. A linked manuscript captures its href in group 1, while
    // an unlinked span leaves group 1 null. Group 2 is the label up to the next tag. The
    // expression is static so that it is compiled once.
    static const QRegularExpression item(QStringLiteral(
        "<li>(?:<a class=\"manuscript\" href=\"([^\"]*)\">|<span class=\"manuscript\">)([^<]*)</"));
    QList<QPair<QString, QString>> out;
    // globalMatch walks the matches in page order, which is the order the expected lists use.
    for (auto it = item.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Only a null capture, meaning the span branch, becomes "-". A linked item with an empty
        // href keeps its empty string.
        out << qMakePair(m.captured(1).isNull() ? QStringLiteral("-") : m.captured(1),
                         m.captured(2));
    }
    return out;
}

// The declarations of one rule of the page's style sheet, as "property: value;" pairs.
QString styleRule(const QString &page, const QString &selector)
{
    // Anchored to a whole line through MultilineOption, so a rule must sit on one line as
    // "selector { declarations }". Escaping keeps the "." and ":" of a selector literal. For
    // ".info" and the line ".info { color: #FFFFFF; background: #000000; }" it returns "color:
    // #FFFFFF; background: #000000;". A missing rule gives an empty string.
    const QRegularExpression rule(QLatin1Char('^') + QRegularExpression::escape(selector) +
                                      QLatin1String(" \\{ ([^}]*) \\}$"),
                                  QRegularExpression::MultilineOption);
    return rule.match(page).captured(1);
}

// The colour a declaration ends with ("3px solid #800000"), as the settings hold colours.
TColor ruleColor(const QString &page, const QString &selector, const QString &property)
{
    // The property must begin the rule or follow "; ", so "color" never matches inside another
    // property whose name ends in it. The colour must be the last thing before the declaration's
    // ";", written as six upper-case hex digits.
    const QRegularExpression declaration(QLatin1String("(?:^|; )") +
                                         QRegularExpression::escape(property) +
                                         QLatin1String(": [^;]*#([0-9A-F]{6});"));
    const QRegularExpressionMatch m = declaration.match(styleRule(page, selector));
    if (!m.hasMatch())
        return 0xFF000000; // no colour: fails every comparison below
    // The hex digits are read as 0xRRGGBB. The demo's window "#FFF5E6" gives 0xFFF5E6.
    const uint rgb = m.captured(1).toUInt(nullptr, 16);
    // Swaps red and blue, because TColor keeps red in the low byte: 0xFFF5E6 becomes 0xE6F5FF, the
    // demo's $00E6F5FF.
    return TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// A book's folder as an author names it, holding a settings file with the caption and the
// programs a row names.
class BookFolder {
public:
    // The initialiser list builds m_folder from m_dir. This only works because m_dir is declared
    // first and so is constructed first. The caption is the only setting written, and each named
    // program is put beside the settings with test::touch so the read-me can find it.
    BookFolder(const QString &folder, const QString &caption, const QStringList &programs = {},
               const QString &settingsName = QStringLiteral("folionix.INI"))
        : m_folder(m_dir.filePath(folder)), m_settings(m_folder + u'/' + settingsName)
    {
        QVERIFY(m_dir.isValid());
        // mkpath creates the folder under the temporary directory with the author's name as given,
        // spaces and commas included.
        QVERIFY(QDir().mkpath(m_folder));
        TSettingsFile(m_settings)
            .WriteTexts(QStringLiteral("UserFormSettings"),
                        {{QStringLiteral("FormCaption"), caption}});
        for (const QString &program : programs)
            QVERIFY(test::touch(m_folder + u'/' + program));
    }
    QString settings() const { return m_settings; }
    // The read-me's name is fixed. readMePathBesideTheSettings expects ReadMePathFor to give the
    // same name whatever the settings file is called.
    QString readMe() const { return m_folder + QStringLiteral("/READ ME FIRST.txt"); }

private:
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_settings;
};

// The program's translation for a language, from the build, installed until the guard ends.
struct Language {
    // English needs no translation, so nothing is loaded and installed stays true. For any other
    // language, installed is true only when the .qm file both loads and installs.
    explicit Language(const QString &language)
    {
        if (language == QLatin1String("en"))
            return;
#ifdef FOLIONIX_QM_DIR
        // For a German row the file is FOLIONIX_QM_DIR/folionix_de.qm. The && skips installing
        // when loading fails.
        installed = translator.load(QStringLiteral(FOLIONIX_QM_DIR "/folionix_") + language +
                                    QStringLiteral(".qm")) &&
                    QCoreApplication::installTranslator(&translator);
#endif
    }
    // A member rather than a local, because an installed translator must outlive every call that
    // translates.
    QTranslator translator;
    // Starts true so that English, and a build without FOLIONIX_QM_DIR, do not skip the test.
    bool installed = true;
};

} // namespace

// The page for readers without the program: what it shows, where its links lead, and that only
// a page the program wrote is ever replaced.
class TestReaderPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs each slot once for every row added by the _data slot of the same name.
    void pathBesideTheSettings_data();
    void pathBesideTheSettings();
    void valuesShowAsWritten_data();
    void valuesShowAsWritten();
    void linksLeadWhereTheLauncherWould_data();
    void linksLeadWhereTheLauncherWould();
    void buttonsAsTheLauncherShowsThem_data();
    void buttonsAsTheLauncherShowsThem();
    void coloursAndFont_data();
    void coloursAndFont();
    void everyTextReads_data();
    void everyTextReads();
    void languageLeftUnknown();
    void onlyOwnPageIsReplaced_data();
    void onlyOwnPageIsReplaced();
    void failureNamesThePage();
    void readMePathBesideTheSettings();
    void readMeTellsWhatToDoFirst_data();
    void readMeTellsWhatToDoFirst();
    void readMeLinesFitNotepad_data();
    void readMeLinesFitNotepad();
    void onlyOwnReadMeIsReplaced_data();
    void onlyOwnReadMeIsReplaced();
};

// The extension of the settings file's name is replaced by .html, or .html is added when there is
// none. Separators stay as given.
void TestReaderPage::pathBesideTheSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("page");
    QTest::newRow("the program's own") << "/books/folionix.INI"
                                       << "/books/folionix.html";
    QTest::newRow("lower-case extension") << "C:\\Books\\folionix.ini"
                                          << "C:\\Books\\folionix.html";
    // The dot belongs to the folder, not to the file name, so .html is added rather than replacing
    // "b/folionix".
    QTest::newRow("a dot in the folder only") << "/a.b/folionix"
                                              << "/a.b/folionix.html";
    // An empty settings path gives an empty page path rather than ".html".
    QTest::newRow("no path") << ""
                             << "";
}

void TestReaderPage::pathBesideTheSettings()
{
    QFETCH(QString, settings);
    QFETCH(QString, page);
    QCOMPARE(ReaderPagePathFor(settings), page);
}

// Each row sets one key, gives the exact escaped text the page must contain, and gives a raw
// fragment that must appear nowhere.
void TestReaderPage::valuesShowAsWritten_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");     // written out as the page must hold it
    QTest::addColumn<QString>("forbidden"); // what must never reach the page as markup

    // "<" and ">" in the caption become &lt; and &gt; in the title, so no script element forms.
    QTest::newRow("script in the caption") << "FormCaption"
                                           << "<script>alert(1)</script>"
                                           << "<title>&lt;script&gt;alert(1)&lt;/script&gt;</title>"
                                           << "<script";
    // A quote in a button caption is written &quot;, so the label cannot close the link's
    // attribute.
    QTest::newRow("attribute break-out in a caption")
        << "Button1"
        << "\"><img src=x onerror=alert(1)>"
        << ">&quot;&gt;&lt;img src=x onerror=alert(1)&gt;</a>"
        << "<img";
    QTest::newRow("markup in the link line") << "LabelCaption"
                                             << "<b>me</b>"
                                             << ">&lt;b&gt;me&lt;/b&gt;</a></p>"
                                             << "<b>";
    // In the Info text "&&" collapses to one "&", which is then written &amp;. The "\n"
    // placeholder becomes a real line break kept inside the paragraph.
    QTest::newRow("Info keeps its lines and a single &")
        << "InfoButtonText"
        << "Line one\\nTom && Jerry </p><script>"
        << "<p class=\"info\">Line one\\nTom &amp; Jerry &lt;/p&gt;&lt;script&gt;</p>"
        << "<script";
    // A single "&" marks an access key and is dropped, while "&&" stands for one "&". So "&Fog &&
    // Bel&l" shows as "Fog & Bell", written "Fog &amp; Bell".
    QTest::newRow("access marks go as on the button") << "Button1"
                                                      << "&Fog && Bel&l"
                                                      << "\">Fog &amp; Bell</a>"
                                                      << "&amp;Fog";
    // Quotes, semicolons, braces, "<", "/", ">" and parentheses in a face name are written as CSS
    // hex escapes, each ending in a space: '"' becomes "\22 " and ";" becomes "\3b ". The expected
    // text stops after "\3c " because the face is cut at 31 characters, and the 31st is the "<" of
    // "</script>".
    QTest::newRow("style sheet cannot be left through the face")
        << "FontName"
        << "X\"; } </style><script>alert(1)</script>"
        << "font-family: \"X\\22 \\3b  \\7d  \\3c \\2f style\\3e \\3c script\\3e alert\\28 1\\29 "
           "\\3c \", "
        << "</style><script";
    // The C0 control U+0001, the C1 control U+009B and the noncharacters U+FDD0 and U+FFFE each
    // become U+FFFD.
    QTest::newRow("control characters and noncharacters")
        << "FormCaption"
        << QStringLiteral("A") + QChar(1) + u'B' + QChar(0x9B) + u'C' + QChar(0xFDD0) + u'D' +
               QChar(0xFFFE) + u'E'
        << QStringLiteral("<h1>A\uFFFDB\uFFFDC\uFFFDD\uFFFDE</h1>") << QString(QChar(1));
    // With an empty caption the title falls back to "Manuscripts" rather than staying empty.
    QTest::newRow("empty caption gives the page a title") << "FormCaption"
                                                          << ""
                                                          << "<title>Manuscripts</title>"
                                                          << "<title></title>";
}

// Every value is text: a caption that looks like markup shows as that text.
void TestReaderPage::valuesShowAsWritten()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, forbidden);
    // "\\n" in a row stands for a line break, as the editor stores one.
    const Folder folder({{key, value.replace(QLatin1String("\\n"), QLatin1String("\n"))}});
    const QString page = folder.text();
    // The expected text gets the same substitution, so the Info row's expectation also holds a
    // real line break. The page is printed on failure.
    QVERIFY2(page.contains(shown.replace(QLatin1String("\\n"), QLatin1String("\n"))),
             qPrintable(page));
    // Both checks are needed: the escaped form must be present, and the raw form must be absent
    // everywhere else in the page.
    QVERIFY2(!page.contains(forbidden), qPrintable(page));
}

void TestReaderPage::linksLeadWhereTheLauncherWould_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("href"); // as it stands in the page's attribute

    // A relative name links to the file beside the page, written as a URL path.
    QTest::newRow("document beside the page") << "Manuscript1"
                                              << "KeepersDaughter.pdf"
                                              << "KeepersDaughter.pdf";
    // Backslashes become "/" and a space becomes %20.
    QTest::newRow("Windows folder, space") << "Manuscript1"
                                           << "Books\\Fog Bell.rtf"
                                           << "Books/Fog%20Bell.rtf";
    // "#", "?" and "%" are percent-encoded so they stay part of the file name. "&" stays in the
    // path and is only written &amp; inside the attribute.
    QTest::newRow("characters a URL gives meaning") << "Manuscript1"
                                                    << "a#b?c%d&e.txt"
                                                    << "a%23b%3Fc%25d&amp;e.txt";
    QTest::newRow("non-ASCII names") << "Manuscript1"
                                     << "Bücher/ä.pdf"
                                     << "B%C3%BCcher/%C3%A4.pdf";
    // A colon before any "/" would read as a URL scheme, so the name gets "./" in front. After a
    // folder it cannot, and the name stays as it is.
    QTest::newRow("a colon first") << "Manuscript1"
                                   << ":draft.pdf"
                                   << "./:draft.pdf";
    QTest::newRow("a colon after a folder") << "Manuscript1"
                                            << "drafts/a:b.pdf"
                                            << "drafts/a:b.pdf";
    // A scheme such as javascript: or data: in a manuscript name is treated like any colon: "./"
    // goes in front and the name stays a file.
    QTest::newRow("javascript: is a file name") << "Manuscript1"
                                                << "javascript:alert(1)"
                                                << "./javascript:alert(1)";
    // Only a web scheme at the very start counts, so "http:" further in changes nothing. The quote
    // is written &#39;.
    QTest::newRow("a web scheme later on is a file name") << "Manuscript1"
                                                          << "javascript:alert('http:')"
                                                          << "./javascript:alert(&#39;http:&#39;)";
    // A "%" in a file name is part of the name, so an existing "%20" is encoded again as "%2520".
    QTest::newRow("a name that holds an escape is that name") << "Manuscript1"
                                                              << "Report%20v2.pdf"
                                                              << "Report%2520v2.pdf";
    QTest::newRow("data: is a file name") << "Manuscript1"
                                          << "data:text/html,<script>"
                                          << "./data:text/html,%3Cscript%3E";
    // A web address keeps its query and its own escapes. Only the space is encoded, and "&"
    // becomes &amp;.
    QTest::newRow("web address kept") << "Manuscript1"
                                      << "https://example.org/a b?x=1&y=%20"
                                      << "https://example.org/a%20b?x=1&amp;y=%20";
    // Absolute paths become file: URLs. A drive letter gets three slashes, and a share gets two
    // with the server as host.
    QTest::newRow("drive path") << "Manuscript1"
                                << "C:\\Books\\a.pdf"
                                << "file:///C:/Books/a.pdf";
    QTest::newRow("full path") << "Manuscript1"
                               << "/home/a/b c.pdf"
                               << "file:///home/a/b%20c.pdf";
    QTest::newRow("share") << "Manuscript1"
                           << "\\\\server\\share\\a.pdf"
                           << "file://server/share/a.pdf";
    // The link line gets mailto: in front of anything that does not start with a web scheme or
    // mailto:, whatever scheme it names. That is why javascript: and file: below turn into mail
    // addresses.
    QTest::newRow("e-mail address") << "EmailOrURL"
                                    << "author@example.org"
                                    << "mailto:author@example.org";
    QTest::newRow("web page, any case") << "EmailOrURL"
                                        << "HTTPS://example.org/"
                                        << "HTTPS://example.org/";
    QTest::newRow("mailto kept") << "EmailOrURL"
                                 << "mailto:a@b.org?subject=Hi%20there"
                                 << "mailto:a@b.org?subject=Hi%20there";
    QTest::newRow("script address is mail") << "EmailOrURL"
                                            << "javascript:alert(1)"
                                            << "mailto:javascript:alert(1)";
    QTest::newRow("a web scheme later on is mail") << "EmailOrURL"
                                                   << "javascript:alert('http:')"
                                                   << "mailto:javascript:alert(&#39;http:&#39;)";
    QTest::newRow("file address is mail") << "EmailOrURL"
                                          << "file:///etc/passwd"
                                          << "mailto:file:///etc/passwd";
    // The space, "<" and ">" are percent-encoded, while "@" is kept.
    QTest::newRow("name and address") << "EmailOrURL"
                                      << "Jane <j@x.org>"
                                      << "mailto:Jane%20%3Cj@x.org%3E";
    // A "%" that is not followed by two hex digits is encoded: "100%" becomes "100%25" and "%2"
    // becomes "%252". A complete escape in either letter case is kept.
    QTest::newRow("a lone percent sign") << "EmailOrURL"
                                         << "https://x.org/100%"
                                         << "https://x.org/100%25";
    QTest::newRow("half an escape at the end") << "EmailOrURL"
                                               << "https://x.org/%2"
                                               << "https://x.org/%252";
    QTest::newRow("an escape at the end") << "EmailOrURL"
                                          << "https://x.org/%2f%39%FA%af"
                                          << "https://x.org/%2f%39%FA%af";
}

// Manuscripts link relative to the folder; the link line by the launcher's address rule.
void TestReaderPage::linksLeadWhereTheLauncherWould()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, href);
    const Folder folder({{key, value}});
    const QString page = folder.text();
    // The link line's anchor opens right after its paragraph, while a manuscript's anchor carries
    // the manuscript class. The closing quote added below makes the match end exactly where the
    // expected href ends.
    const QString hrefs = key == QLatin1String("EmailOrURL")
                              ? QStringLiteral("<p class=\"link\"><a href=\"")
                              : QStringLiteral("<a class=\"manuscript\" href=\"");
    QVERIFY2(page.contains(hrefs + href + u'"'), qPrintable(page));
}

void TestReaderPage::buttonsAsTheLauncherShowsThem_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("items"); // "href|label", "-|label" for no link

    // Only Manuscript6 is added to the demo's Manuscript1. Items two to five have neither file nor
    // caption, so they show as empty labels without links, and the list still runs to the sixth.
    QTest::newRow("six of six") << Values{{"Manuscript6", "six.pdf"}, {"Button6", "Six"}}
                                << QStringList{"one.pdf|One", "-|", "-|",
                                               "-|",          "-|", "six.pdf|Six"};
    // A manuscript made only of a space and a tab counts as unnamed, so Button6's caption alone
    // adds no sixth item.
    QTest::newRow("five: the sixth blank")
        << Values{{"Manuscript5", "five.pdf"},
                  {"Button5", "Five"},
                  {"Button6", "Six"},
                  {"Manuscript6", " \t"}}
        << QStringList{"one.pdf|One", "-|", "-|", "-|", "five.pdf|Five"};
    // With an empty caption, the item's label falls back to the manuscript's file name.
    QTest::newRow("caption empty: the file's name")
        << Values{{"Button1", ""}} << QStringList{"one.pdf|one.pdf"};
    // With no manuscript named at all, the list has no items.
    QTest::newRow("none") << Values{{"Manuscript1", ""}} << QStringList{};
}

// The launcher's buttons: up to the last manuscript named, a blank one in between shown
// without a link.
void TestReaderPage::buttonsAsTheLauncherShowsThem()
{
    QFETCH(Values, values);
    QFETCH(QStringList, items);
    const Folder folder(values);
    const QString page = folder.text();
    QStringList found;
    // Each item is flattened to "href|label" so that a whole row compares as one string list.
    for (const auto &[href, label] : manuscripts(page))
        found << href + u'|' + label;
    QCOMPARE(found, items);
    // No items means no list element in the page at all, not an empty one.
    QCOMPARE(page.contains(QLatin1String("<ul>")), !items.isEmpty());
}

void TestReaderPage::coloursAndFont_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("rules");

    // The demo's size 10 is raised to 12pt, and serif fallbacks follow the author's face. The link
    // line is black on the demo's light window.
    QTest::newRow("the demo's") << Values{}
                                << QStringList{"html { background: #FFF5E6; color: #800000; }",
                                               ".link a { color: #000000; }",
                                               "font-family: \"Bookman Old Style\", Georgia, "
                                               "\"Times New Roman\", \"Liberation Serif\", serif;",
                                               "font-size: 12pt;"};
    // Painted as a default desktop paints them, so that the page knows every contrast.
    QTest::newRow("desktop colours")
        << Values{{"FormColor", "clBtnFace"}, {"FontColor", "clWindowText"}}
        << QStringList{"html { background: #F0F0F0; color: #000000; }",
                       ".link a { color: #000000; }"};
    // The window falls back to white for a desktop colour the page does not know, and the text
    // falls back to black for a colour that cannot be read.
    QTest::newRow("unknown desktop colour, unreadable text colour")
        << Values{{"FormColor", "$80000063"}, {"FontColor", "no colour"}}
        << QStringList{"html { background: #FFFFFF; color: #000000; }",
                       ".link a { color: #000000; }"};
    QTest::newRow("a desktop colour by its low byte, as the launcher reads it")
        << Values{{"FormColor", "$8000010F"}} << QStringList{"html { background: #F0F0F0;"};
    // clDefault paints the window white.
    QTest::newRow("default colour: the window")
        << Values{{"FormColor", "clDefault"}} << QStringList{"html { background: #FFFFFF;"};
    // The link line is black or white, whichever stands further from the window: grey 118
    // gives black 4.62:1 (white 4.54), grey 117 white 4.61:1 (black 4.56).
    QTest::newRow("grey 118: black link")
        << Values{{"FormColor", "$00767676"}}
        << QStringList{"background: #767676;", ".link a { color: #000000; }"};
    QTest::newRow("grey 117: white link")
        << Values{{"FormColor", "$00757575"}}
        << QStringList{"background: #757575;", ".link a { color: #FFFFFF; }"};
    // Red 15, green 162, blue 255 weighs 127 by brightness, which would make it white, 2.76:1;
    // black reads at 7.6:1.
    QTest::newRow("dim by brightness, light to the eye: black link")
        << Values{{"FormColor", "$00FFA20F"}}
        << QStringList{"background: #0FA2FF;", ".link a { color: #000000; }"};
    // The face appears twice because the author's face comes first and the monospace fallbacks
    // start with the same name. Underline and strikeout share one text-decoration, and 144 is kept
    // as it is.
    QTest::newRow("mono face, every style, largest size")
        << Values{{"FontName", "Courier New"}, {"FontSize", "144"},    {"FontBold", "1"},
                  {"FontItalics", "1"},        {"FontUnderline", "1"}, {"FontStrikeout", "1"}}
        << QStringList{
               "font-family: \"Courier New\", \"Courier New\", \"Liberation Mono\", monospace; "
               "font-size: 144pt; "
               "font-weight: bold; font-style: italic; text-decoration: underline line-through; }"};
    // 12 pt is 16 px, the least a phone's screen reads; smaller sizes are raised to it.
    QTest::newRow("the smallest size raised")
        << Values{{"FontSize", "1"}} << QStringList{"font-size: 12pt;"};
    // Sizes 1 to 11 become 12pt, and 12 and 13 are kept as they are.
    QTest::newRow("11 raised") << Values{{"FontSize", "11"}} << QStringList{"font-size: 12pt;"};
    QTest::newRow("12 kept") << Values{{"FontSize", "12"}} << QStringList{"font-size: 12pt;"};
    QTest::newRow("13 kept") << Values{{"FontSize", "13"}} << QStringList{"font-size: 13pt;"};
    // 145 is capped at 144pt, the largest size kept.
    QTest::newRow("one size over the largest")
        << Values{{"FontSize", "145"}} << QStringList{"font-size: 144pt;"};
    // With an empty face and size 0, the body rule holds only the sans-serif fallbacks and no
    // font-size.
    QTest::newRow("no face, no size") << Values{{"FontName", ""}, {"FontSize", "0"}}
                                      << QStringList{"body { margin: 0; font-family: \"Segoe UI\", "
                                                     "Arial, \"Liberation Sans\", sans-serif; }"};
    // 31 characters is the longest face kept whole. The 32nd character is dropped in the next row.
    QTest::newRow("face of 31 characters kept whole")
        << Values{{"FontName", "Sans Serif Face Name Of ThirtyX"}}
        << QStringList{"font-family: \"Sans Serif Face Name Of ThirtyX\", \"Segoe UI\""};
    QTest::newRow("face of 32 cut where the font dialog cuts it")
        << Values{{"FontName", "Sans Serif Face Name Of Thirty-T"}}
        << QStringList{"font-family: \"Sans Serif Face Name Of Thirty-\", \"Segoe UI\""};
}

void TestReaderPage::coloursAndFont()
{
    QFETCH(Values, values);
    QFETCH(QStringList, rules);
    const Folder folder(values);
    const QString page = folder.text();
    // Each expected piece only has to be a substring, so a row names just the parts of rules it
    // cares about. On failure the piece and the whole page are printed.
    for (const QString &rule : rules)
        QVERIFY2(page.contains(rule), qPrintable(rule + QLatin1String("\n---\n") + page));
}

void TestReaderPage::everyTextReads_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("font");
    // Written out: the title's colour, the link line's, a button's caption, the Info text and
    // the panel behind it.
    QTest::addColumn<QStringList>("colours");

    // Maroon on navy is 1.46:1; on the light button face and a white panel it reads.
    QTest::newRow("navy, maroon") << "clNavy"
                                  << "clMaroon"
                                  << QStringList{"#FFFFFF", "#FFFFFF", "#800000", "#800000",
                                                 "#FFFFFF"};
    // White on white: the title, the link line and the button text fall back to black. The Info
    // text keeps white, and its panel turns black.
    QTest::newRow("white, white") << "clWhite"
                                  << "clWhite"
                                  << QStringList{"#000000", "#000000", "#000000", "#FFFFFF",
                                                 "#000000"};
    // Yellow reads on black, so the title and the Info text keep it. The link line takes white,
    // the colour further from black.
    QTest::newRow("black, yellow")
        << "clBlack"
        << "clYellow" << QStringList{"#FFFF00", "#FFFFFF", "#000000", "#FFFF00", "#000000"};
    // In the demo the Info panel takes the window colour #FFF5E6, against which maroon already
    // reads.
    QTest::newRow("the demo's") << "$00E6F5FF"
                                << "clMaroon"
                                << QStringList{"#800000", "#000000", "#800000", "#800000",
                                               "#FFF5E6"};
    QTest::newRow("button face, window text")
        << "clBtnFace"
        << "clWindowText" << QStringList{"#000000", "#000000", "#000000", "#000000", "#F0F0F0"};
    // Windows' own pair misses by a hair, white on the highlight 4.499:1: black, 4.67:1, and
    // the Info text stays white on a black panel.
    QTest::newRow("highlight, highlighted text")
        << "clHighlight"
        << "clHighlightText" << QStringList{"#000000", "#000000", "#000000", "#FFFFFF", "#000000"};
    // 4.54:1 on the button face.
    QTest::newRow("grey text on the button face")
        << "clBtnFace"
        << "clGrayText" << QStringList{"#6D6D6D", "#000000", "#6D6D6D", "#6D6D6D", "#F0F0F0"};
    // The author's colour at the rule's edge: grey 118 on white is 4.54:1 (3.99:1 on the button
    // face), grey 119 4.48:1.
    QTest::newRow("grey 118 on white: kept")
        << "clWhite"
        << "$00767676" << QStringList{"#767676", "#000000", "#000000", "#767676", "#FFFFFF"};
    // Grey 119 fails on white at 4.48:1, so the title turns black. The Info text keeps the grey on
    // a black panel instead.
    QTest::newRow("grey 119 on white: black")
        << "clWhite"
        << "$00777777" << QStringList{"#000000", "#000000", "#000000", "#777777", "#000000"};
}

// Every text the page shows reads on what it stands on, whatever the author's two colours; the
// focus ring stands out from the window and from the button it surrounds.
void TestReaderPage::everyTextReads()
{
    QFETCH(QString, form);
    QFETCH(QString, font);
    QFETCH(QStringList, colours);
    // Only the two colour settings change. The rest stay the demo's.
    const Folder folder({{"FormColor", form}, {"FontColor", font}});
    const QString page = folder.text();
    // The window, the button face and the Info panel are read from the background of their rules.
    // A rule that lacks one gives ruleColor's marker value, so that pair fails the ratio check.
    const TColor window = ruleColor(page, "html", "background");
    const TColor face = ruleColor(page, ".manuscript", "background");
    const TColor panel = ruleColor(page, ".info", "background");
    // Each entry names a text colour and the colour it stands on. The last entry compares the
    // focus outline with the box-shadow drawn as its second line.
    const struct {
        const char *what;
        TColor text, background;
    } pairs[] = {
        {"title", ruleColor(page, "html", "color"), window},
        {"link line", ruleColor(page, ".link a", "color"), window},
        {"manuscript", ruleColor(page, ".manuscript", "color"), face},
        {"Info", ruleColor(page, ".info", "color"), panel},
        {"focus ring on the window", ruleColor(page, "a:focus-visible", "outline"), window},
        {"focus ring's two lines", ruleColor(page, "a:focus-visible", "outline"),
         ruleColor(page, "a:focus-visible", "box-shadow")},
    };
    for (const auto &pair : pairs) {
        // ReadableContrast is the pass mark. On failure the pair's name, its ratio and the page
        // are printed.
        const double ratio = ContrastRatio(pair.text, pair.background);
        QVERIFY2(ratio >= ReadableContrast,
                 qPrintable(QStringLiteral("%1: %2:1\n%3").arg(pair.what).arg(ratio).arg(page)));
    }
    // The Info rule appears twice, once for its text and once for its panel. This matches the five
    // entries of each row's colours list, in order.
    const QStringList seen{styleRule(page, "html"), styleRule(page, ".link a"),
                           styleRule(page, ".manuscript"), styleRule(page, ".info"),
                           styleRule(page, ".info")};
    const QStringList property{"color", "color", "color", "color", "background"};
    for (int i = 0; i < colours.size(); ++i) {
        // For example, the navy row needs "color: #800000;" in the .manuscript rule.
        const QString wanted = property[i] + QLatin1String(": ") + colours[i] + u';';
        QVERIFY2(seen[i].contains(wanted), qPrintable(wanted + QLatin1String(" in ") + seen[i]));
    }
}

// The texts are the author's, in a language the program does not know: the page does not claim
// the desktop's.
void TestReaderPage::languageLeftUnknown()
{
    const QLocale before;
    // The desktop language is set to French while the page is built.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString page = Folder(Values{{"InfoButtonText", "Drei kurze Geschichten."}}).text();
    // The locale is restored before any check, so a failing check cannot leave French in place for
    // later tests.
    QLocale::setDefault(before);
    // The lang attribute must be empty rather than the desktop's "fr".
    QVERIFY2(page.startsWith(QLatin1String("<!DOCTYPE html>\n<html lang=\"\">\n")),
             qPrintable(page.left(80)));
}

void TestReaderPage::onlyOwnPageIsReplaced_data()
{
    // Each value names a setup built in onlyOwnPageIsReplaced. Names starting with "own" start
    // from a page the program generated.
    QTest::addColumn<QString>("before"); // what lies at the page's name
    QTest::addColumn<bool>("replaced");

    QTest::newRow("nothing") << "none" << true;
    QTest::newRow("a page it wrote for other settings") << "own" << true;
    // Windows line ends alone do not count as a change to the page.
    QTest::newRow("that page with Windows line ends") << "own crlf" << true;
    QTest::newRow("that page changed by hand") << "own edited" << false;
    // The page's mark is intact, but text now stands above it, so the page no longer counts as the
    // program's.
    QTest::newRow("that page with its mark moved up") << "own marked early" << false;
    QTest::newRow("the author's own page") << "foreign" << false;
    // An empty file is not treated as a page the program wrote.
    QTest::newRow("an empty file") << "empty" << false;
    QTest::newRow("a folder") << "folder" << false;
    // A link is never written through, wherever it leads: a crafted folder could point it at
    // a file of the reader's that a line of the Info text would then end up in.
    QTest::newRow("a link to a page it wrote, elsewhere") << "link to own" << false;
    QTest::newRow("a link leading out of the folder to nothing") << "dangling link" << false;
}

void TestReaderPage::onlyOwnPageIsReplaced()
{
    QFETCH(QString, before);
    QFETCH(bool, replaced);
    const Folder folder;
    QByteArray old;
    // The "own" setups start from a page built for the caption "Older". That way a replaced page
    // is told apart by this folder's "Tales" title.
    if (before.startsWith(QLatin1String("own"))) {
        const Folder other(Values{{"FormCaption", "Older"}});
        old = ReaderPageBytes(TSettingsFile(other.settings()));
        // The untouched bytes must pass IsOwnReaderPage before the row alters them. Otherwise a
        // refusal would prove nothing.
        QVERIFY(IsOwnReaderPage(old));
        if (before == QLatin1String("own crlf"))
            old.replace("\n", "\r\n");
        if (before == QLatin1String("own edited"))
            old.replace("Older", "Elder");
        if (before == QLatin1String("own marked early"))
            old.insert(old.indexOf("<!-- folionix-page"), "<p>added</p>\n");
    } else if (before == QLatin1String("foreign")) {
        old = "<!DOCTYPE html><title>Mine</title><p>The author's own page</p>\n";
    }
    // A second temporary directory outside the book folder holds what a symbolic link points at.
    QTemporaryDir elsewhere;
    // For the dangling link, the target is a file that is never created, in a ".ssh" folder made
    // only for it.
    const QString target = elsewhere.filePath(before == QLatin1String("dangling link")
                                                  ? QStringLiteral(".ssh/authorized_keys")
                                                  : QStringLiteral("folionix.html"));
    if (before == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(folder.page()));
    } else if (before.contains(QLatin1String("link"))) {
        if (before == QLatin1String("link to own")) {
            // The target holds a real page of the program, so only the fact that the page's name
            // is a link keeps it from being replaced.
            old =
                ReaderPageBytes(TSettingsFile(Folder(Values{{"FormCaption", "Older"}}).settings()));
            QVERIFY(writeFile(target, old));
        }
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        // A system where no symbolic link can be made skips the row instead of failing it.
        if (!QFile::link(target, folder.page()) || !QFileInfo(folder.page()).isSymLink())
            QSKIP("this system makes no symbolic links");
    } else if (before != QLatin1String("none")) {
        QVERIFY(writeFile(folder.page(), old));
    }

    const TSettingsFile ini(folder.settings());
    // Written is expected only when the name is free or holds the program's own page. Every other
    // setup expects NotOurs.
    QCOMPARE(WriteReaderPage(ini),
             replaced ? ReaderPageResult::Written : ReaderPageResult::NotOurs);
    // The folder must still be a folder. There is no file to read, so the row ends here.
    if (before == QLatin1String("folder")) {
        QVERIFY(QFileInfo(folder.page()).isDir());
        return;
    }
    if (before.contains(QLatin1String("link"))) {
        // The link must still lead to the same place, a missing target must not have been created,
        // and the target's bytes must be unchanged.
        QCOMPARE(QFileInfo(folder.page()).symLinkTarget(), target);
        QCOMPARE(QFileInfo::exists(target), before == QLatin1String("link to own"));
        // For the dangling link old is empty, so this also expects readFile to give nothing for a
        // missing file.
        QCOMPARE(readFile(target), old);
        return;
    }
    const QByteArray now = readFile(folder.page());
    if (replaced) {
        // A replaced page is exactly what ReaderPageBytes builds now, with this folder's "Tales"
        // title.
        QCOMPARE(now, ReaderPageBytes(ini));
        QVERIFY(IsOwnReaderPage(now));
        QVERIFY(now.contains("<title>Tales</title>"));
    } else {
        // A refused file keeps its bytes exactly and still fails IsOwnReaderPage.
        QCOMPARE(now, old);
        QVERIFY(!IsOwnReaderPage(now));
    }
    // Written again on the next save: only the page it wrote.
    QCOMPARE(WriteReaderPage(ini),
             replaced ? ReaderPageResult::Written : ReaderPageResult::NotOurs);
}

// A page that cannot be written is named with why; nothing else is left behind.
void TestReaderPage::failureNamesThePage()
{
    const Folder folder;
    // The page the program wrote, marked read-only by the author.
    const QByteArray old =
        ReaderPageBytes(TSettingsFile(Folder(Values{{"FormCaption", "Older"}}).settings()));
    QVERIFY(writeFile(folder.page(), old));
    // Read permission only, for owner, group and others.
    QVERIFY(QFile::setPermissions(folder.page(),
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    try {
        // WriteReaderPage is expected to throw EIniFileException rather than return a result.
        // Reaching QFAIL means it returned.
        WriteReaderPage(TSettingsFile(folder.settings()));
        QFAIL("a read-only page was reported written");
    } catch (const EIniFileException &error) {
        // The message names the page with the platform's separators and gives the reason after a
        // blank line.
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral("Unable to write to %1\n\nThe file is read-only.")
                     .arg(QDir::toNativeSeparators(folder.page())));
    }
    // The failed write must leave the old page byte for byte.
    QCOMPARE(readFile(folder.page()), old);
    // Hidden and system entries are listed too, so a temporary file left behind by the failed
    // write would show.
    QStringList left =
        QDir(QFileInfo(folder.page()).absolutePath())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    // QStringList::sort is case-sensitive and puts "folionix.INI" before "folionix.html", because
    // "I" sorts before "h". The expected list uses that order.
    left.sort();
    QCOMPARE(left, (QStringList{"folionix.INI", "folionix.html"}));
}

void TestReaderPage::readMePathBesideTheSettings()
{
    // The read-me's name is the same whatever the settings file is called, and it sits in the same
    // folder. An empty path gives an empty path.
    QCOMPARE(ReadMePathFor(QStringLiteral("/books/Tales.INI")),
             QStringLiteral("/books/READ ME FIRST.txt"));
    QCOMPARE(ReadMePathFor(QStringLiteral("/books/folionix")),
             QStringLiteral("/books/READ ME FIRST.txt"));
    QCOMPARE(ReadMePathFor(QString()), QString());
}

void TestReaderPage::readMeTellsWhatToDoFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("settingsName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("programs"); // files beside the settings
    QTest::addColumn<QStringList>("lines");

    // Both programs are present, so step 2 names both. The Linux line adds the libraries it needs.
    QTest::newRow("English, both programs")
        << "en"
        << "Tales of the Sea"
        << "folionix.INI" << QString::fromUtf8("Möwen über Föhr")
        << QStringList{"folionix.exe", "folionix"}
        << QStringList{
               QString::fromUtf8("Möwen über Föhr: read me first"),
               "",
               "1. Extract the whole zip first (on Windows: right-click it,",
               QString::fromUtf8(
                   "   “Extract All…”). Do not start the program from inside the zip viewer:"),
               "   started from there, it finds neither its settings nor the documents.",
               "",
               QString::fromUtf8("2. In the extracted folder “Tales of the Sea”, start"),
               "   - on Windows: folionix.exe",
               "   - on Linux: folionix",
               "     It needs an X11 desktop with libX11, libxcb, libxcb-xkb,",
               "     libxkbcommon, libxkbcommon-x11, fontconfig, FreeType, which every",
               "     one has. If it does not start, start it in a terminal: it names",
               "     what is missing.",
               "",
               "3. On a Mac, a tablet or a phone, open folionix.html in a web browser."};
    // Only the Windows program is present, under the letter case found on disk. So the Linux line
    // and its library note are left out, and the name keeps that case.
    QTest::newRow("German, the Windows program alone, in another letter case")
        << "de"
        << "Tales of the Sea"
        << "folionix.INI" << QString::fromUtf8("Möwen über Föhr") << QStringList{"Folionix.EXE"}
        << QStringList{
               QString::fromUtf8("Möwen über Föhr: Bitte zuerst lesen"),
               "",
               "1. Entpacken Sie zuerst die ganze ZIP-Datei (unter Windows: Rechtsklick",
               QString::fromUtf8(
                   "   darauf, „Alle extrahieren…“). Starten Sie das Programm nicht aus der"),
               "   ZIP-Ansicht heraus: Von dort gestartet, findet es weder seine",
               "   Einstellungen noch die Dokumente.",
               "",
               QString::fromUtf8("2. Starten Sie im entpackten Ordner „Tales of the Sea“"),
               "   - unter Windows: Folionix.EXE",
               "",
               QString::fromUtf8("3. Auf einem Mac, einem Tablet oder einem Smartphone öffnen Sie"),
               "   folionix.html in einem Webbrowser."};
    // Only the Linux program is present, so the Windows line is left out.
    QTest::newRow("German, the Linux program alone")
        << "de"
        << "Tales of the Sea"
        << "folionix.INI" << QString::fromUtf8("Möwen über Föhr") << QStringList{"folionix"}
        << QStringList{
               QString::fromUtf8("Möwen über Föhr: Bitte zuerst lesen"),
               "",
               "1. Entpacken Sie zuerst die ganze ZIP-Datei (unter Windows: Rechtsklick",
               QString::fromUtf8(
                   "   darauf, „Alle extrahieren…“). Starten Sie das Programm nicht aus der"),
               "   ZIP-Ansicht heraus: Von dort gestartet, findet es weder seine",
               "   Einstellungen noch die Dokumente.",
               "",
               QString::fromUtf8("2. Starten Sie im entpackten Ordner „Tales of the Sea“"),
               "   - unter Linux: folionix",
               "     Es braucht einen X11-Desktop mit libX11, libxcb, libxcb-xkb,",
               "     libxkbcommon, libxkbcommon-x11, fontconfig, FreeType, die jeder",
               "     hat. Startet es nicht, starten Sie es in einem Terminal: Es nennt,",
               "     was fehlt.",
               "",
               QString::fromUtf8("3. Auf einem Mac, einem Tablet oder einem Smartphone öffnen Sie"),
               "   folionix.html in einem Webbrowser."};
    // A renamed program reads its own settings and writes its own page; before either program
    // lies there, both are named as they will be. A folder name longer than what is left of its
    // line moves to the next line whole.
    QTest::newRow("renamed, no program yet, a long folder name")
        << "en"
        << "The Complete Tales of the Sea, with the Letters, in Two Volumes"
        << "Tales.INI"
        << "Tales" << QStringList{}
        << QStringList{
               "Tales: read me first",
               "",
               "1. Extract the whole zip first (on Windows: right-click it,",
               QString::fromUtf8(
                   "   “Extract All…”). Do not start the program from inside the zip viewer:"),
               "   started from there, it finds neither its settings nor the documents.",
               "",
               "2. In the extracted folder",
               QString::fromUtf8(
                   "   “The Complete Tales of the Sea, with the Letters, in Two Volumes”,"),
               "   start",
               "   - on Windows: Tales.exe",
               "   - on Linux: Tales",
               "     It needs an X11 desktop with libX11, libxcb, libxcb-xkb,",
               "     libxkbcommon, libxkbcommon-x11, fontconfig, FreeType, which every",
               "     one has. If it does not start, start it in a terminal: it names",
               "     what is missing.",
               "",
               "3. On a Mac, a tablet or a phone, open Tales.html in a web browser."};
}

// What a reader does first, in the author's language, for the book and the folder as they are.
void TestReaderPage::readMeTellsWhatToDoFirst()
{
    QFETCH(QString, language);
    QFETCH(QString, folder);
    QFETCH(QString, settingsName);
    QFETCH(QString, caption);
    QFETCH(QStringList, programs);
    QFETCH(QStringList, lines);
    // The translation is installed before the folder and the text are built, so every translated
    // line uses it.
    const Language speaking(language);
    if (!speaking.installed)
        QSKIP("the build has no translations (lrelease was not found)");
    // The settings file's name decides the program names and the page name in the text, as the
    // renamed row shows with Tales.exe and Tales.html.
    const BookFolder book(folder, caption, programs, settingsName);
    const TSettingsFile ini(book.settings());
    // The text ends with a line break, so splitting it gives one trailing empty string. That
    // string is added to the expected lines.
    QCOMPARE(ReadMeText(ini).split(u'\n'), lines + QStringList{QString()});

    // For Notepad: a byte-order mark, CR LF throughout, then the mark.
    const QByteArray bytes = ReadMeBytes(ini);
    // The lines are joined by CR LF, then followed by CR LF twice: once to end the last line and
    // once for the blank line before the mark.
    const QByteArray text =
        (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")).toUtf8();
    // The UTF-8 byte-order mark comes first, so every byte before the mark line is checked.
    QVERIFY2(bytes.startsWith("\xEF\xBB\xBF" + text), bytes.constData());
    static const QRegularExpression mark(
        QStringLiteral("^folionix-readme sha256=[0-9a-f]{64}\r\n$"));
    // The three byte-order-mark bytes and the text are skipped. What remains must be exactly one
    // mark line: 64 lower-case hex digits after sha256=, then CR LF.
    QVERIFY2(mark.match(QString::fromLatin1(bytes.mid(3 + text.size()))).hasMatch(),
             bytes.constData());
    // The bytes the program builds must be recognised as its own read-me.
    QVERIFY(IsOwnReadMe(bytes));
}

void TestReaderPage::readMeLinesFitNotepad_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("firstLines");
    // ": read me first" is 15 characters.
    QTest::newRow("72 characters: one line")
        << QString(57, u'x') << QStringList{QString(57, u'x') + ": read me first", ""};
    // 58 plus 15 makes 73, one too many. "first" moves down, leaving 58 + 9 = 67 characters on the
    // first line.
    QTest::newRow("73: the last word on the next")
        << QString(58, u'x') << QStringList{QString(58, u'x') + ": read me", "first", ""};
    // The caption and its colon make 81 characters. A word is never split, so the caption line
    // runs long and "read me first" goes on the next line.
    QTest::newRow("a caption longer than a line stands alone")
        << QString(80, u'x') << QStringList{QString(80, u'x') + ':', "read me first", ""};
}

// Notepad wraps nothing: lines break at blanks before the 73rd character.
void TestReaderPage::readMeLinesFitNotepad()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, firstLines);
    const BookFolder book(QStringLiteral("Tales"), caption);
    const QStringList lines = ReadMeText(TSettingsFile(book.settings())).split(u'\n');
    // Only the heading lines are compared, so the steps below them do not matter here.
    QCOMPARE(lines.mid(0, firstLines.size()), firstLines);
}

void TestReaderPage::onlyOwnReadMeIsReplaced_data()
{
    // Each value names a setup built in onlyOwnReadMeIsReplaced. Names starting with "own" start
    // from a read-me the program wrote.
    QTest::addColumn<QString>("before"); // what lies at the read-me's name
    QTest::addColumn<bool>("replaced");
    QTest::newRow("nothing") << "none" << true;
    QTest::newRow("one it wrote for another caption") << "own" << true;
    // Without its byte-order mark and with LF line ends, the program's read-me still counts as its
    // own.
    QTest::newRow("that one copied with LF line ends and no byte-order mark") << "own lf" << true;
    QTest::newRow("that one changed by hand") << "own edited" << false;
    QTest::newRow("the author's own") << "foreign" << false;
    QTest::newRow("a link to one it wrote, elsewhere") << "link to own" << false;
    QTest::newRow("a link leading out of the folder to nothing") << "dangling link" << false;
}

// Only a read-me the program wrote is replaced; the author's own, and any link of its name, is
// left as it is and reported.
void TestReaderPage::onlyOwnReadMeIsReplaced()
{
    QFETCH(QString, before);
    QFETCH(bool, replaced);
    // The book's caption "Tales" shows in the heading of a replaced read-me.
    const BookFolder book(QStringLiteral("Tales of the Sea"), QStringLiteral("Tales"));
    QByteArray old;
    // The link to its own read-me also needs the program's bytes, so they can be written at the
    // link's target.
    if (before.startsWith(QLatin1String("own")) || before == QLatin1String("link to own")) {
        const BookFolder other(QStringLiteral("Older"), QStringLiteral("Older tales"));
        old = ReadMeBytes(TSettingsFile(other.settings()));
        // The untouched bytes must pass IsOwnReadMe before the row alters them.
        QVERIFY(IsOwnReadMe(old));
        if (before == QLatin1String("own lf"))
            old = old.mid(3).replace("\r\n", "\n");
        if (before == QLatin1String("own edited"))
            old.replace("Older tales", "Elder tales");
    } else if (before == QLatin1String("foreign")) {
        old = "Start folionix.exe, and enjoy the tales.\r\n";
    }
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(before == QLatin1String("dangling link")
                                                  ? QStringLiteral(".ssh/authorized_keys")
                                                  : QStringLiteral("READ ME FIRST.txt"));
    // As with the page, a read-me whose name is a link is never written, whatever the link leads
    // to.
    if (before.contains(QLatin1String("link"))) {
        if (before == QLatin1String("link to own"))
            QVERIFY(writeFile(target, old));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        // A system where no symbolic link can be made skips the row instead of failing it.
        if (!QFile::link(target, book.readMe()) || !QFileInfo(book.readMe()).isSymLink())
            QSKIP("this system makes no symbolic links");
    } else if (before != QLatin1String("none")) {
        QVERIFY(writeFile(book.readMe(), old));
    }

    const TSettingsFile ini(book.settings());
    // WriteReadMe reports with the same Written and NotOurs values as the page.
    QCOMPARE(WriteReadMe(ini), replaced ? ReaderPageResult::Written : ReaderPageResult::NotOurs);
    if (before.contains(QLatin1String("link"))) {
        // The link must still lead to the same place, a missing target must not have been created,
        // and the target's bytes must be unchanged.
        QCOMPARE(QFileInfo(book.readMe()).symLinkTarget(), target);
        QCOMPARE(QFileInfo::exists(target), before == QLatin1String("link to own"));
        QCOMPARE(readFile(target), old);
        return;
    }
    const QByteArray now = readFile(book.readMe());
    if (replaced) {
        // A replaced read-me is exactly what ReadMeBytes builds now.
        QCOMPARE(now, ReadMeBytes(ini));
        // The bytes start with the byte-order mark and then this book's heading.
        QVERIFY2(now.startsWith("\xEF\xBB\xBFTales: read me first\r\n"), now.constData());
    } else {
        // A refused read-me keeps its bytes exactly and still fails IsOwnReadMe.
        QCOMPARE(now, old);
        QVERIFY(!IsOwnReadMe(now));
    }
}

// Runs the tests without a GUI application, since no slot draws anything.
QTEST_GUILESS_MAIN(TestReaderPage)
#include "tst_page.moc"
