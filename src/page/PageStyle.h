#pragma once

#include <QString>

namespace folionix {
class TSettingsFile;
}

// The page's colours and font, from the settings as the launcher reads them.
namespace folionix::page {

struct CssColor {
    QString color;    // as the page paints it
    QString contrast; // black or white (or the desktop's text colour) that reads on it
};
// The window's colour and the text's, each with its contrast.
CssColor formColor(const TSettingsFile &ini);
CssColor fontColor(const TSettingsFile &ini);

// "font-family: ...;" and the size and styles the settings give.
QString fontRules(const TSettingsFile &ini);

} // namespace folionix::page
