/*
 * Checks how CategoryPillStyle::resolve turns a theme, an optional colour and two flags into the
 * colours of a pill. In the light theme some colours have a fixed pair, and the rest get a blended
 * tint plus a label darkened until its contrast is high enough. In the dark theme the label is
 * lightened instead. The derive functions are also called directly, to pin down where the
 * darkening starts and stops. No widget is built: the tests compare plain values, so they depend
 * on neither a clock nor a window.
 */
#include "models/hsl_color.h"
#include "models/luminance.h"
#include "widget_fixture.h"
#include "widgets/paint/color_math.h"
#include "widgets/pills/category_pill_style.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::WidgetTest;

// Keeps the alpha byte, which QColor's constructor from a QRgb would drop. Constants therefore
// need their leading 0xFF: 0x00C8623A would come out fully transparent.
QColor argb(QRgb value)
{
    return QColor::fromRgba(value);
}

TEST(CategoryPillStyleLight, TheFourDefaultColoursKeepTheirOwnPairs)
{
    struct Case {
        QRgb colour;
        QRgb background;
        QRgb foreground;
    };
    const Case cases[] = {
        {0xFFC8623A, 0xFFF7E6DA, 0xFF9A4425},
        {0xFF3F7680, 0xFFE3EDEF, 0xFF2C5A62},
        {0xFFB04F78, 0xFFF5E3EB, 0xFF86385A},
        {0xFFB08A2E, 0xFFF4EBD6, 0xFF6E5418},
    };
    for (const Case &c : cases) {
        // The two flags are "is the All pill" and "is selected", in that order; swapping them asks
        // for the unselected look.
        const CategoryPillStyle style =
            CategoryPillStyle::resolve(WidgetTest::lightTheme(), argb(c.colour), false, true);
        EXPECT_EQ(style.background, argb(c.background)) << std::hex << c.colour;
        EXPECT_EQ(style.foreground, argb(c.foreground)) << std::hex << c.colour;
        EXPECT_EQ(style.countColor, withOpacity(argb(c.foreground), 0.7)) << std::hex << c.colour;
        EXPECT_EQ(style.border, argb(c.colour)) << std::hex << c.colour;
    }
    // Looked up by the exact value: one step off is derived instead.
    const CategoryPillStyle near = CategoryPillStyle::resolve(WidgetTest::lightTheme(), argb(0xFFC8623B), false, true);
    EXPECT_NE(near.background, argb(0xFFF7E6DA));
}

TEST(CategoryPillStyleLight, OtherColoursGetATintAndALabelDarkEnoughToRead)
{
    const AppTheme theme = WidgetTest::lightTheme();
    for (const QRgb colour : {0xFF4F7A9Cu, 0xFFFFEB3Bu, 0xFFE0E0E0u, 0xFF6B8F71u, 0xFF9C6FB0u, 0xFF2196F3u}) {
        const CategoryPillStyle style = CategoryPillStyle::resolve(theme, argb(colour), false, true);
        EXPECT_EQ(style.background, CategoryPillStyle::deriveBackground(argb(colour), theme.cardColor));
        // Spelled out a second time without deriveBackground, so that a change in the tint's
        // strength is noticed: alpha 43 of 255 lays about 17 % of the colour over the card.
        EXPECT_EQ(style.background,
                  alphaBlend(QColor(qRed(colour), qGreen(colour), qBlue(colour), 43), theme.cardColor));
        EXPECT_EQ(style.foreground, CategoryPillStyle::deriveForeground(argb(colour), style.background));
        // Two ends are allowed: the label reaches a contrast of 5.5, or darkening has brought it
        // down to the lightness floor of 0.06. The extra 0.005 is tolerance around that floor.
        const bool readable = contrastRatio(style.foreground, style.background) >= 5.5;
        EXPECT_TRUE(readable || HslColor::fromColor(style.foreground).lightness <= 0.06 + 0.005) << std::hex << colour;
        EXPECT_EQ(style.countColor, withOpacity(style.foreground, 0.7));
    }
}

