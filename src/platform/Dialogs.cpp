#include "platform/Dialogs.h"

#include "platform/OuterGeometry.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace folionix::platform {

namespace {

// A word longer than a line (a long path, an address, a row of letters) may break anywhere, so
// that it wraps instead of being cut at the box's edge: a zero-width space every so often.
QString breakableText(const QString &text)
{
    constexpr qsizetype Run = 40;
    QString out;
    out.reserve(text.size() + text.size() / Run);
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > Run && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

// Every box of the program: its text plain and wrapped, modal to the whole program, and centred
// on the screen by its outer frame, as the program's windows are, rather than over the window Qt
// picks as its parent.
class CentredMessageBox : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString &title, const QString &text,
                      StandardButtons buttons = QMessageBox::Ok)
        : QMessageBox(icon, title, breakableText(text), buttons), m_outer(new OuterGeometry(this))
    {
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // the box has its final size from here on
        if (!event->spontaneous())
            m_outer->centreOnScreen();
    }

private:
    OuterGeometry *m_outer;
};

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    CentredMessageBox box(icon, title, text);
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
    return applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace folionix::platform
