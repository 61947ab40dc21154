#include "accessible_role.h"

#include "accessible_control.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace velto {

namespace {

constexpr char kRoleProperty[] = "veltoAccessibleRole";
constexpr char kDescribedProperty[] = "veltoAccessibleDescribed";

// Asked of every widget whose name changes or that is shown, whether assistive technology listens
// or not. Most widgets have no dynamic property at all, and QObject::property looks a name up among
// every property of the class and its bases first.
QAccessibleInterface *describedControl(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr || widget->dynamicPropertyNames().isEmpty())
        return nullptr;
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new AccessibleControl(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (!widget->property(kDescribedProperty).toBool())
        return nullptr;
    return new AccessibleControl(widget,
                                 qobject_cast<QAbstractButton *>(widget) ? QAccessible::Button : QAccessible::Client);
}

// Has assistive technology ask again about a widget it may have learnt of before it was described.
void describe(QWidget *widget, const char *property, const QVariant &value)
{
    static const bool installed = [] {
        QAccessible::installFactory(describedControl);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(property, value);
    QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget);
    if (known != nullptr && dynamic_cast<AccessibleControl *>(known) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    describe(widget, kRoleProperty, static_cast<int>(role));
}

void describeToAssistiveTechnology(QWidget *widget)
{
    describe(widget, kDescribedProperty, true);
}

} // namespace velto
