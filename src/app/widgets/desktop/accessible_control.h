#pragma once

#include <QAccessibleWidget>

namespace velto {

// What assistive technology learns of a drawn control: the role the program gives it, its own name
// (a button's text when it has none), a button's press and checked state, and the actions it
// offers besides (its visible, enabled QActions, by their texts and keys).
class AccessibleControl : public QAccessibleWidget
{
public:
    AccessibleControl(QWidget *widget, QAccessible::Role role);

    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QAccessible::State state() const override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    [[nodiscard]] QList<QAction *> offered() const;
    [[nodiscard]] QAction *offered(const QString &actionName) const;
};

} // namespace velto
