#pragma once

#include <QIcon>

class QPainter;

namespace folionix::widgets {

// The program's pictures, drawn rather than stored, so they are sharp at any size and any
// device pixel ratio: the application icon (a book) and the four button glyphs. Each draws in
// a square of 32 units (glyphs: 16) scaled to the rectangle it is given; disabled glyphs are the
// same shapes in grey outline.
enum class Art { Book, Info, Assign, FormColor, Font };

void paintArt(QPainter &painter, const QRectF &rect, Art art, bool enabled = true);

// An icon that paints the picture at whatever size and ratio it is asked for.
QIcon artIcon(Art art);

} // namespace folionix::widgets
