#pragma once

#include "theme/text_look.h"
#include "widgets/icons/icon_tile.h"

#include <QMargins>

namespace velto {

// How a row of the settings family stands in its card: its padding, the gaps between its parts,
// its least height, how its title and subtitle read and the square its icon stands on.
struct SettingRowLook {
    struct Tile {
        int side = 30;
        int icon = 18;
        double radius = 9;
        IconTile::Look colors{};
    };

    QMargins margins{16, 12, 16, 12};
    // Between the icon, the texts and what ends the row; -1 for the style's.
    int spacing = 12;
    int minimumHeight = 0;
    TextLook title{&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::Bold};
    // A title of one line ends in an ellipsis; otherwise it wraps.
    bool oneLineTitle = false;
    TextLook subtitle{&AppTextTheme::bodySmall, &VeltoColors::inkSoft};
    Tile tile{};
};

// The looks rows of the family take where they stand.
namespace settingRowLooks {

// A setting in a card of a settings page: a bold title that wraps over its subtitle.
inline constexpr SettingRowLook setting{};
// A row of a settings card that leads to a page: one line of a lighter title.
inline constexpr SettingRowLook link{
    .margins = {16, 10, 12, 10},
    .spacing = -1,
    .minimumHeight = 52,
    .title = {&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, 15, QFont::DemiBold},
    .oneLineTitle = true,
};
// A setting in a sheet's card: closer to the card's edge, the title at the body's size.
inline constexpr SettingRowLook sheet{
    .margins = {14, 12, 14, 12},
    .title = {&AppTextTheme::bodyMedium, &AppColorScheme::onSurface, std::nullopt, QFont::Bold},
    .oneLineTitle = true,
};

} // namespace settingRowLooks

} // namespace velto
