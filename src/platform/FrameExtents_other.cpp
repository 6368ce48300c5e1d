#include "platform/FrameExtents.h"

namespace folionix::platform {

// Desktops that cannot tell the frame beforehand: it is learnt when the window is shown.
QMarginsF expectedFrameMargins(QWindow *)
{
    return {};
}

void requestFrameMargins(QWindow *) {}

} // namespace folionix::platform
