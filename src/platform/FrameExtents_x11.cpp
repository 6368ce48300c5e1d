/*
 * Asks the X11 window manager, before a window is mapped, what frame it will draw around it, and
 * reads the answer back from the window's _NET_FRAME_EXTENTS property. requestFrameMargins sends
 * the request once and marks the window with a dynamic property. expectedFrameMargins sends the
 * request itself if the window is not marked yet, then polls for the answer. Everything goes
 * through the application's own xcb connection, and only on the xcb platform. Elsewhere, or
 * without an answer, both return nothing.
 */
#include "platform/FrameExtents.h"

#include <QWindow>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace folionix::platform {

namespace {

// xcb hands out replies allocated with malloc that the caller must free, so each reply is owned by
// a unique_ptr whose deleter is std::free. A null reply stays null.
template<typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template<typename Reply> XcbReply<Reply> owned(Reply *reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool rootSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t atom)
{
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    // The length argument counts 32-bit units, so up to 4096 atoms of the root's _NET_SUPPORTED
    // list are fetched. A format other than 32 cannot be an atom list and counts as unsupported.
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so it is divided by the atom size: 12 bytes give 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, atom) != atoms + count;
}

std::optional<QMargins> readExtents(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t extents)
{
    const auto reply = owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto *v = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The property stores left, right, top, bottom, while QMargins takes left, top, right, bottom.
    // That is why the indices run 0, 2, 1, 3.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
}

// Only on the X11 platform itself (the offscreen one answers the same interface).
xcb_connection_t *x11Connection()
{
    const auto *x11 = qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb")
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Set on a window whose frame has been asked for.
constexpr char FrameRequested[] = "folionixFrameRequested";

// Sends _NET_REQUEST_FRAME_EXTENTS for the window; false where the window manager takes none.
bool sendRequest(xcb_connection_t *connection, QWindow *window)
{
    const auto id = xcb_window_t(window->winId());
    const auto geometry =
        owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!geometry || !rootSupports(connection, geometry->root, request))
        return false;

    xcb_client_message_event_t message;
    // The data words are zeroed because the window manager needs only the window id and the
    // message type. The message goes to the root with the substructure masks so that the window
    // manager, which redirects the root, receives it.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The window is marked only after a successful send. Where the window manager takes no
    // request, each call to expectedFrameMargins asks the server again.
    window->setProperty(FrameRequested, true);
    return true;
}

} // namespace

void requestFrameMargins(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (connection && window && !window->property(FrameRequested).toBool())
        sendRequest(connection, window);
}

QMarginsF expectedFrameMargins(QWindow *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window)
        return {};
    if (!window->property(FrameRequested).toBool() && !sendRequest(connection, window))
        return {};
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");

    // The window manager answers by setting the property; give it a moment, not more.
    QElapsedTimer clock;
    clock.start();
    // The property is read at least once, then every 0.5 ms until 200 ms have passed, blocking the
    // calling thread. Past that, null margins are returned.
    do {
        if (const auto margins = readExtents(connection, id, extents)) {
            // The window manager counts device pixels; the window lays out in logical ones.
            const qreal ratio = window->devicePixelRatio();
            // At a ratio of 2, extents of 1, 1, 30, 1 device pixels become 0.5 left, 0.5 right, 15
            // top and 0.5 bottom.
            return QMarginsF(margins->left() / ratio, margins->top() / ratio,
                             margins->right() / ratio, margins->bottom() / ratio);
        }
        QThread::usleep(500);
    } while (clock.elapsed() < 200);
    return {};
}

} // namespace folionix::platform
