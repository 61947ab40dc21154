/*
 * Fills, blends and edits the program's colour set field by field through member pointers. The
 * table kFields pairs each colour with its palette entry, and both fromPalette and lerp walk it.
 * Both start from an empty set, so a field missing from the table would come out as an invalid
 * QColor. copyWith starts from a full copy instead and does not need the table.
 */
#include "velto_colors.h"

#include <QtGlobal>

#include <array>

namespace velto {

namespace {

// Every field in declaration order with the palette entry that fills it.
constexpr std::array<std::pair<QColor VeltoColors::*, QRgb VeltoPalette::*>, 34> kFields{{
    {&VeltoColors::secondaryAccent, &VeltoPalette::secondaryAccent},
    {&VeltoColors::complementAccent, &VeltoPalette::complementAccent},
    {&VeltoColors::highlight, &VeltoPalette::highlight},
    {&VeltoColors::freeFill, &VeltoPalette::freeFill},
    {&VeltoColors::freeInk, &VeltoPalette::freeInk},
    {&VeltoColors::freeLine, &VeltoPalette::freeLine},
    {&VeltoColors::codeCardTop, &VeltoPalette::codeCardTop},
    {&VeltoColors::codeCardBottom, &VeltoPalette::codeCardBottom},
    {&VeltoColors::inkSoft, &VeltoPalette::inkSoft},
    {&VeltoColors::inkMuted, &VeltoPalette::inkMuted},
    {&VeltoColors::accentSoft, &VeltoPalette::accentSoft},
    {&VeltoColors::accent, &VeltoPalette::accent},
    {&VeltoColors::chipFill, &VeltoPalette::chipFill},
    {&VeltoColors::panelFill, &VeltoPalette::panelFill},
    {&VeltoColors::nightTint, &VeltoPalette::nightTint},
    {&VeltoColors::noonTint, &VeltoPalette::noonTint},
    {&VeltoColors::eveningTint, &VeltoPalette::eveningTint},
    {&VeltoColors::busyDot, &VeltoPalette::busyDot},
    {&VeltoColors::outlineStrong, &VeltoPalette::outlineStrong},
    {&VeltoColors::outline, &VeltoPalette::outline},
    {&VeltoColors::paper, &VeltoPalette::paper},
    {&VeltoColors::ringTrack, &VeltoPalette::ringTrack},
    {&VeltoColors::memo, &VeltoPalette::memo},
    {&VeltoColors::deepBrown, &VeltoPalette::deepBrown},
    {&VeltoColors::birthday, &VeltoPalette::birthday},
    {&VeltoColors::deepMaroon, &VeltoPalette::deepMaroon},
    {&VeltoColors::memoPaper, &VeltoPalette::memoPaper},
    {&VeltoColors::overlayFaint, &VeltoPalette::overlayFaint},
    {&VeltoColors::overlayLine, &VeltoPalette::overlayLine},
    {&VeltoColors::overlayStrong, &VeltoPalette::overlayStrong},
    {&VeltoColors::positive, &VeltoPalette::positive},
    {&VeltoColors::positiveInk, &VeltoPalette::positiveInk},
    {&VeltoColors::markGold, &VeltoPalette::markGold},
    {&VeltoColors::markBlue, &VeltoPalette::markBlue},
}};

// Clamps the result, not t: from 0.2 to 0.8, t = 0.25 gives 0.35, while t = 1.5 gives 1.1, cut to
// 1.0. An animation curve that overshoots can thus pass the target a little but stays within the
// range of a channel.
[[nodiscard]] double lerpChannel(double from, double to, double t)
{
    return qBound(0.0, from + (to - from) * t, 1.0);
}

// Alpha is blended like the other channels, without premultiplying: halfway from transparent black
// to opaque white is a mid grey at half opacity.
[[nodiscard]] QColor lerpColor(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(lerpChannel(from.redF(), to.redF(), t), lerpChannel(from.greenF(), to.greenF(), t),
                            lerpChannel(from.blueF(), to.blueF(), t), lerpChannel(from.alphaF(), to.alphaF(), t));
}

} // namespace

VeltoColors VeltoColors::fromPalette(const VeltoPalette &palette)
{
    VeltoColors colors;
    // fromRgba keeps the alpha stored in the entry; the plain QColor constructor for a QRgb would
    // make translucent colours opaque.
    for (const auto &[field, entry] : kFields)
        colors.*field = QColor::fromRgba(palette.*entry);
    return colors;
}

VeltoColors VeltoColors::lerp(const VeltoColors &other, double t) const
{
    VeltoColors blend;
    // A plain loop: clang 14 compiles none of libstdc++ 12's range adaptors.
    for (const auto &[field, entry] : kFields)
        blend.*field = lerpColor(this->*field, other.*field, t);
    return blend;
}

// Changes are applied in list order, so if a field is named twice the later colour wins; an empty
// list gives an equal copy.
VeltoColors VeltoColors::copyWith(std::initializer_list<Change> changes) const
{
    VeltoColors copy = *this;
    for (const auto &[field, color] : changes)
        copy.*field = color;
    return copy;
}

} // namespace velto
