// Renders the application icon at the sizes a desktop asks for, into a folder:
//   render_artwork <folder>        folionix-16.png ... folionix-256.png
//   render_artwork <folder> glyphs glyphs.png: the four button glyphs, enabled and disabled, at
//                                  16, 32 and 64 pixels (to look at)
// scripts/icons keeps resources/icons/ and the Windows icon made from them up to date.
#include "widgets/Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using folionix::widgets::Art;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (argc > 2) {
        QImage sheet(2 * (16 + 32 + 64) + 8, 4 * 64 + 4, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int y = 0;
        for (const Art art : {Art::Info, Art::Assign, Art::FormColor, Art::Font}) {
            int x = 0;
            for (const int size : {16, 32, 64}) {
                for (const bool enabled : {true, false}) {
                    folionix::widgets::paintArt(painter, QRectF(x, y, size, size), art, enabled);
                    x += size + 1;
                }
            }
            y += 65;
        }
        painter.end();
        return sheet.save(folder + QStringLiteral("/glyphs.png")) ? 0 : 1;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage icon(size, size, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter painter(&icon);
        folionix::widgets::paintArt(painter, icon.rect(), Art::Book);
        painter.end();
        if (!icon.save(QStringLiteral("%1/folionix-%2.png").arg(folder).arg(size)))
            return 1;
    }
    return 0;
}
