#pragma once

#include <QList>
#include <QObject>

class QAction;
class QLineEdit;
class QMimeData;
class QWidget;

namespace folionix {

// The editor's six manuscript places. Each file-name field chooses its document from a button
// at its end (or Alt+Down, F4, its context menu), shows at its start what the reader's launcher
// will make of the name, and the places take documents dropped anywhere on the editor.
class ManuscriptFields : public QObject {
    Q_OBJECT
public:
    explicit ManuscriptFields(QWidget *editor);

    QLineEdit *fileName(int number) const;
    QLineEdit *caption(int number) const;

    // Whether dragged data holds files of this computer: the editor takes them, whatever field
    // they are dropped on, rather than have their names pasted as text.
    static bool carriesFiles(const QMimeData *data);
    // Dropped documents fill the places whose documents are missing, then the empty ones, in
    // order, each captioned with its name where the caption is empty (or was the missing
    // document's); a document already in a place is not added again, and what is no document,
    // or finds no free place, is named.
    void drop(const QMimeData *data);
    // Saving is never blocked, but the author is told first which manuscripts the launcher will
    // not find, which places before the last are empty and which buttons have no caption; true
    // to save.
    bool confirm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void equip(int number);
    void showCheck(QLineEdit *edit, QAction *mark);
    void choose(QLineEdit *edit);
    void chooseLater(QLineEdit *edit);
    void useSpelling(QLineEdit *edit, QAction *mark);
    void giveCaption(int number);
    QList<int> freePlaces() const;

    QWidget *m_editor;
};

} // namespace folionix
