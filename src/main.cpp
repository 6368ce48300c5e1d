#include "launcher/FolionixMain.h"
#include "launcher/SettingsOffer.h"
#include "pack/PackCommand.h"
#include "platform/Console.h"
#include "settings/SettingsFile.h"
#include "widgets/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Packing needs no display: it runs before any window system is asked for.
    if (const auto packed =
            folionix::pack::runPackCommand(argc, argv, folionix::platform::attachParentConsole))
        return *packed;
    QApplication app(argc, argv);
    folionix::widgets::installTranslations(QLocale::system());
    folionix::OfferOtherSettings(folionix::SettingsFilePath());
    folionix::TfFolionixMain window;
    window.show();
    return app.exec();
}
