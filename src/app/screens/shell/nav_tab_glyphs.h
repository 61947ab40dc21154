#pragma once

#include "models/nav_tab.h"
#include "widgets/glyph.h"

namespace velto {

// A tab's glyph in the bars: filled while the tab is selected, outlined otherwise.
[[nodiscard]] Glyph navTabGlyph(NavTab tab, bool selected);

} // namespace velto
