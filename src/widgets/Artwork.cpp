/*
 * Draws the program's pictures as vector shapes and serves them as icons. paintArt maps the given
 * rectangle onto a 32-unit square for the book or a 16-unit square for the glyphs, then hands the
 * painter to the painter function for that picture. ArtEngine wraps paintArt as a QIconEngine:
 * each pixmap is drawn afresh into a transparent image at the requested size times the device
 * pixel ratio. The Disabled icon mode is the only one that draws the grey, unfilled form.
 */
#include "widgets/Artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace folionix::widgets {

namespace {

// The outline colour, and the only ink of every disabled glyph.
const QColor Grey(128, 128, 128);

// A book, as the old 32-pixel icon showed it: a maroon cover with a yellow label, its pages
// at the side and the bottom.
void paintBook(QPainter &p)
{
    // The white page block goes first and the cover is painted over it; the pages reach x 29 and y
    // 30 past the cover's 26 and 29, so they show at the right and the bottom.
    p.setPen(QPen(Grey, 0.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 5, 20, 25));
    p.setPen(QPen(QColor(192, 192, 192), 0.8));
    // Eleven page edges, at y 7, 9, … 27, drawn partly under the cover.
    for (qreal y = 7; y < 29; y += 2)
        p.drawLine(QPointF(25.5, y), QPointF(28.5, y));
    for (qreal x = 10; x < 25; x += 2)
        p.drawLine(QPointF(x, 28.5), QPointF(x, 29.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The black rectangle is the cover's border; the maroon one is inset 1 to 1.2 units inside it,
    // and a lighter strip runs down its left edge as the spine.
    p.drawRect(QRectF(5, 3, 21, 26));
    p.setBrush(QColor(128, 0, 0));
    p.drawRect(QRectF(6.2, 3.2, 18.6, 24.6));
    p.setBrush(QColor(160, 24, 24));
    p.drawRect(QRectF(6.2, 3.2, 1.2, 24.6));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(QRectF(10, 8, 12, 6));
    p.setBrush(QColor(128, 128, 0));
    p.drawRect(QRectF(11, 9, 10, 4));
    p.setBrush(QColor(255, 255, 0));
    // Four yellow bars, at x 12.2, 14.4, 16.6 and 18.8; the next step, 21.0, fails the test.
    for (qreal x = 12.2; x < 20; x += 2.2)
        p.drawRect(QRectF(x, 9.6, 1, 2.8));
}

// A red question mark on a yellow and white disc.
void paintInfo(QPainter &p, bool enabled)
{
    if (enabled) {
        // The gradient's centre lies above and left of the disc's centre (8, 8), so the white
        // highlight falls at the top left.
        QRadialGradient disc(QPointF(6, 5), 9);
        disc.setColorAt(0, Qt::white);
        disc.setColorAt(1, QColor(255, 255, 0));
        p.setBrush(disc);
    } else {
        p.setBrush(Qt::NoBrush);
    }
    p.setPen(QPen(Grey, 1));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPainterPath mark;
    mark.moveTo(5.4, 5.6);
    // A clockwise 240° sweep from the circle's left point over the top, ending low on the right
    // near (9.3, 8.05); the quadratic curve then bends down to the stem's end at (8, 10).
    mark.arcTo(QRectF(5.4, 3.2, 5.2, 5.2), 180, -240);
    mark.quadTo(QPointF(8, 8.4), QPointF(8, 10));
    const QColor ink = enabled ? QColor(255, 0, 0) : Grey;
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(8, 12.6), 1.2, 1.2);
}

void paintGear(QPainter &p, QPointF centre, qreal radius, int teeth, const QColor &fill,
               bool enabled)
{
    QPainterPath gear;
    for (int i = 0; i < teeth; ++i) {
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(360.0 * i / teeth);
        QPainterPath tooth;
        // Each tooth is a bar 0.56 radius wide that stands from 1.4 units past the rim down into
        // the body, so tips reach radius + 1.4 from the centre; turn rotates it by 360 / teeth per
        // step (45° for 8 teeth).
        tooth.addRect(QRectF(-radius * 0.28, -radius - 1.4, radius * 0.56, radius));
        gear = gear.united(turn.map(tooth));
    }
    gear = gear.united([&] {
        QPainterPath body;
        body.addEllipse(centre, radius, radius);
        return body;
    }());
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.38, radius * 0.38);
    // The centre hole has 0.38 of the radius.
    gear = gear.subtracted(hole);
    p.setPen(QPen(enabled ? Qt::black : Grey, 0.7));
    p.setBrush(enabled ? QBrush(fill) : Qt::NoBrush);
    p.drawPath(gear);
}

// Two gears: the settings set to work.
void paintAssign(QPainter &p, bool enabled)
{
    // The large gear's tips reach x and y from 0.8 to 10.8, and the small one's from 7.8 to 15.4;
    // both stay inside the 16-unit square and overlap near (9, 9).
    paintGear(p, QPointF(5.8, 5.8), 3.6, 8, QColor(80, 80, 80), enabled);
    paintGear(p, QPointF(11.6, 11.6), 2.4, 6, Qt::black, enabled);
}

// A window with a title bar, lines of text and a small chart: its colours.
void paintFormColor(QPainter &p, bool enabled)
{
    const auto ink = [enabled](const QColor &colour) { return enabled ? colour : Grey; };
    p.setPen(QPen(ink(Qt::black), 1));
    p.setBrush(enabled ? QBrush(Qt::white) : Qt::NoBrush);
    // Half-unit coordinates put each 1-unit line on pixel centres at 16 pixels.
    p.drawRect(QRectF(0.5, 1.5, 15, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(QColor(0, 0, 128)));
    p.drawRect(QRectF(1, 2, 11, 2.5));
    p.setBrush(ink(QColor(192, 192, 192)));
    p.drawRect(QRectF(12, 2, 3, 2.5));
    p.setPen(QPen(ink(Qt::black), 1));
    p.drawLine(QPointF(2.5, 6.5), QPointF(8, 6.5));
    p.drawLine(QPointF(2.5, 8.5), QPointF(8, 8.5));
    p.drawLine(QPointF(2.5, 10.5), QPointF(7, 10.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(QColor(255, 0, 0)));
    p.drawRect(QRectF(10, 8, 1.4, 4.5));
    p.setBrush(ink(QColor(0, 0, 255)));
    p.drawRect(QRectF(11.6, 6.5, 1.4, 6));
    p.setBrush(ink(QColor(255, 0, 0)));
    p.drawRect(QRectF(13.2, 9, 1.2, 3.5));
    p.setBrush(ink(QColor(0, 255, 255)));
    p.drawRect(QRectF(2, 12.8, 12, 1));
}

// A serif A.
void paintFont(QPainter &p, bool enabled)
{
    const QColor ink = enabled ? Qt::black : Grey;
    p.setBrush(Qt::NoBrush);
    // The left stroke and the serifs are thin, and the right stroke is thicker.
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(3.2, 14), QPointF(8, 2));
    p.drawLine(QPointF(5.4, 9.6), QPointF(10.6, 9.6));
    p.drawLine(QPointF(1.6, 14.3), QPointF(5.2, 14.3));
    p.drawLine(QPointF(10.6, 14.3), QPointF(14.6, 14.3));
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 2), QPointF(12.8, 14));
}

