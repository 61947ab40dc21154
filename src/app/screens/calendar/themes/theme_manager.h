#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace velto {

// Lets the user add, edit and delete the colour themes in a bottom sheet.
[[nodiscard]] QCoro::Task<> showThemeManager(const QWidget *context);

} // namespace velto
