#include "input_look.h"

#include "models/friend.h"
#include "widgets/paint/color_math.h"
#include "widgets/pills/category_pill_style.h"

namespace velto {

namespace {

// The translucent white a background picture shows through under the bar.
constexpr QRgb kOverPhoto = 0xF2FFFFFF;
constexpr double kIconContrast = 3;

QColor atOpacity(QColor color, double opacity)
{
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

} // namespace

InputLook InputLook::from(const QColor &page, const QColor &accent, bool photo, const ChatStyle &style)
{
    if (!photo && !style.backgroundColor() && !style.mineColor())
        return {};
    const QColor tint = style.mineColor().value_or(accent);
    const QColor bar = alphaBlend(atOpacity(tint, 0.10), photo ? QColor::fromRgba(kOverPhoto) : page);
    const QColor field = alphaBlend(atOpacity(tint, 0.18), bar);
    return {
        .barFill = bar,
        .fieldFill = field,
        .text = friendInk(field),
        .sendFill = tint,
        .sendInk = friendInk(tint),
        .icon = CategoryPillStyle::contrast(tint, bar) >= kIconContrast ? tint : friendInk(bar),
    };
}

} // namespace velto
