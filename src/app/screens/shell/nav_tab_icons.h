#pragma once

#include "models/nav_tab.h"
#include "widgets/icons/icon.h"

namespace velto {

// A tab's icon in the bars: filled while the tab is selected, outlined otherwise.
[[nodiscard]] Icon navTabIcon(NavTab tab, bool selected);

} // namespace velto