class ArtEngine : public QIconEngine {
public:
    explicit ArtEngine(Art art) : m_art(art) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // Normal, Active and Selected all draw the enabled form.
        paintArt(*painter, rect, m_art, mode != QIcon::Disabled);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The image is sized in device pixels: 16×16 at scale 2.0 gives 32×32, and the device
        // pixel ratio of 2 makes it lay out as 16×16.
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, image.rect(), mode, state);
        painter.end();
        image.setDevicePixelRatio(scale);
        return QPixmap::fromImage(image);
    }

    // Every size asked for can be drawn, because the picture scales.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new ArtEngine(m_art); }

private:
    Art m_art;
};

} // namespace

void paintArt(QPainter &painter, const QRectF &rect, Art art, bool enabled)
{
    // A 48×48 rectangle scales a glyph by 3 and the book by 1.5; a rectangle that is not square
    // stretches the picture.
    const qreal units = art == Art::Book ? 32 : 16;
    // Saving and restoring the painter gives the caller back its transform, pen, brush and hints
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / units, rect.height() / units);
    switch (art) {
    case Art::Book:
        paintBook(painter);
        break;
    case Art::Info:
        paintInfo(painter, enabled);
        break;
    case Art::Assign:
        paintAssign(painter, enabled);
        break;
    case Art::FormColor:
        paintFormColor(painter, enabled);
        break;
    case Art::Font:
        paintFont(painter, enabled);
        break;
    }
    painter.restore();
}

QIcon artIcon(Art art)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new ArtEngine(art));
}

} // namespace folionix::widgets
