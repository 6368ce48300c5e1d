#include "page/ReadMe.h"

#include "page/OwnMark.h"

#include "settings/FileReasons.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"

#include "files/FileStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace folionix {

namespace {

const QByteArray MarkStart = QByteArrayLiteral("folionix-readme sha256=");
const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The caption is cut where every shown text is, so the read-me stays far below this; a larger
// file of its name is none of ours and is not read whole.
constexpr qint64 MaxReadMeSize = qint64(1) << 20;

constexpr qsizetype LineWidth = 72;

// %1 to %9 replaced in one pass, so a folder called "50%2" stays that name.
QString substitute(const QString &word, const QStringList &names)
{
    QString out;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const qsizetype index = i + 1 < word.size() ? word.at(i + 1).digitValue() - 1 : -1;
        if (word.at(i) == u'%' && index >= 0 && index < names.size()) {
            out += names.at(index);
            ++i;
        } else {
            out += word.at(i);
        }
    }
    return out;
}

// The words of a translated text: split at its blanks, but not inside quotation marks, so
// "“Extract All…”" or „%1“ stays on one line.
QStringList wordsOf(const QString &text)
{
    static const QString opening = QStringLiteral("\u201C\u201E\u00AB");
    static const QString closing = QStringLiteral("\u201D\u201C\u00BB");
    QStringList words;
    bool quoted = false;
    bool joinNext = false;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (joinNext)
            words.last() += u' ' + word;
        else
            words << word;
        for (const QChar c : word) {
            if (!quoted && opening.contains(c))
                quoted = true;
            else if (quoted && closing.contains(c))
                quoted = false;
        }
        joinNext = quoted;
    }
    return words;
}

// One paragraph, its first line led by `lead` and the others indented as far. It breaks only
// at the blanks of the translated text outside quotation marks, never inside a name, so a
// folder called "Tales of the Sea" is never split over two lines; a word longer than a line
// stands on a line of its own.
void addParagraph(QStringList &lines, const QString &lead, const QString &text,
                  const QStringList &names = {})
{
    const QString indent(lead.size(), u' ');
    QString line = lead;
    bool first = true;
    for (const QString &word : wordsOf(text)) {
        const QString filled = substitute(word, names);
        if (!first && line.size() + 1 + filled.size() > LineWidth) {
            lines << line;
            line = indent + filled;
        } else {
            line += (first ? QString() : QStringLiteral(" ")) + filled;
        }
        first = false;
    }
    lines << line;
}

// The programs beside the settings file by their names there: <name>.exe for Windows, <name>
// for Linux, whatever their letter case. Where neither is there yet (a folder still being put
// together), both by the names they will have.
struct Programs {
    QString forWindows;
    QString forLinux;
};

Programs programsBeside(const QString &settingsPath)
{
    const QFileInfo settings(settingsPath);
    const QString base = settings.completeBaseName();
    const QString exe = base + QLatin1String(".exe");
    Programs found;
    const QStringList names =
        QDir(settings.absolutePath()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (name.compare(exe, Qt::CaseInsensitive) == 0)
            found.forWindows = name;
        if (name.compare(base, Qt::CaseInsensitive) == 0)
            found.forLinux = name;
    }
    if (found.forWindows.isEmpty() && found.forLinux.isEmpty())
        return {exe, base};
    return found;
}

QString captionOf(const TSettingsFile &ini)
{
    const QString caption = shownText(ini.ReadText(Key::FormCaption, QString())).simplified();
    return caption.isEmpty() ? QCoreApplication::translate("folionix", "Manuscripts") : caption;
}

} // namespace

QString ReadMePathFor(const QString &settingsPath)
{
    const QString path = SettingsFilePathFor(settingsPath);
    return path.isEmpty() ? path : QFileInfo(path).path() + u'/' + ReadMeName;
}

