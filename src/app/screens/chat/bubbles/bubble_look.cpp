/*
 * Picks a bubble's colours from the room's look and falls back to the theme where the look sets
 * none. Both functions only compute values from their arguments, so equal input gives equal
 * colours.
 */
#include "bubble_look.h"

#include "models/friend.h"
#include "models/luminance.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
// A card's stripe needs less contrast than text does: it only has to show.
constexpr double kStripeContrast = 1.5;
constexpr double kDeletedInkOpacity = 0.7;
} // namespace

std::optional<QColor> cardStripe(bool mine, const std::optional<QColor> &myColor, const QColor &surface,
                                 const std::optional<QColor> &theirColor)
{
    // A white bubble colour on a white surface has contrast 1, below 1.5, and so gives way to my
    // colour.
    if (!mine && theirColor && contrastRatio(*theirColor, surface) >= kStripeContrast)
        return theirColor;
    return myColor;
}

ChatTextBubbleSpec textBubbleSpec(const QString &body, bool mine, bool deleted, const BubbleLook &look,
                                  const AppTheme &theme)
{
    const std::optional<QColor> own = mine ? look.mine : look.theirs;
    const VeltoColors &colors = theme.velto;
    ChatTextBubbleSpec spec{.text = body, .mine = mine, .bordered = !mine && !deleted, .italic = deleted};
    if (deleted) {
        spec.text = u"삭제된 메시지"_s;
        if (own) {
            spec.background = paleOf(*own, look.page);
            // Needs the background set just above, since the ink is chosen for the paled colour
            // and not for the full one.
            spec.textColor = withOpacity(friendInk(spec.background), kDeletedInkOpacity);
        } else {
            spec.background = colors.chipFill;
            spec.textColor = colors.inkMuted;
        }
        return spec;
    }
    spec.background = own.value_or(mine ? colors.accent : theme.colorScheme.surface);
    // Ink and background must come from the same source: a room colour gets ink chosen for it, a
    // theme colour its matching theme ink.
    spec.textColor = own ? friendInk(*own) : (mine ? theme.colorScheme.onPrimary : theme.colorScheme.onSurface);
    return spec;
}

} // namespace velto
