#include "nav_tab_icons.h"

#include <array>
#include <utility>

namespace velto {

namespace {

// Plain and selected, in tab order.
constexpr std::array<std::pair<Icon, Icon>, 5> kIcons{{
    {Icon::calendar, Icon::calendarFilled},
    {Icon::people, Icon::peopleFilled},
    {Icon::addPhoto, Icon::addPhotoFilled},
    {Icon::chatBubble, Icon::chatBubbleFilled},
    {Icon::settings, Icon::settingsFilled},
}};

} // namespace

Icon navTabIcon(NavTab tab, bool selected)
{
    const auto &[plain, filled] = kIcons[static_cast<std::size_t>(tab)];
    return selected ? filled : plain;
}

} // namespace velto
