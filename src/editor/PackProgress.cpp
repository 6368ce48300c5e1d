#include "editor/PackProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

namespace folionix {

namespace {

// A pack that ends sooner shows nothing; a book this large shows its bar at once.
constexpr qint64 QuietMs = 700;
constexpr quint64 LargeBook = quint64(64) << 20;

} // namespace

PackProgress::PackProgress(QList<QWidget *> heldStill, QWidget *parent)
    : QWidget(parent), m_bar(new QProgressBar(this)), m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("packProgress"));
    for (QWidget *widget : heldStill)
        m_heldStill.append(widget);
    m_bar->setObjectName(QStringLiteral("packBar"));
    m_bar->setRange(0, 1000);
    m_cancel->setObjectName(QStringLiteral("btnCancelPack"));
    m_cancel->setText(QCoreApplication::translate("PackForReaders", "Cancel"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_bar, 1);
    row->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &PackProgress::cancel);
    hide();
}

void PackProgress::begin(const QString &destination)
{
    m_packing = true;
    m_cancelled = false;
    m_bar->setValue(0);
    // The bar is narrow: where the zip goes is told when the pointer or a screen reader asks.
    const QString packing = QCoreApplication::translate("PackForReaders", "Packing %1...")
                                .arg(QDir::toNativeSeparators(destination));
    m_bar->setToolTip(packing);
    m_bar->setAccessibleName(packing);
    m_started.start();
    // Nothing else in the window takes the author's input while the book is packed; afterwards
    // the focus goes back where it was.
    m_focusBefore = window()->focusWidget();
    m_disabled.clear();
    for (const QPointer<QWidget> &widget : m_heldStill) {
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            m_disabled.append(widget);
        }
    }
}

bool PackProgress::advance(quint64 done, quint64 total)
{
    m_bar->setValue(total == 0 ? 0 : int(done * 1000 / total));
    if (isHidden() && (total >= LargeBook || m_started.elapsed() >= QuietMs)) {
        show();
        m_cancel->setFocus(Qt::OtherFocusReason);
    }
    QCoreApplication::processEvents();
    return !m_cancelled;
}

void PackProgress::end()
{
    m_packing = false;
    hide();
    for (const QPointer<QWidget> &widget : std::as_const(m_disabled)) {
        if (widget)
            widget->setEnabled(true);
    }
    m_disabled.clear();
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

void PackProgress::cancel()
{
    if (m_packing)
        m_cancelled = true;
}

} // namespace folionix
