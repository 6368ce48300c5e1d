// Prints the launcher's caption from a settings file as a menu shows it: the window title's text,
// on one line, in UTF-8. install-menu-entry names its entry with it.
//   folionix-caption <settings file>
// Exit status 0 with the caption, 1 when there is none to show (no file, no key, only blanks),
// 2 on a wrong call or when the caption could not be written.
#include "settings/SettingsFile.h"
#include "settings/SettingsKeys.h"
#include "settings/ShownText.h"

#include "tools/SettingsTool.h"

#include <cstdio>

namespace folionix {
namespace {

// A menu item has one line: each line break (CR LF counts as one) and every other control
// character becomes a space, and the blanks around the name, which no menu shows, go.
QString oneLine(const QString &text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue;
        const bool breaks = c.category() == QChar::Other_Control ||
                            c.category() == QChar::Separator_Line ||
                            c.category() == QChar::Separator_Paragraph;
        line += breaks ? QChar(u' ') : c;
    }
    return line.trimmed();
}

int printCaption(const QString &settingsPath)
{
    const TSettingsFile ini(settingsPath);
    if (ini.state() == TSettingsFile::State::Unreadable) {
        const QByteArray reason = ini.unreadableReason().toUtf8();
        std::fprintf(stderr, "folionix-caption: %s\n", reason.constData());
        return 1;
    }
    const QString name = oneLine(shownText(ini.ReadText(Key::FormCaption, QString())));
    if (name.isEmpty())
        return 1;
    const QByteArray utf8 = name.toUtf8() + '\n';
    const size_t size = size_t(utf8.size());
    const bool written = std::fwrite(utf8.constData(), 1, size, stdout) == size;
    return written && std::fflush(stdout) == 0 ? 0 : 2;
}

} // namespace
} // namespace folionix

int main(int argc, char *argv[])
{
    return folionix::runOnSettingsFile(argc, argv, "usage: folionix-caption <settings file>\n",
                                       folionix::printCaption);
}
