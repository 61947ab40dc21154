#pragma once

#include "models/chat_style.h"
#include "theme/app_theme.h"
#include "widgets/chat/chat_text_bubble.h"

#include <QColor>
#include <QString>

#include <optional>

namespace velto {

// The colours every bubble of a room takes from the room: the chat look's bubble colours, the
// text colour over the background, the page colour and the accent that reads on the page.
struct BubbleLook {
    std::optional<QColor> mine;
    std::optional<QColor> theirs;
    std::optional<QColor> overText;
    QColor page;
    QColor accentOnPage;

    friend bool operator==(const BubbleLook &, const BubbleLook &) = default;
};

// The stripe of a card or plan: for others' messages their bubble colour when it stands out from
// the surface at all (contrast at least 1.5); in every other case my bubble colour, none unset.
[[nodiscard]] std::optional<QColor> cardStripe(bool mine, const std::optional<QColor> &myColor, const QColor &surface,
                                               const std::optional<QColor> &theirColor);

// The text bubble of a message: its own colours, or the theme's; a deleted one paled and in italics.
[[nodiscard]] ChatTextBubbleSpec textBubbleSpec(const QString &body, bool mine, bool deleted, const BubbleLook &look,
                                                const AppTheme &theme);

} // namespace velto
