#include "widgets/Dialogs.h"

#include "files/Paths.h"
#include "files/TextCut.h"
#include "platform/FrameExtents.h"
#include "widgets/OuterGeometry.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindow>

namespace folionix::widgets {

namespace {

// A word longer than a line (a long path, an address, a row of letters) must wrap instead of being
// cut at the box's edge: it may break after each folder separator, and only where a part of it is
// still longer than a line, within that part (a zero-width space marks where).
QString breakableText(const QString &text)
{
    constexpr qsizetype Run = 40;
    auto isSeparator = [](QChar c) { return c == u'/' || c == u'\\'; };
    QString out;
    out.reserve(text.size() + text.size() / Run);
    qsizetype word = 0; // start of the current word in text
    auto flush = [&](qsizetype end) {
        const QStringView piece = QStringView(text).sliced(word, end - word);
        if (piece.size() <= Run) {
            out += piece;
            return;
        }
        qsizetype part = 0; // characters since the last break
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const QChar c = piece[i];
            if (part >= Run && !c.isLowSurrogate()) {
                out += QChar(0x200B);
                part = 0;
            }
            out += c;
            ++part;
            if (isSeparator(c) && i + 1 < piece.size()) {
                out += QChar(0x200B);
                part = 0;
            }
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isSpace()) {
            flush(i);
            out += text[i];
            word = i + 1;
        }
    }
    flush(text.size());
    return out;
}

// Where the desktop cannot tell the frame before the box appears: room for a usual title bar.
constexpr QMargins AssumedFrame(8, 40, 8, 8);

// More of a text than could ever show in a box of this room: every line that fits filled with
// the narrowest characters. A text of megabytes is cut to this before it is measured at all.
qsizetype showableLength(QSize room, const QFontMetrics &metrics)
{
    int narrowest = room.width();
    for (const QChar c : QStringLiteral(" .,:;'|!ijlI"))
        narrowest = qMin(narrowest, metrics.horizontalAdvance(c));
    const qsizetype lines = room.height() / qMax(1, metrics.lineSpacing()) + 1;
    return lines * (room.width() / qMax(1, narrowest) + 1);
}

// The most a scrolling box shows of a text, about a thousand lines: the box lays out all it shows
// at once, several times while it is sized (some seconds for a megabyte).
constexpr qsizetype ScrollableLength = 65536;

// What a box does with a text taller than the screen.
enum class Overflow {
    Cut,    // shows as much of its beginning as fits, then "…": the program's own messages
    Scroll, // shows it whole in a scrolling area as high as the screen (up to ScrollableLength
            // characters, then "…"): the author's Info text
};

// Every box of the program: its text plain and wrapped, modal to the whole program, and centred
// on the screen by its outer frame, as the program's windows are, rather than over the window Qt
// picks as its parent. A text too long for the screen is cut or scrolls, so that the box and its
// buttons stay on the screen.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString &title, const QString &text,
                      StandardButtons buttons = QMessageBox::Ok, Overflow overflow = Overflow::Cut)
        : QMessageBox(icon, title, QString(), buttons), m_text(text), m_overflow(overflow),
          m_outer(new OuterGeometry(this))
    {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        if (event->spontaneous()) {
            QMessageBox::showEvent(event);
            return;
        }
        // The text is chosen now, for the screen, font and frame the box has when it appears:
        // first no more than the screen could ever show, then, once the box has its window and
        // so its frame, as much as fits.
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const qsizetype showable =
            m_overflow == Overflow::Scroll
                ? ScrollableLength
                : showableLength(screen->availableGeometry().size(), label->fontMetrics());
        const QString text = m_text.left(showable);
        setText(breakableText(files::cutWithEllipsis(m_text, showable)));
        QMessageBox::showEvent(event); // the box has its size for that text from here on
        m_room = roomOnScreen();
        if (!showsWithin()) {
            if (m_overflow == Overflow::Scroll)
                scrollWithin();
            else
                showBeginningWithin(text);
        }
        m_outer->centreOnScreen();
    }

    bool event(QEvent *event) override
    {
        // Once it scrolls, the box keeps the size it was given: QMessageBox would size it anew
        // for the whole text on every layout request.
        if (m_scroll && event->type() == QEvent::LayoutRequest)
            return QDialog::event(event);
        const bool handled = QMessageBox::event(event);
        // QMessageBox sizes itself anew on every layout request, perhaps as wide as the screen.
        if (event->type() == QEvent::LayoutRequest && isVisible() && m_room.isValid())
            showsWithin();
        return handled;
    }

