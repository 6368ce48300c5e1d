#pragma once

#include <QLocale>

namespace folionix::widgets {

// Loads the program's own translation for the locale and Qt's translation of its dialogs, both
// built into the program. Returns whether the program's own translation was found; English needs
// none, and for a language the program does not speak it speaks English throughout.
bool installTranslations(const QLocale &locale);

} // namespace folionix::widgets
