#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace folionix::widgets {

bool installTranslations(const QLocale &locale)
{
    auto load = [&](const QString &name, const QStringList &folders) {
        auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
        for (const QString &folder : folders) {
            if (translator->load(locale, name, QStringLiteral("_"), folder)) {
                QCoreApplication::installTranslator(translator.release());
                return true;
            }
        }
        return false;
    };
    // Qt's own dialogs speak the program's languages from the program itself.
    load(QStringLiteral("qtbase"), {QStringLiteral(":/i18n")});
    const bool found = load(QStringLiteral("folionix"), {QStringLiteral(":/i18n")});
    // A language the program does not speak: it speaks English, and writes dates and numbers as
    // English does, rather than mix the two.
    if (!found && locale.language() != QLocale::English)
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return found;
}

} // namespace folionix::widgets
