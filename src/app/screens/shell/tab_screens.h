#pragma once

#include "models/nav_tab.h"

class QWidget;

namespace velto {

namespace state {
class Container;
} // namespace state

// The screen of a tab, made when the tab is selected. Without a backend the capture and social
// tabs can only tell what signing in would bring, as the friends tab does while nobody is signed
// in; the settings show their page until their screen is part of the program.
[[nodiscard]] QWidget *createTabScreen(NavTab tab, state::Container &container);

} // namespace velto
