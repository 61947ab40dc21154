#include "nav_tab_glyphs.h"

#include <array>
#include <utility>

namespace velto {

namespace {

// Plain and selected, in tab order.
constexpr std::array<std::pair<Glyph, Glyph>, 5> kGlyphs{{
    {Glyph::calendar, Glyph::calendarFilled},
    {Glyph::people, Glyph::peopleFilled},
    {Glyph::addPhoto, Glyph::addPhotoFilled},
    {Glyph::chatBubble, Glyph::chatBubbleFilled},
    {Glyph::settings, Glyph::settingsFilled},
}};

} // namespace

Glyph navTabGlyph(NavTab tab, bool selected)
{
    const auto &[plain, filled] = kGlyphs[static_cast<std::size_t>(tab)];
    return selected ? filled : plain;
}

} // namespace velto
