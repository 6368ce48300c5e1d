#pragma once

#include "settings/Colors.h"

#include <QString>

namespace folionix {
class TSettingsFile;
}

// The page's colours and font, from the settings as the launcher reads them.
namespace folionix::page {

// Every colour the page paints, each plain RGB (0x00BBGGRR) so that its contrast is known before
// a reader's browser draws it. Each text colour reads on the colour it stands on (at least
// ReadableContrast): the author's font colour where it does, else black or white.
struct PageColors {
    TColor window;    // the page's background, the author's window colour
    TColor text;      // the title and the Info heading, on the window
    TColor link;      // the link line, black or white on the window as in the launcher
    TColor face;      // a manuscript drawn as the launcher's button: the button face
    TColor faceText;  // its caption
    TColor edge;      // outlines of the buttons and the Info panel, and the focus ring
    TColor ringInner; // the focus ring's inner line, the other of black and white
    TColor panel;     // behind the Info text: the window where the font colour reads on it
    TColor panelText; // the Info text, in the author's font colour
};
PageColors pageColors(const TSettingsFile &ini);

// "#RRGGBB".
QString cssColor(TColor rgb);

// "font-family: ...;" and the size and styles the settings give; a size smaller than a phone
// reads (12 pt, 16 px) is raised to it.
QString fontRules(const TSettingsFile &ini);
inline constexpr int MinPagePointSize = 12;

} // namespace folionix::page
