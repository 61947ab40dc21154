#pragma once

#include "models/chat_style.h"
#include "screens/chat/bubbles/bubble_look.h"
#include "theme/app_theme.h"

#include <QColor>

#include <optional>

namespace velto {

// The colours a room takes from the chat look, its picture and the theme.
struct RoomLook {
    QColor page;                     // what the list stands on
    std::optional<QColor> overText;  // texts drawn right on the background; the views' own when none
    QColor myBubble;                 // the look's colour of my bubbles, else the accent
    QColor accentOnPage;             // my bubble colour where it reads on the page, else the page's ink
    std::optional<QColor> header;    // the header bar's fill; the theme's when none
    std::optional<QColor> headerInk; // and its ink
    BubbleLook bubbles;

    // The stripe of a card of mine or someone else's.
    [[nodiscard]] std::optional<QColor> stripeFor(bool mine, const AppTheme &theme) const;

    friend bool operator==(const RoomLook &, const RoomLook &) = default;
};

[[nodiscard]] RoomLook roomLook(const ChatStyle &style, bool withPhoto, const AppTheme &theme);

} // namespace velto
