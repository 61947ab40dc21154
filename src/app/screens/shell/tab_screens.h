#pragma once

#include "models/nav_tab.h"

class QWidget;

namespace velto {

namespace state {
class Container;
} // namespace state

// The screen of a tab, made when the tab is selected. The friends and social tabs tell what
// signing in would bring while their services are missing; without a backend the capture tab can
// only tell that; the settings show their page until their screen is part of the program.
[[nodiscard]] QWidget *createTabScreen(NavTab tab, state::Container &container);

} // namespace velto
