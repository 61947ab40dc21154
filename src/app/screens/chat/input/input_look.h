#pragma once

#include "models/chat_style.h"

#include <QColor>

#include <optional>

namespace velto {

// The input bar's colours, taken from the chat look; each unset one falls back to the theme.
struct InputLook {
    std::optional<QColor> barFill;
    std::optional<QColor> fieldFill;
    std::optional<QColor> text;
    std::optional<QColor> sendFill;
    std::optional<QColor> sendInk;
    std::optional<QColor> icon;

    // The look for a room on `page` with the theme's `accent`, over a background picture or not.
    [[nodiscard]] static InputLook from(const QColor &page, const QColor &accent, bool photo, const ChatStyle &style);

    friend bool operator==(const InputLook &, const InputLook &) = default;
};

} // namespace velto
