#include "editor/AddressField.h"

#include "editor/AddressCheck.h"
#include "widgets/Accessibility.h"
#include "widgets/Dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace folionix {

// Parented to the edit, so this object is deleted with the field it watches and m_edit stays valid
// for its whole life.
AddressField::AddressField(QLineEdit *edit) : QObject(edit), m_edit(edit)
{
    m_mark = edit->addAction(QIcon(), QLineEdit::LeadingPosition);
    m_mark->setObjectName(QStringLiteral("addressMark"));
    // To a screen reader the mark is what it says; the field's description says it too.
    for (QToolButton *button : edit->findChildren<QToolButton *>()) {
        // addAction makes its own tool button for the mark; matching the default action picks that
        // one out from any other tool buttons the edit has.
        if (button->defaultAction() == m_mark)
            widgets::setAccessibleRole(button, QAccessible::StatusBar);
    }
    connect(edit, &QLineEdit::textChanged, this, [this] { showCheck(); });
    connect(m_mark, &QAction::triggered, this, [this] { markTriggered(); });
    // Called once here so that text already in the field is marked before the first change.
    showCheck();
}

void AddressField::showCheck()
{
    using V = AddressCheck::Verdict;
    const AddressCheck check = CheckAddress(m_edit->text());
    QStyle::StandardPixmap icon = QStyle::SP_MessageBoxInformation;
    switch (check.verdict) {
    case V::Mail:
    case V::Web:
        icon = QStyle::SP_DialogApplyButton;
        break;
    case V::LooksWeb:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case V::Space:
    case V::NoAddress:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    // An empty address keeps the information icon set above.
    case V::Empty:
        break;
    }
    m_mark->setIcon(m_edit->style()->standardIcon(icon));
    m_mark->setText(check.text);
    m_mark->setToolTip(check.text);
    m_edit->setToolTip(check.text);
    m_edit->setAccessibleDescription(check.text);
}

// Only a web page without its scheme has something the mark can mend.
void AddressField::markTriggered()
{
    // Checked again from the current text rather than from the last shown verdict.
    if (CheckAddress(m_edit->text()).verdict != AddressCheck::Verdict::LooksWeb)
        return;
    // As typed, so that Undo takes the scheme away again.
    m_edit->setCursorPosition(0);
    m_edit->insert(QStringLiteral("https://"));
    m_edit->setCursorPosition(0);
}

bool AddressField::confirm() const
{
    const QString address = m_edit->text();
    const AddressCheck check = CheckAddress(address);
    if (!check.looksWrong())
        return true;
    // Only for LooksWeb, Space and NoAddress; the answer to this question becomes the result.
    return widgets::ask(tr("The address behind the link does not look right:\n\n\u201c%1\u201d: "
                           "%2\n\nSave anyway?")
                            .arg(address, check.text),
                        tr("&Save anyway"), tr("&Go back"));
}

} // namespace folionix
