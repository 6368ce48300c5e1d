#include "platform/SystemColors.h"

#include <windows.h>

namespace folionix::platform {

// Windows itself: the colour the desktop shows now for that index. Anything else (the
// "default" value) is the colour of a window's face.
QColor systemColor(int index)
{
    const bool known = index >= 0 && index <= COLOR_MENUBAR && index != 25;
    const COLORREF color = GetSysColor(known ? index : COLOR_BTNFACE);
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

} // namespace folionix::platform
