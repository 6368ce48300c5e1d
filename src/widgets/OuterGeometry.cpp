#include "widgets/OuterGeometry.h"

#include "platform/FrameExtents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QtMath>
#include <QWidget>
#include <QWindow>

namespace folionix::widgets {

OuterGeometry::OuterGeometry(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

QSize OuterGeometry::size() const
{
    return (QSizeF(m_window->size()) + frameSize()).toSize();
}

QSize OuterGeometry::clientFor(QSize outer) const
{
    const QSizeF client = QSizeF(outer) - frameSize();
    // Whole logical pixels, a rounding error below them not taken for one less.
    return QSize(qFloor(client.width() + 0.001), qFloor(client.height() + 0.001));
}

void OuterGeometry::resize(QSize outer)
{
    m_window->resize(clientFor(outer));
}

void OuterGeometry::setLimits(QSize minimum, QSize maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    applyLimits();
}

void OuterGeometry::applyLimits()
{
    if (m_minimum.isValid())
        m_window->setMinimumSize(clientFor(m_minimum));
    if (m_maximum.isValid())
        m_window->setMaximumSize(clientFor(m_maximum));
}

void OuterGeometry::requestFrame()
{
    if (!m_frameKnown)
        platform::requestFrameMargins(m_window->windowHandle());
}

void OuterGeometry::centreOnScreen()
{
    m_placed = true;
    if (!m_frameKnown) {
        const QMarginsF expected = platform::expectedFrameMargins(m_window->windowHandle());
        if (!expected.isNull())
            learnFrame(expected);
    }
    const QScreen *screen =
        m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect available = screen->availableGeometry();
    const QSize outer = size();
    // A window taller or wider than the screen keeps its title bar on it.
    const QPoint frameTopLeft(qMax(area.x() + (area.width() - outer.width()) / 2, available.x()),
                              qMax(area.y() + (area.height() - outer.height()) / 2, available.y()));
    placeFrame(frameTopLeft);
    m_centrePending = !m_frameKnown;
}

// The client goes inside the frame's top-left; the window manager keeps the client where it is
// asked to be and draws the frame around it.
void OuterGeometry::placeFrame(QPoint frameTopLeft)
{
    m_window->setGeometry(
        QRect(frameTopLeft + QPointF(m_frame.left(), m_frame.top()).toPoint(), m_window->size()));
}

// The outer size stays what it was; the client area makes room for the frame.
void OuterGeometry::learnFrame(QMarginsF frame)
{
    const QSize outer = size();
    m_frame = frame;
    m_frameKnown = true;
    applyLimits();
    resize(outer);
}

bool OuterGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        keepNormalState();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowActivate:
        // The first frame a normal window gets, where the desktop could not tell it before.
        if (m_placed && !m_frameKnown && m_window->windowState() == Qt::WindowNoState) {
            const QWindow *window = m_window->windowHandle();
            const QMarginsF frame = window ? QMarginsF(window->frameMargins()) : QMarginsF();
            if (!frame.isNull()) {
                // Until now the window stood where its frame should be.
                const QPoint frameTopLeft = m_window->geometry().topLeft();
                learnFrame(frame);
                if (m_centrePending)
                    centreOnScreen();
                else
                    placeFrame(frameTopLeft);
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The windows have a fixed or bounded size: a window manager that maximises them anyway (from a
// button it shows regardless, or a double click on the title) is undone at once.
void OuterGeometry::keepNormalState()
{
    const Qt::WindowStates unwanted = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(m_window->windowState() & unwanted))
        return;
    QTimer::singleShot(0, m_window, [window = m_window, unwanted] {
        window->setWindowState(window->windowState() & ~unwanted);
    });
}

} // namespace folionix::widgets