private:
    // The room for the box without its frame, on the screen it appears on. Asked of the desktop
    // only once the box has its final window: asked earlier, an X11 window manager answers for
    // another kind of window, and the box is then centred by that answer.
    QSize roomOnScreen() const
    {
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        QMargins frame = platform::expectedFrameMargins(windowHandle()).toMargins();
        if (frame.isNull() && windowHandle())
            frame = windowHandle()->frameMargins();
        if (frame.isNull())
            frame = AssumedFrame;
        return screen->availableGeometry().size().shrunkBy(frame);
    }

    // QMessageBox lets a box on a small screen be as wide as the screen, its frame not counted;
    // it is made narrower, its text wrapping at the narrower width.
    bool showsWithin()
    {
        if (width() > m_room.width()) {
            const int height = layout()->hasHeightForWidth()
                                   ? layout()->totalHeightForWidth(m_room.width())
                                   : this->height();
            setFixedSize(m_room.width(), height);
        }
        return height() <= m_room.height();
    }

    // The longest beginning that fits, by halving: the box measures each candidate itself, with
    // its real font and the width it gives the text.
    void showBeginningWithin(const QString &text)
    {
        const auto showBeginning = [&](qsizetype length) {
            setText(breakableText(files::cutWithEllipsis(text, length)));
            return showsWithin();
        };
        qsizetype fits = 0;
        qsizetype over = text.size();
        while (over - fits > 1) {
            const qsizetype middle = fits + (over - fits) / 2;
            if (showBeginning(middle))
                fits = middle;
            else
                over = middle;
        }
        showBeginning(fits);
    }

    // The text moves into a scrolling area in the label's place, and the box takes the height
    // of the screen but a line above and below (so that it still reads as a box over the
    // desktop), and the room a scroll bar needs beside the text. The area has the focus, so that
    // the arrow and page keys scroll; Enter and Esc still reach the box's button.
    void scrollWithin()
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        const int index = grid ? grid->indexOf(label) : -1;
        if (index < 0)
            return; // a QMessageBox laid out otherwise: it stays as high as its text
        int row = 0, column = 0, rows = 1, columns = 1;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        const Qt::Alignment alignment = grid->itemAt(index)->alignment();
        delete grid->takeAt(index);
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("folionix_msgbox_scroll"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_scroll->setWidgetResizable(true);
        m_scroll->setWidget(label); // the label keeps its text, its font and its selection
        // The text stands on the box's own background, as in a box that needs no scrolling.
        m_scroll->viewport()->setAutoFillBackground(false);
        label->setAutoFillBackground(false);
        label->setWordWrap(true);
        grid->addWidget(m_scroll, row, column, rows, columns, alignment);
        const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
        const int margin = fontMetrics().lineSpacing();
        setFixedSize(qMin(width() + scrollBar, m_room.width()), m_room.height() - 2 * margin);
        m_scroll->show(); // a hidden widget would not take the focus
        m_scroll->setFocus();
    }

    QString m_text;
    Overflow m_overflow;
    QSize m_room;                    // for the box without its frame, once it is shown
    QScrollArea *m_scroll = nullptr; // once the text scrolls
    OuterGeometry *m_outer;
};

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text,
             Overflow overflow = Overflow::Cut)
{
    CentredMessageBox box(icon, title, text, QMessageBox::Ok, overflow);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

} // namespace

bool ask(const QString &text, const QString &yes, const QString &no)
{
    CentredMessageBox box(QMessageBox::Warning, QCoreApplication::translate("folionix", "Warning"),
                          text, QMessageBox::NoButton);
    QPushButton *first = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton *safe = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(safe);
    box.setEscapeButton(safe);
    box.exec();
    return box.clickedButton() == first;
}

void showInformation(const QString &text)
{
    showBox(QMessageBox::Information, QCoreApplication::translate("folionix", "Information"), text);
}

void showScrollingInformation(const QString &text)
{
    showBox(QMessageBox::Information, QCoreApplication::translate("folionix", "Information"), text,
            Overflow::Scroll);
}

bool showInformation(const QString &text, const QString &action)
{
    CentredMessageBox box(QMessageBox::Information,
                          QCoreApplication::translate("folionix", "Information"), text);
    QPushButton *more = box.addButton(action, QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == more;
}

QString withFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void reportError(const QString &message)
{
    showBox(QMessageBox::Critical, applicationTitle(), withFullStop(message));
}

void reportError(const std::exception &error)
{
    try {
        reportError(QString::fromUtf8(error.what()));
    } catch (...) {
        // A report that fails itself has nowhere left to go.
    }
}

QString applicationTitleFor(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitleFor(files::executablePath().value_or(QString()));
}

} // namespace folionix::widgets
