#pragma once

#include <QAccessible>

class QWidget;

namespace velto {

// Gives a drawn widget the role assistive technology announces it with (a dialog, an alert, a
// slider) where Qt would only know it as a plain widget. Its name and description stay the
// widget's own.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

// Has assistive technology ask the program rather than Qt about the widget, with the role Qt gives
// its kind (a button, a plain widget) unless setAccessibleRole chose one: for the actions it offers
// besides a press (offerActions, control_actions.h).
void describeToAssistiveTechnology(QWidget *widget);

} // namespace velto
