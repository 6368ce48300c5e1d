#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <initializer_list>

class QWidget;

namespace folionix {

// Puts a window's controls into a frameless, transparent scroll area over a row that never
// scrolls, holding the button that ends the window's work at its right, keeping the order Tab
// takes through them: at a font too large for the screen, or a small screen, the window stays on
// the screen, its fields scroll and the button stays in view. A second button goes at the row's
// left; what goes between them takes the room between them while it is shown.
struct ScrollParts {
    QWidget *content; // what scrolls
    QWidget *footer;  // the row below it
};
ScrollParts placeInScrollArea(QWidget *window, std::initializer_list<QWidget *> scrolled,
                              QWidget *button, QWidget *leftButton = nullptr,
                              QWidget *between = nullptr);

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
    qreal factor() const { return m_factor; }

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
