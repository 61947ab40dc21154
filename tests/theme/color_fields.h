/*
 * Ties each colour of VeltoColors to the VeltoPalette value that fills it, by pointer to member,
 * so that a test can loop over the colours instead of naming them one by one. A row holds no
 * colour itself: a test applies the row's pointers to a colour set or a palette of its own.
 * allPalettes() supplies palettes to read the source side from.
 */
#pragma once

#include "models/velto_theme_choice.h"
#include "theme/velto_colors.h"

#include <QList>

#include <array>

namespace velto::test {

// The colour set's fields by number, each with the palette entry that fills it.
struct ColorField {
    // Runs from 1 to 34 in table order, without a gap.
    int number;
    const char *name;
    // Applied as `colors.*row.field`. It gives a QColor where source gives a QRgb, so the two need
    // a conversion such as rgba() before they are compared.
    QColor VeltoColors::*field;
    // Not in step with number: accent is field 12 but entry 5, and no row has entry 6.
    int entry;
    QRgb VeltoPalette::*source;
};

// Both member pointers of a row must name the same colour. The compiler can't check this: the
// fields of one side share one type, so a row with a swapped pointer still builds.
inline constexpr ColorField kColorFields[] = {
    {1, "secondaryAccent", &VeltoColors::secondaryAccent, 4, &VeltoPalette::secondaryAccent},
    {2, "complementAccent", &VeltoColors::complementAccent, 7, &VeltoPalette::complementAccent},
    {3, "highlight", &VeltoColors::highlight, 8, &VeltoPalette::highlight},
    {4, "freeFill", &VeltoColors::freeFill, 9, &VeltoPalette::freeFill},
    {5, "freeInk", &VeltoColors::freeInk, 10, &VeltoPalette::freeInk},
    {6, "freeLine", &VeltoColors::freeLine, 11, &VeltoPalette::freeLine},
    {7, "codeCardTop", &VeltoColors::codeCardTop, 12, &VeltoPalette::codeCardTop},
    {8, "codeCardBottom", &VeltoColors::codeCardBottom, 13, &VeltoPalette::codeCardBottom},
    {9, "inkSoft", &VeltoColors::inkSoft, 14, &VeltoPalette::inkSoft},
    {10, "inkMuted", &VeltoColors::inkMuted, 15, &VeltoPalette::inkMuted},
    {11, "accentSoft", &VeltoColors::accentSoft, 16, &VeltoPalette::accentSoft},
    {12, "accent", &VeltoColors::accent, 5, &VeltoPalette::accent},
    {13, "chipFill", &VeltoColors::chipFill, 17, &VeltoPalette::chipFill},
    {14, "panelFill", &VeltoColors::panelFill, 18, &VeltoPalette::panelFill},
    {15, "nightTint", &VeltoColors::nightTint, 19, &VeltoPalette::nightTint},
    {16, "noonTint", &VeltoColors::noonTint, 20, &VeltoPalette::noonTint},
    {17, "eveningTint", &VeltoColors::eveningTint, 21, &VeltoPalette::eveningTint},
    {18, "busyDot", &VeltoColors::busyDot, 22, &VeltoPalette::busyDot},
    {19, "outlineStrong", &VeltoColors::outlineStrong, 23, &VeltoPalette::outlineStrong},
    {20, "outline", &VeltoColors::outline, 24, &VeltoPalette::outline},
    {21, "paper", &VeltoColors::paper, 25, &VeltoPalette::paper},
    {22, "ringTrack", &VeltoColors::ringTrack, 26, &VeltoPalette::ringTrack},
    {23, "memo", &VeltoColors::memo, 27, &VeltoPalette::memo},
    {24, "deepBrown", &VeltoColors::deepBrown, 28, &VeltoPalette::deepBrown},
    {25, "birthday", &VeltoColors::birthday, 29, &VeltoPalette::birthday},
    {26, "deepMaroon", &VeltoColors::deepMaroon, 30, &VeltoPalette::deepMaroon},
    {27, "memoPaper", &VeltoColors::memoPaper, 31, &VeltoPalette::memoPaper},
    {28, "overlayFaint", &VeltoColors::overlayFaint, 32, &VeltoPalette::overlayFaint},
    {29, "overlayLine", &VeltoColors::overlayLine, 33, &VeltoPalette::overlayLine},
    {30, "overlayStrong", &VeltoColors::overlayStrong, 34, &VeltoPalette::overlayStrong},
    {31, "positive", &VeltoColors::positive, 35, &VeltoPalette::positive},
    {32, "positiveInk", &VeltoColors::positiveInk, 36, &VeltoPalette::positiveInk},
    {33, "markGold", &VeltoColors::markGold, 37, &VeltoPalette::markGold},
    {34, "markBlue", &VeltoColors::markBlue, 38, &VeltoPalette::markBlue},
};

// All six palettes: morning, dusk and forest, each light then dark.
[[nodiscard]] inline QList<const VeltoPalette *> allPalettes()
{
    // The list owns nothing. The loop's choice is a copy that ends with each turn, so light() and
    // dark() must refer to palettes that outlive it.
    QList<const VeltoPalette *> palettes;
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values())
        palettes << &choice.light() << &choice.dark();
    return palettes;
}

} // namespace velto::test
