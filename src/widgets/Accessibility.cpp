#include "widgets/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QWidget>

namespace folionix::widgets {

namespace {

constexpr char RoleProperty[] = "folionixAccessibleRole";

// A widget with the role it was given; a link can be pressed.
class RoledWidget : public QAccessibleWidget {
public:
    RoledWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
        if (role == QAccessible::Link)
            addControllingSignal(QStringLiteral("clicked()"));
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (role() == QAccessible::Link)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (role() == QAccessible::Link && action == pressAction())
            QMetaObject::invokeMethod(widget(), "click");
        else
            QAccessibleWidget::doAction(action);
    }

    // A button given another role still says its text. The zero-width spaces that keep an empty
    // title empty, or let a long word wrap, are nothing to say.
    QString text(QAccessible::Text t) const override
    {
        const QString said = QAccessibleWidget::text(t).remove(QChar(0x200B));
        if (t == QAccessible::Name && said.isEmpty()) {
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                return QString(button->text()).remove(u'&');
        }
        return said;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            s.linked = true;
        return s;
    }
};

QAccessibleInterface *roledWidget(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const QVariant role = widget ? widget->property(RoleProperty) : QVariant();
    if (!role.isValid())
        return nullptr;
    return new RoledWidget(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(roledWidget);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, int(role));
    // Qt may have described the widget already, as it announced a change while it was made (a
    // line edit's icon buttons): that description is made again, with the role.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace folionix::widgets
