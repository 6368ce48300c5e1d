#pragma once

#include <QMargins>

class QWindow;

namespace folionix::platform {

// The frame the window manager will put around a window that is not mapped yet, where the
// desktop can say so beforehand (X11 window managers answer _NET_REQUEST_FRAME_EXTENTS);
// null margins where it cannot. In the window's logical pixels, fractions kept: at a scale of 2
// a frame of 1 device pixel is half a logical one.
QMarginsF expectedFrameMargins(QWindow *window);

// Asks for that frame now, without waiting for the answer, so that it comes while the program
// goes on preparing the window; expectedFrameMargins then finds it. Nothing where the desktop
// cannot say.
void requestFrameMargins(QWindow *window);

} // namespace folionix::platform
