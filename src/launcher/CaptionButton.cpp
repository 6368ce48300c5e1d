/*
 * Fits button and link captions onto one line. fittedCaption turns line breaks into spaces and
 * elides the end, and captionArea estimates the room the style leaves for text. captionFits and
 * paintEvent both measure against that same area, so a caption judged to fit is the one drawn
 * uncut.
 */
#include "launcher/CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace folionix {

QString fittedCaption(const QString &caption, const QFontMetrics &metrics, int width)
{
    QString line = caption;
    // CR LF is replaced first, so a Windows line break becomes one space rather than two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ');
    return metrics.elidedText(line, Qt::ElideRight, width, Qt::TextShowMnemonic);
}

namespace {

// Where the style draws a button's caption: inside its frame, beside its icon.
QRect captionArea(const QPushButton &button, const QStyleOptionButton &option)
{
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int iconRoom = option.icon.isNull() ? 0 : option.iconSize.width() + 4;
    // Example: a 16-pixel icon takes 20 pixels and 4 more come off, so the area is 24 pixels
    // narrower than the contents.
    return contents.adjusted(0, 0, -(iconRoom + 4), 0);
}

} // namespace

bool captionFits(const QPushButton &button, const QString &caption, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(), button.size());
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect area = captionArea(button, option);
    const QFontMetrics metrics(font);
    return metrics.height() <= area.height() &&
           metrics.horizontalAdvance(plainCaption(caption)) <= area.width();
}

void CaptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = fittedCaption(text(), fontMetrics(), captionArea(*this, option).width());
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace folionix
