#pragma once

#include "page/ReaderPage.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the author is told after a save, besides that it is done.
namespace folionix {

// The page for readers without the program follows every save. A failure there is reported,
// though the settings are saved; a page of that name that is not the program's is named once,
// the first time (toldAbout holds the pages named so far).
void tellAboutReaderPage(const QString &page, std::optional<ReaderPageResult> result,
                         const QString &failure, QStringList &toldAbout);

// The same for READ ME FIRST.txt, which follows every save too.
void tellAboutReadMe(const QString &readMe, std::optional<ReaderPageResult> result,
                     const QString &failure, QStringList &toldAbout);

// Another copy had changed some of the settings the author changed too (named one a line): the
// author's values were written.
void tellAboutOverwritten(const QString &settingNames);

} // namespace folionix
