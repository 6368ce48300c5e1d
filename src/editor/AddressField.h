#pragma once

#include <QObject>

class QAction;
class QLineEdit;

namespace folionix {

// The address behind the launcher's link: its field shows at its start what the link will do
// with it (an e-mail address, a web page, or why it will not work), and a web page written
// without its scheme gets "https://" in front from a click on that mark.
class AddressField : public QObject {
    Q_OBJECT
public:
    explicit AddressField(QLineEdit *edit);

    // Saving is never blocked, but an address that looks wrong is named first; true to save.
    bool confirm() const;

private:
    void showCheck();
    void markTriggered();

    QLineEdit *m_edit;
    QAction *m_mark;
};

} // namespace folionix
