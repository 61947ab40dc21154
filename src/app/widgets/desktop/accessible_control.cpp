/*
 * Describes a drawn control to assistive technology and carries out what is asked of it. Names
 * listed by actionNames() come back as plain strings in doAction(), which looks them up afresh.
 * Buttons contribute their press, widgets for which offersActions() holds contribute their
 * QActions, and the base class handles the rest.
 */
#include "accessible_control.h"

#include "control_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace velto {

namespace {

[[nodiscard]] QString plainText(const QAction &action)
{
    // Drops the mnemonic marks, so "&Open" is offered as "Open".
    return QString(action.text()).remove(QLatin1Char('&'));
}

} // namespace

AccessibleControl::AccessibleControl(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

QString AccessibleControl::text(QAccessible::Text kind) const
{
    const QString own = QAccessibleWidget::text(kind);
    // Only an empty name falls back to the button's text; an accessible name set on the widget
    // wins.
    if (kind == QAccessible::Name && own.isEmpty()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
            return button->text();
    }
    return own;
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State shown = QAccessibleWidget::state();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
        shown.pressed = button->isDown();
        shown.checkable = button->isCheckable();
        shown.checked = button->isChecked();
    }
    return shown;
}

// Worked out on each call, so an action hidden or disabled since the last one is no longer
// offered.
QList<QAction *> AccessibleControl::offered() const
{
    QList<QAction *> actions;
    if (!offersActions(*widget()))
        return actions;
    for (QAction *action : widget()->actions()) {
        if (action->isVisible() && action->isEnabled())
            actions.append(action);
    }
    return actions;
}

// Compares the same stripped text that actionNames() gives out. With two actions of one text the
// first is found.
QAction *AccessibleControl::offered(const QString &actionName) const
{
    for (QAction *action : offered()) {
        if (plainText(*action) == actionName)
            return action;
    }
    return nullptr;
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names;
    // A disabled button does not list its press, in line with doAction(), which would not click
    // it.
    if (qobject_cast<const QAbstractButton *>(widget()) != nullptr && widget()->isEnabled())
        names.append(pressAction());
    for (const QAction *action : offered())
        names.append(plainText(*action));
    names.append(QAccessibleWidget::actionNames());
    return names;
}

// Tries the button's press, then the offered actions, then the base class, so a QAction named like
// the press action is not reached on an enabled button.
void AccessibleControl::doAction(const QString &actionName)
{
    if (auto *button = qobject_cast<QAbstractButton *>(widget());
        button != nullptr && button->isEnabled() && actionName == pressAction()) {
        button->click();
        return;
    }
    if (QAction *action = offered(actionName)) {
        action->trigger();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleControl::keyBindingsForAction(const QString &actionName) const
{
    // An action without a shortcut falls through to the base class, as does a name that matches
    // none.
    if (const QAction *action = offered(actionName); action != nullptr && !action->shortcut().isEmpty())
        return {action->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace velto
