#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QSizeF>

class QWidget;

namespace folionix::widgets {

// Keeps a top-level window at an outer size (frame and title bar included), within outer size
// limits, and in its normal state. Qt sizes the client area, so the frame must be known: it is
// asked of the desktop before the window first appears (Windows knows it from the window's
// style, an X11 window manager answers _NET_REQUEST_FRAME_EXTENTS); where the desktop cannot
// say, it is learnt from the first frame the window gets, and a pending centring is repeated.
// The frame is learnt once: the frame of a maximised window is not the window's frame.
class OuterGeometry : public QObject {
    Q_OBJECT
public:
    explicit OuterGeometry(QWidget *window);

    QSize size() const;
    void resize(QSize outer);
    void setLimits(QSize minimum, QSize maximum);
    // Centres the frame on the window's screen. Call it when the window is first shown, before
    // it appears on the screen.
    void centreOnScreen();
    // Asks the desktop for the frame now, so that centreOnScreen finds the answer waiting; call
    // it as the window is being shown, before preparing its contents.
    void requestFrame();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void learnFrame(QMarginsF frame);
    void placeFrame(QPoint frameTopLeft);
    void applyLimits();
    void keepNormalState();
    QSizeF frameSize() const
    {
        return {m_frame.left() + m_frame.right(), m_frame.top() + m_frame.bottom()};
    }
    // The client size inside an outer size: at a scale where the frame is a fraction of a logical
    // pixel, the client takes the whole logical pixels left, so the outer size is never more
    // than asked.
    QSize clientFor(QSize outer) const;

    QWidget *m_window;
    QMarginsF m_frame;
    bool m_frameKnown = false;
    QSize m_minimum;
    QSize m_maximum;
    bool m_placed = false; // centred once: from then on, frames the window gets are real ones
    bool m_centrePending = false;
};

} // namespace folionix::widgets
