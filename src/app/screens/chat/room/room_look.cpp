/*
 * Works out a room's colours from the chat style, the theme and whether there is a picture. The
 * order matters: the page and header come first, the header's ink and the accent are then derived
 * from them, and the bubble look copies the results.
 */
#include "room_look.h"

#include "models/friend.h"
#include "models/luminance.h"

namespace velto {

namespace {
// Under a picture the page and the header are dark greys, and text white at 85 %.
constexpr QRgb kPhotoPage = 0xFF3A3A3A;
constexpr QRgb kPhotoHeader = 0xFF2B2B2B;
constexpr double kPhotoTextOpacity = 0.85;
constexpr double kOverColourOpacity = 0.6;
constexpr double kReadableContrast = 3;
} // namespace

std::optional<QColor> RoomLook::stripeFor(bool mine, const AppTheme &theme) const
{
    return cardStripe(mine, bubbles.mine, theme.colorScheme.surface, bubbles.theirs);
}

RoomLook roomLook(const ChatStyle &style, bool withPhoto, const AppTheme &theme)
{
    RoomLook look;
    const std::optional<QColor> background = style.backgroundColor();
    // A picture wins over a background colour in the style.
    if (withPhoto) {
        look.page = QColor::fromRgba(kPhotoPage);
        look.overText = withOpacity(Qt::white, kPhotoTextOpacity);
        look.header = QColor::fromRgba(kPhotoHeader);
    } else if (background) {
        look.page = *background;
        look.overText = withOpacity(friendInk(*background), kOverColourOpacity);
        look.header = *background;
    } else {
        look.page = theme.scaffoldBackground;
    }
    if (look.header)
        look.headerInk = friendInk(*look.header);
    look.myBubble = style.mineColor().value_or(theme.velto.accent);
    // My bubble's colour serves as accent only from a contrast of 3 upwards: at 2.5 the page's own
    // ink is used instead.
    look.accentOnPage =
        contrastRatio(look.myBubble, look.page) >= kReadableContrast ? look.myBubble : friendInk(look.page);
    // mine stays the style's optional, without the accent that myBubble falls back to, so an unset
    // colour remains visible as unset.
    look.bubbles = BubbleLook{.mine = style.mineColor(),
                              .theirs = style.theirsColor(),
                              .overText = look.overText,
                              .page = look.page,
                              .accentOnPage = look.accentOnPage};
    return look;
}

} // namespace velto
