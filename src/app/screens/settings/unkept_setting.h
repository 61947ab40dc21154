#pragma once

#include "widgets/frame/screen_action.h"

#include <QCoro/QCoroTask>

class QWidget;

namespace velto {

// Says in the page's message bar that a setting it changed was not stored: the change stays in
// effect until the program ends, and the next start shows the older one.
void sayUnkept(QWidget *page);

// Awaits the save of a setting the page changed and says so when the store did not keep it.
ScreenAction tellUnkept(QWidget *page, QCoro::Task<bool> saving);

} // namespace velto
