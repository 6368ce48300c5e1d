/*
 * Builds the reader page from the settings and writes it beside them. The head carries a style
 * sheet in the colours of pageColors and the font of fontRules. The body holds the caption as h1,
 * then the manuscript list, the link line and the Info section, each left out when it has nothing
 * to show. Every text passes through page::html. The finished page gets the own mark that
 * IsOwnReaderPage checks, which lets replaceOwnFile tell a page of ours from anything else of that
 * name. WriteReaderPage expects the caller to hold the save lock; WriteReaderPageFor takes it
 * itself.
 */
#include "page/ReaderPage.h"

#include "page/OwnMark.h"
#include "page/PageStyle.h"
#include "page/WebText.h"

#include "settings/FileReasons.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"

#include "files/FileStore.h"

#include <QCoreApplication>

namespace folionix {

namespace {

// The mark is an HTML comment, so a browser shows nothing of it; MarkStart and MarkEnd bracket the
// checksum on the last line.
const QByteArray MarkStart = QByteArrayLiteral("<!-- folionix-page sha256=");
const QByteArray MarkEnd = QByteArrayLiteral(" -->");

// A page that grew from a settings file at its largest, every character escaped, stays below
// this; a larger file of that name is none of ours and is not read whole.
constexpr qint64 MaxPageSize = qint64(1) << 30;

// The head: the title, and a style sheet in the author's colours and font. The language is
// left unknown: the texts are the author's, in whatever language the author writes.
QString head(const TSettingsFile &ini, const QString &caption)
{
    const page::PageColors c = page::pageColors(ini);
    QString head =
        QLatin1String("<!DOCTYPE html>\n<html lang=\"\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                      "<meta name=\"generator\" content=\"Folionix\">\n");
    // The caption is escaped, so any "<" or "&" in it shows as written in the tab's title.
    head += QLatin1String("<title>") + page::html(caption) + QLatin1String("</title>\n<style>\n");
    head += QStringLiteral("html { background: %1; color: %2; }\n")
                .arg(page::cssColor(c.window), page::cssColor(c.text));
    // fontRules supplies font-family, size and styles as declarations inside the body rule.
    head += QLatin1String("body { margin: 0; ") + page::fontRules(ini) + QLatin1String(" }\n");
    // Side spaces in pixels and words broken anywhere: at the largest point size a phone's
    // screen holds a few letters a line.
    head += QLatin1String("main { max-width: 34em; margin: 0 auto; padding: 1.5em 16px 2em; "
                          "overflow-wrap: anywhere; }\n"
                          "h1 { font-size: 1.5em; margin: 0 0 1em; }\n"
                          "h2 { font-size: 1.1em; margin: 1.5em 0 0.5em; }\n"
                          "ul { list-style: none; margin: 0; padding: 0; }\n"
                          "li { margin: 0 0 0.5em; }\n");
    // The class serves both the links and the spans of manuscripts without a file, so both look
    // like the launcher's buttons.
    head +=
        QStringLiteral(".manuscript { display: block; padding: 0.6em 12px; border: 1px solid %1; "
                       "border-radius: 0.25em; background: %2; color: %3; text-align: center; "
                       "text-decoration: none; }\n")
            .arg(page::cssColor(c.edge), page::cssColor(c.face), page::cssColor(c.faceText));
    // Only links underline on hover; a span without a file is not pressable.
    head += QLatin1String("a.manuscript:hover { text-decoration: underline; }\n");
    // Two lines, black and white, so the ring shows on the window and on the button alike.
    head += QStringLiteral("a:focus-visible { outline: 3px solid %1; outline-offset: 2px; "
                           "box-shadow: 0 0 0 2px %2; }\n")
                .arg(page::cssColor(c.edge), page::cssColor(c.ringInner));
    // The link colour is the black or white chosen to read on the window.
    head += QStringLiteral(".link a { color: %1; }\n").arg(page::cssColor(c.link));
    // pre-wrap keeps the line breaks and runs of spaces of the Info text, which stands in a single
    // paragraph.
    head += QStringLiteral(".info { white-space: pre-wrap; margin: 0; "
                           "padding: 0.6em 12px; border: 1px solid %1; border-radius: 0.25em; "
                           "background: %2; color: %3; }\n")
                .arg(page::cssColor(c.edge), page::cssColor(c.panel), page::cssColor(c.panelText));
    head += QLatin1String("</style>\n</head>\n");
    return head;
}

// The buttons the launcher shows, a link each; one without a file shows its caption alone.
QString manuscriptList(const TSettingsFile &ini)
{
    // With no named manuscripts the page holds no list at all rather than an empty ul.
    const int count = NamedManuscriptCount(ini);
    if (count == 0)
        return QString();
    QString list = QLatin1String("<ul>\n");
    for (int number = 1; number <= count; ++number) {
        const QString name = ini.ReadText(manuscriptKey(number), QString());
        // The button's caption names the link; where it is blank, the manuscript's name stands in.
        QString label =
            shownText(plainCaption(ini.ReadText(buttonKey(number), QString()))).simplified();
        if (label.isEmpty())
            label = shownText(name).simplified();
        // A button without a file shows as a span, so the page has no link leading nowhere.
        if (isBlankValue(name)) {
            list += QLatin1String("<li><span class=\"manuscript\">") + page::html(label) +
                    QLatin1String("</span></li>\n");
        } else {
            // manuscriptUrl percent-encodes the name; html then escapes what an attribute value
            // cannot hold as it is, such as "&" and quotes.
            list += QLatin1String("<li><a class=\"manuscript\" href=\"") +
                    page::html(page::manuscriptUrl(name)) + QLatin1String("\">") +
                    page::html(label) + QLatin1String("</a></li>\n");
        }
    }
    return list + QLatin1String("</ul>\n");
}

// The link line, by the launcher's address rule.
QString linkLine(const TSettingsFile &ini)
{
    const QString label =
        shownText(plainCaption(ini.ReadText(Key::LabelCaption, QString()))).simplified();
    // Without a caption there is no link line, whatever address is set.
    if (label.isEmpty())
        return QString();
    const QString address = linkTarget(ini.ReadText(Key::EmailOrURL, QString()));
    return QLatin1String("<p class=\"link\"><a href=\"") + page::html(page::addressUrl(address)) +
           QLatin1String("\">") + page::html(label) + QLatin1String("</a></p>\n");
}

QString info(const TSettingsFile &ini)
{
    const QString text = infoText(ini.ReadText(Key::InfoButtonText, QString()));
    // A blank Info text leaves out the heading as well.
    if (isBlankValue(text))
        return QString();
    return QLatin1String("<h2>") + page::html(QCoreApplication::translate("folionix", "Info")) +
           QLatin1String("</h2>\n<p class=\"info\">") + page::html(text) + QLatin1String("</p>\n");
}

} // namespace

QString ReaderPagePathFor(const QString &settingsPath)
{
    const QString path = SettingsFilePathFor(settingsPath);
    // chopped(4) drops a three-letter extension with its dot: "Book.ini" becomes "Book.html".
    return path.isEmpty() ? path : path.chopped(4) + QLatin1String(".html");
}

QByteArray ReaderPageBytes(const TSettingsFile &ini)
{
    // An empty caption falls back to the translated "Manuscripts", for the title and the h1 alike.
    QString caption = shownText(ini.ReadText(Key::FormCaption, QString())).simplified();
    if (caption.isEmpty())
        caption = QCoreApplication::translate("folionix", "Manuscripts");
    const QString page = head(ini, caption) + QLatin1String("<body>\n<main>\n<h1>") +
                         page::html(caption) + QLatin1String("</h1>\n") + manuscriptList(ini) +
                         linkLine(ini) + info(ini) + QLatin1String("</main>\n</body>\n</html>\n");
    // The mark line follows the UTF-8 bytes, ended by "\n" as the rest of the page is.
    return page::withOwnMark(page.toUtf8(), MarkStart, MarkEnd, "\n");
}

bool IsOwnReaderPage(const QByteArray &bytes)
{
    return page::carriesOwnMark(bytes, MarkStart, MarkEnd);
}

ReaderPageResult WriteReaderPage(const TSettingsFile &ini)
{
    const QString path = ReaderPagePathFor(ini.path());
    // An empty path means the settings file has no folder of its own, and the write is refused
    // with that reason.
    if (path.isEmpty())
        refuseWrite(path, noOwnFolderReason());
    files::FileFailure failure;
    const files::OwnFileResult result =
        files::replaceOwnFile(path, ReaderPageBytes(ini), MaxPageSize, IsOwnReaderPage, &failure);
    if (result == files::OwnFileResult::Failed)
        refuseWrite(path, writeReason(failure));
    // Every result other than Failed and NotOurs counts as Written.
    return result == files::OwnFileResult::NotOurs ? ReaderPageResult::NotOurs
                                                   : ReaderPageResult::Written;
}

ReaderPageResult WriteReaderPageFor(const QString &settingsPath)
{
    ReaderPageResult result = ReaderPageResult::Written;
    // The settings are read inside the lock, so the page follows the settings as they stand while
    // it is held.
    const files::FileFailure failure = files::underSaveLock(
        settingsPath, {TSettingsFile::MaxFileSize, TSettingsFile::LockTimeout, {}},
        [&] { result = WriteReaderPage(TSettingsFile(settingsPath)); });
    // A failure here comes from the lock itself and is reported against the page's path.
    if (failure)
        refuseWrite(ReaderPagePathFor(settingsPath), writeReason(failure));
    return result;
}

} // namespace folionix
