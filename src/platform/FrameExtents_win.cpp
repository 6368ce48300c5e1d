#include "platform/FrameExtents.h"

#include <QWindow>

#include <windows.h>

namespace folionix::platform {

// Windows computes the frame at once; there is nothing to ask ahead.
void requestFrameMargins(QWindow *) {}

// Windows draws the frame itself, from the window's style: the window rectangle that the
// system makes around a client area, as soon as the native window exists.
QMarginsF expectedFrameMargins(QWindow *window)
{
    if (!window)
        return {};
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    RECT rect{0, 0, 100, 100};
    if (!AdjustWindowRectEx(&rect, DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE)), FALSE,
                            DWORD(GetWindowLongPtrW(hwnd, GWL_EXSTYLE))))
        return {};
    // Windows counts device pixels; the window lays out in logical ones.
    const qreal ratio = window->devicePixelRatio();
    return QMarginsF(-rect.left / ratio, -rect.top / ratio, (rect.right - 100) / ratio,
                     (rect.bottom - 100) / ratio);
}

} // namespace folionix::platform
