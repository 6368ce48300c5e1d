#include "launcher/FolionixMain.h"
#include "launcher/SettingsOffer.h"
#include "settings/SettingsFile.h"
#include "widgets/Translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    folionix::widgets::installTranslations(QLocale::system());
    folionix::OfferOtherSettings(folionix::SettingsFilePath());
    folionix::TfFolionixMain window;
    window.show();
    return app.exec();
}
