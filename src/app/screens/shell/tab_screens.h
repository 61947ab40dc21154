#pragma once

#include "models/nav_tab.h"

class QWidget;

namespace velto {

// The screen of a tab, made when the tab is selected. Without a backend the friends, capture and
// social tabs can only tell what signing in would bring; the calendar and the settings show their
// page until their screens are part of the program.
[[nodiscard]] QWidget *createTabScreen(NavTab tab);

} // namespace velto
