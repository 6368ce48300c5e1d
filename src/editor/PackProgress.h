#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QWidget>

class QProgressBar;
class QPushButton;

namespace folionix {

// How far packing has come, in the editor's own window: a bar and a Cancel button that appear
// once packing takes a while. (A progress window of its own, shown while the program works, is
// drawn black on some X11 desktops where it lies over another of the program's windows.)
// While it packs, the controls it was given are disabled; Cancel, Escape and closing the
// window stop it (the window sends them here).
class PackProgress : public QWidget {
    Q_OBJECT

public:
    PackProgress(QList<QWidget *> heldStill, QWidget *parent);

    // Packing to destination starts / has come done bytes of total: false once the author
    // stopped it. It keeps the window alive.
    void begin(const QString &destination);
    bool advance(quint64 done, quint64 total);
    void end();

    bool packing() const { return m_packing; }
    void cancel();

private:
    QList<QPointer<QWidget>> m_heldStill;
    QList<QPointer<QWidget>> m_disabled;
    QPointer<QWidget> m_focusBefore;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    QElapsedTimer m_started;
    bool m_packing = false;
    bool m_cancelled = false;
};

} // namespace folionix
