#include "editor/ScaledLayout.h"

#include "widgets/TabStops.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <cmath>

namespace folionix {

namespace {

constexpr int Gap = 4;           // between a label's text and its neighbour
constexpr int Margin = 8;        // between the content's controls and its edges
constexpr qreal MaxFactor = 20;  // far beyond any font a window of this size can hold
constexpr int LineEditFrame = 3; // a line edit's frame and inner margin, each side

} // namespace

ScrollParts placeInScrollArea(QWidget *window, std::initializer_list<QWidget *> scrolled,
                              QWidget *button, QWidget *leftButton, QWidget *between)
{
    const QList<QWidget *> tabOrder = widgets::tabStops(window);
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    for (QWidget *control : scrolled)
        control->setParent(content);
    scroll->setWidget(content);
    auto *footer = new QWidget(window);
    footer->setObjectName(QStringLiteral("footer"));
    auto *row = new QHBoxLayout(footer);
    // The content keeps its margin below its last control; the row adds none above the button.
    row->setContentsMargins(Margin, 0, Margin, Margin - 1);
    if (leftButton)
        row->addWidget(leftButton);
    if (between)
        row->addWidget(between, 1);
    row->addStretch();
    row->addWidget(button);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll, 1);
    layout->addWidget(footer);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    return {content, footer};
}

namespace {

QRect scaled(const QRect &rect, qreal factor)
{
    return {qRound(rect.x() * factor), qRound(rect.y() * factor), qRound(rect.width() * factor),
            qRound(rect.height() * factor)};
}

// Boxes drawn to touch by a pixel or two are neighbours above and below, not side by side.
bool overlapsVertically(const QRect &a, const QRect &b)
{
    constexpr int Slack = 4;
    return a.top() + Slack <= b.bottom() && b.top() + Slack <= a.bottom();
}

} // namespace

ScaledLayout::ScaledLayout(QWidget *content)
{
    QList<QWidget *> widgets =
        content->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *panel : content->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel *>(panel))
            widgets += panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    for (QWidget *widget : widgets) {
        if (widget->isWindow())
            continue;
        m_items.append({widget, widget->geometry(), widget->width(), widget->height()});
        if (widget->parentWidget() == content) {
            m_declaredSize = m_declaredSize.expandedTo(QSize(
                widget->geometry().right() + 1 + Margin, widget->geometry().bottom() + 1 + Margin));
        }
    }
    // A label may take the width up to the first control to its right on its line; a wrapped
    // one, the height down to the first control below it.
    for (Item &item : m_items) {
        if (!qobject_cast<QLabel *>(item.widget))
            continue;
        const bool wraps = static_cast<QLabel *>(item.widget)->wordWrap();
        int right = item.widget->parentWidget()->width();
        int bottom = item.declared.bottom() + 1;
        for (const Item &other : m_items) {
            if (other.widget == item.widget ||
                other.widget->parentWidget() != item.widget->parentWidget())
                continue;
            if (other.declared.left() > item.declared.left() &&
                overlapsVertically(other.declared, item.declared))
                right = qMin(right, other.declared.left());
            if (wraps && other.declared.top() > item.declared.top() &&
                other.declared.left() <= item.declared.right() &&
                item.declared.left() <= other.declared.right())
                bottom = qMin(bottom, other.declared.top());
        }
        const int room = right - item.declared.left() - Gap;
        item.room = wraps ? qMin(room, item.declared.width()) : room;
        item.height = bottom - item.declared.top();
    }
}

qreal ScaledLayout::neededFactor(const Item &item) const
{
    const QRect &declared = item.declared;
    if (auto *label = qobject_cast<QLabel *>(item.widget)) {
        if (!label->wordWrap()) {
            const QSize hint = label->sizeHint();
            return qMax(qreal(hint.width()) / item.room, qreal(hint.height()) / declared.height());
        }
        // The wrapped text must fit the box it gets, which grows with the factor.
        qreal factor = 1.0;
        while (factor < MaxFactor &&
               label->heightForWidth(int(item.room * factor)) > item.height * factor)
            factor += 0.02;
        return factor;
    }
    if (qobject_cast<QLineEdit *>(item.widget)) // a line of text inside the frame, unclipped
        return qreal(item.widget->fontMetrics().height() + 2 * LineEditFrame) / declared.height();
    if (qobject_cast<QAbstractButton *>(item.widget)) {
        const QSize hint = item.widget->sizeHint();
        return qMax(qreal(hint.width()) / declared.width(),
                    qreal(hint.height()) / declared.height());
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(item.widget)) {
        // Two lines of text at least.
        const int needed = 2 * memo->fontMetrics().lineSpacing() + 2 * memo->frameWidth() +
                           2 * int(std::ceil(memo->document()->documentMargin()));
        return qreal(needed) / declared.height();
    }
    return 1.0;
}

qreal ScaledLayout::apply()
{
    qreal factor = 1.0;
    for (const Item &item : m_items)
        factor = qMax(factor, neededFactor(item));
    m_factor = qMin(factor, MaxFactor);
    for (const Item &item : m_items) {
        QRect rect = scaled(item.declared, m_factor);
        if (qobject_cast<QLabel *>(item.widget)) {
            rect.setWidth(qRound(item.room * m_factor));
            rect.setHeight(qRound(item.height * m_factor));
        }
        item.widget->setGeometry(rect);
    }
    return m_factor;
}

QSize ScaledLayout::size() const
{
    return QSize(qRound(m_declaredSize.width() * m_factor),
                 qRound(m_declaredSize.height() * m_factor));
}

} // namespace folionix