TEST(CategoryPillStyleLight, DarkeningStopsAtTheFirstReadableStep)
{
    const QColor background = argb(0xFFFFFFFF);
    // Blue reads at its first step already; yellow needs darkening beyond it.
    const QColor blue = argb(0xFF4F7A9C);
    // The first step multiplies the lightness by 0.74. For this blue the lightness is (156 + 79) /
    // 510 = 0.461, so the label lands near 0.341.
    EXPECT_NEAR(HslColor::fromColor(CategoryPillStyle::deriveForeground(blue, background)).lightness,
                HslColor::fromColor(blue).lightness * 0.74, 0.003);
    const QColor yellow = argb(0xFFFFEB3B);
    const QColor label = CategoryPillStyle::deriveForeground(yellow, background);
    const HslColor start = HslColor::fromColor(yellow);
    const HslColor found = HslColor::fromColor(label);
    EXPECT_NEAR(found.hue, start.hue, 1.0);
    // Yellow starts at (255 + 59) / 510 = 0.616, and its first step gives 0.456. The label has to
    // be clearly below that, which shows that the loop went on.
    EXPECT_LT(found.lightness, start.lightness * 0.74 - 0.01);
    EXPECT_GE(contrastRatio(label, background), 5.5);
    // One step lighter would not have read.
    HslColor lighter = found;
    lighter.lightness += 0.02;
    EXPECT_LT(contrastRatio(lighter.toColor(), background), 5.5);

    // Already nearly black: taken as it comes out of the first step.
    const QColor black = CategoryPillStyle::deriveForeground(argb(0xFF0A0A0A), argb(0xFF000000));
    EXPECT_LE(HslColor::fromColor(black).lightness, 0.06);
    EXPECT_EQ(black.alpha(), 255);
    // A label on its own colour can never reach 5.5; the loop ends at the floor.
    const QColor floor = CategoryPillStyle::deriveForeground(argb(0xFF202020), argb(0xFF202020));
    EXPECT_LE(HslColor::fromColor(floor).lightness, 0.06 + 0.005);
}

TEST(CategoryPillStyleDark, ADarkColourIsLightenedUntilItReads)
{
    const AppTheme theme = WidgetTest::darkTheme();
    const QColor navy = argb(0xFF1A237E);
    const CategoryPillStyle style = CategoryPillStyle::resolve(theme, navy, false, true);
    EXPECT_EQ(style.background, alphaBlend(withOpacity(navy, 0.3), theme.cardColor));
    EXPECT_EQ(style.border, navy);
    EXPECT_EQ(style.countColor, withOpacity(style.foreground, 0.75));
    const double start = HslColor::fromColor(navy).lightness;
    const double reached = HslColor::fromColor(style.foreground).lightness;
    EXPECT_GT(reached, start);
    // Navy starts at a lightness of (126 + 26) / 510 = 0.298. Four steps, for example, would reach
    // 0.418, and 0.12 / 0.03 gives 4 again; the 0.2 allows for a small deviation in the colour.
    const double steps = (reached - start) / 0.03;
    EXPECT_NEAR(steps, std::round(steps), 0.2) << "raised in steps of 0.03";
    EXPECT_TRUE(contrastRatio(style.foreground, style.background) >= 4.5 || reached >= 0.96);
    // A colour that reads already stays as it is.
    const CategoryPillStyle light = CategoryPillStyle::resolve(theme, argb(0xFFF8F0E8), false, true);
    EXPECT_EQ(light.foreground, argb(0xFFF8F0E8));
}

TEST(CategoryPillStyleAnyLook, UnselectedPillsShareOneNeutralLookAndTheAllPillIsInverted)
{
    for (const AppTheme &theme : {WidgetTest::lightTheme(), WidgetTest::darkTheme()}) {
        const CategoryPillStyle neutral{.background = theme.velto.panelFill,
                                        .border = Qt::transparent,
                                        .foreground = theme.velto.inkSoft,
                                        .countColor = theme.velto.inkMuted};
        for (const std::optional<QColor> &colour : {std::optional<QColor>(), std::optional<QColor>(argb(0xFFC8623A)),
                                                    std::optional<QColor>(argb(0xFF123456))}) {
            EXPECT_EQ(CategoryPillStyle::resolve(theme, colour, false, false), neutral);
            EXPECT_EQ(CategoryPillStyle::resolve(theme, colour, true, false), neutral);
        }
        const bool dark = theme.brightness == Brightness::dark;
        const CategoryPillStyle inverted{.background = theme.colorScheme.onSurface,
                                         .border = theme.colorScheme.onSurface,
                                         .foreground = dark ? theme.scaffoldBackground : QColor(Qt::white),
                                         .countColor = theme.velto.outlineStrong};
        // A selected pill without a colour looks like the selected All pill, and the All pill
        // ignores a colour it is given.
        EXPECT_EQ(CategoryPillStyle::resolve(theme, std::nullopt, false, true), inverted);
        EXPECT_EQ(CategoryPillStyle::resolve(theme, argb(0xFFC8623A), true, true), inverted);
    }
}

} // namespace
} // namespace velto
