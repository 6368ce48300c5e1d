/*
 * Gives any widget an accessible role of its own through a dynamic property. The first call of
 * setAccessibleRole installs a factory; the factory builds a RoledWidget for each widget that
 * carries the property. A link role adds a press action that clicks the widget, and the linked
 * state.
 */
#include "platform/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace folionix::platform {

namespace {

// The role is kept as an int in this property.
constexpr char RoleProperty[] = "folionixAccessibleRole";

// A widget with the role it was given; a link can be pressed.
class RoledWidget : public QAccessibleWidget {
public:
    RoledWidget(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role)
    {
        // For a link, clicked() is registered as the signal that controls it.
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
    // Returning nullptr for widgets without the property lets Qt build their usual interface.
    if (!role.isValid())
        return nullptr;
    return new RoledWidget(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    // A static local runs its initializer once, so the factory is installed only on the first
    // call.
    static const bool installed = [] {
        QAccessible::installFactory(roledWidget);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(RoleProperty, int(role));
}

} // namespace folionix::platform
