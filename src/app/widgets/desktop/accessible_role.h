#pragma once

#include <QAccessible>

class QWidget;

namespace velto {

// Gives a drawn widget the role assistive technology announces it with (a dialog, an alert, a
// slider) where Qt would only know it as a plain widget. Its name and description stay the
// widget's own.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace velto
