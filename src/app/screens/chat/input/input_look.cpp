/*
 * Derives the bar's colours from one tint blended over the page or a photo base, or leaves them
 * all unset when there is neither a photo nor a colour in the style.
 */
#include "input_look.h"

#include "models/friend.h"
#include "models/luminance.h"
#include "theme/app_theme.h"
#include "widgets/paint/color_math.h"

namespace velto {

namespace {

// The translucent white a background picture shows through under the bar.
constexpr QRgb kOverPhoto = 0xF2FFFFFF;
constexpr double kIconContrast = 3;

} // namespace

InputLook InputLook::from(const QColor &page, const QColor &accent, bool photo, const ChatStyle &style)
{
    if (!photo && !style.backgroundColor() && !style.mineColor())
        return {};
    const QColor tint = style.mineColor().value_or(accent);
    const QColor bar = alphaBlend(withOpacity(tint, 0.10), photo ? QColor::fromRgba(kOverPhoto) : page);
    // Blended over the bar rather than the page: with opaque colours the tint's share is 1 - 0.90
    // × 0.82, about 26%.
    const QColor field = alphaBlend(withOpacity(tint, 0.18), bar);
    return {
        .barFill = bar,
        .fieldFill = field,
        .text = friendInk(field),
        .sendFill = tint,
        .sendInk = friendInk(tint),
        .icon = contrastRatio(tint, bar) >= kIconContrast ? tint : friendInk(bar),
    };
}

} // namespace velto
