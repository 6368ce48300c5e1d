#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <initializer_list>

class QWidget;

namespace folionix {

// Puts a window's controls into a frameless, transparent scroll area that fills it, keeping the
// order Tab takes through them, and returns the area's content: at a font too large for the
// screen the window stays on the screen and its contents scroll.
QWidget *placeInScrollArea(QWidget *window, std::initializer_list<QWidget *> controls);

// Lays out a window drawn for one font at any font. Every control keeps its declared place,
// scaled by one factor: 1 where the texts fit as drawn, else the smallest that lets every label,
// field and button show its text whole without running into its neighbour.
class ScaledLayout {
public:
    // Remembers the declared geometry of the content's controls (those directly in it and those
    // in the panels it holds): call it right after the layout is built.
    explicit ScaledLayout(QWidget *content);

    // Lays the controls out for the content's current font; returns the factor used.
    qreal apply();
    // The content's size at the declared layout and at the last factor applied.
    QSize declaredSize() const { return m_declaredSize; }
    QSize size() const;

private:
    struct Item {
        QWidget *widget;
        QRect declared;
        int room;   // a label's width up to its neighbour on the right (or its parent's edge)
        int height; // a wrapped label's height down to its neighbour below
    };
    qreal neededFactor(const Item &item) const;

    QList<Item> m_items;
    QSize m_declaredSize;
    qreal m_factor = 1.0;
};

} // namespace folionix