QString ReadMeText(const TSettingsFile &ini)
{
    const QString settings = SettingsFilePathFor(ini.path());
    const QString folder = QFileInfo(QFileInfo(settings).absolutePath()).fileName();
    const Programs programs = programsBeside(settings);
    QStringList lines;
    addParagraph(lines, {},
                 QCoreApplication::translate("ReadMe", "%1: read me first").arg(captionOf(ini)));
    lines << QString();
    addParagraph(
        lines, QStringLiteral("1. "),
        QCoreApplication::translate(
            "ReadMe",
            // "\u201c" stands alone: lupdate would read the "E" after it as a fifth digit.
            "Extract the whole zip first (on Windows: right-click it, \u201c"
            "Extract All\u2026\u201d). Do not start the program from inside the zip viewer: "
            "started from there, it finds neither its settings nor the documents."));
    lines << QString();
    // The root of a drive has no name to give.
    if (folder.isEmpty()) {
        addParagraph(lines, QStringLiteral("2. "),
                     QCoreApplication::translate("ReadMe", "In the extracted folder, start"));
    } else {
        addParagraph(
            lines, QStringLiteral("2. "),
            QCoreApplication::translate("ReadMe", "In the extracted folder \u201c%1\u201d, start"),
            {folder});
    }
    if (!programs.forWindows.isEmpty()) {
        addParagraph(lines, QStringLiteral("   - "),
                     QCoreApplication::translate("ReadMe", "on Windows: %1"),
                     {programs.forWindows});
    }
    if (!programs.forLinux.isEmpty()) {
        addParagraph(lines, QStringLiteral("   - "),
                     QCoreApplication::translate("ReadMe", "on Linux: %1"), {programs.forLinux});
        // The libraries the Linux program still loads from the system (the rest is linked in):
        // where one is missing the loader alone can say so, and only on a terminal.
        addParagraph(lines, QStringLiteral("     "),
                     QCoreApplication::translate(
                         "ReadMe", "It needs an X11 desktop with %1, which every one has. If it "
                                   "does not start, start it in a terminal: it names what is "
                                   "missing.")
                         .arg(QStringLiteral("libX11, libxcb, libxcb-xkb, libxkbcommon, "
                                             "libxkbcommon-x11, fontconfig, FreeType")));
    }
    lines << QString();
    addParagraph(lines, QStringLiteral("3. "),
                 QCoreApplication::translate(
                     "ReadMe", "On a Mac, a tablet or a phone, open %1 in a web browser."),
                 {QFileInfo(ReaderPagePathFor(settings)).fileName()});
    return lines.join(u'\n') + u'\n';
}

QByteArray ReadMeBytes(const TSettingsFile &ini)
{
    const QByteArray text = (ReadMeText(ini) + u'\n').toUtf8().replace("\n", "\r\n");
    return page::withOwnMark(Bom + text, MarkStart, {}, "\r\n");
}

bool IsOwnReadMe(const QByteArray &bytes)
{
    return page::carriesOwnMark(bytes, MarkStart, {});
}

ReaderPageResult WriteReadMe(const TSettingsFile &ini)
{
    const QString path = ReadMePathFor(ini.path());
    if (path.isEmpty())
        refuseWrite(path, noOwnFolderReason());
    files::FileFailure failure;
    const files::OwnFileResult result =
        files::replaceOwnFile(path, ReadMeBytes(ini), MaxReadMeSize, IsOwnReadMe, &failure);
    if (result == files::OwnFileResult::Failed)
        refuseWrite(path, writeReason(failure));
    return result == files::OwnFileResult::NotOurs ? ReaderPageResult::NotOurs
                                                   : ReaderPageResult::Written;
}

ReaderPageResult WriteReadMeFor(const QString &settingsPath)
{
    ReaderPageResult result = ReaderPageResult::Written;
    const files::FileFailure failure = files::underSaveLock(
        settingsPath, {TSettingsFile::MaxFileSize, TSettingsFile::LockTimeout, {}},
        [&] { result = WriteReadMe(TSettingsFile(settingsPath)); });
    if (failure)
        refuseWrite(ReadMePathFor(settingsPath), writeReason(failure));
    return result;
}

} // namespace folionix
