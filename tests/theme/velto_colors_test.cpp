/*
 * Checks the colour set built from a palette: its memory layout, the copying of palette entries,
 * blending between two sets and the replacing of single fields. Each row of kColorFields pairs a
 * member of VeltoColors with its number, its name and the VeltoPalette member it is filled from,
 * so one loop can walk the struct. The first test ties that table to the struct by count, size and
 * offset, and the later loops build on it.
 */
#include "color_fields.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using test::allPalettes;
using test::ColorField;
using test::kColorFields;

TEST(VeltoColors, FieldsAreNumberedInDeclarationOrder)
{
    ASSERT_EQ(std::size(kColorFields), 34U);
    // A virtual function, a member of another type or a further colour would each change the size.
    // A new colour needs both counts of 34 raised and a row in kColorFields.
    static_assert(sizeof(VeltoColors) == 34 * sizeof(QColor), "34 colours and nothing else");
    const VeltoColors colors{};
    const auto *first = reinterpret_cast<const char *>(&colors);
    for (const ColorField &row : kColorFields) {
        const auto *field = reinterpret_cast<const char *>(&(colors.*row.field));
        // Numbers start at 1, so the row numbered 3 must lie 2 * sizeof(QColor) bytes past the
        // start of the struct.
        EXPECT_EQ(field - first, (row.number - 1) * qsizetype(sizeof(QColor))) << row.name;
    }
}

TEST(VeltoColors, FromPaletteCopiesEachFieldFromItsEntry)
{
    for (const VeltoPalette *palette : allPalettes()) {
        const VeltoColors colors = VeltoColors::fromPalette(*palette);
        for (const ColorField &row : kColorFields) {
            // rgba() includes the alpha, so a translucent entry copied as opaque fails here.
            EXPECT_EQ((colors.*row.field).rgba(), palette->*row.source)
                << palette->name.toString().toStdString() << " #" << row.number << " " << row.name;
        }
    }
}

TEST(VeltoColors, FixedFieldsAreTheSameInEveryPalette)
{
    for (const VeltoPalette *palette : allPalettes()) {
        const VeltoColors colors = VeltoColors::fromPalette(*palette);
        // The literals pin the values themselves; agreeing with the palette entry, as above, would
        // still let one palette differ from the rest.
        EXPECT_EQ(colors.highlight.rgba(), 0xFFE8C25CU);
        EXPECT_EQ(colors.markGold.rgba(), 0xFFE8C25CU);
        EXPECT_EQ(colors.deepBrown.rgba(), 0xFF4A3626U);
        EXPECT_EQ(colors.deepMaroon.rgba(), 0xFF5A2A2AU);
    }
}

TEST(VeltoColors, LerpEndsAreTheTwoSets)
{
    const VeltoColors from = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::morning).light());
    const VeltoColors to = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::forest).dark());
    // The two sets differ in both theme and brightness, and the ends are compared at 8 bits a
    // channel, so a rounding in QColor's finer storage does no harm.
    const VeltoColors atStart = from.lerp(to, 0);
    const VeltoColors atEnd = from.lerp(to, 1);
    for (const ColorField &row : kColorFields) {
        EXPECT_EQ((atStart.*row.field).rgba(), (from.*row.field).rgba()) << row.name;
        EXPECT_EQ((atEnd.*row.field).rgba(), (to.*row.field).rgba()) << row.name;
    }
}

TEST(VeltoColors, LerpHalfwayMovesEachChannelHalfway)
{
    const VeltoColors from = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::dusk).light());
    const VeltoColors to = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::dusk).dark());
    const VeltoColors half = from.lerp(to, 0.5);
    // QColor keeps 16 bits a channel.
    constexpr double kChannelStep = 1.0 / 65535;
    for (const ColorField &row : kColorFields) {
        const QColor a = from.*row.field;
        const QColor b = to.*row.field;
        const QColor mid = half.*row.field;
        // The mean can fall between two storable values: channels of 0 and 1 steps average half a
        // step, which has to round one way. Hence a tolerance of one step rather than equality.
        EXPECT_NEAR(mid.redF(), (a.redF() + b.redF()) / 2, kChannelStep) << row.name;
        EXPECT_NEAR(mid.greenF(), (a.greenF() + b.greenF()) / 2, kChannelStep) << row.name;
        EXPECT_NEAR(mid.blueF(), (a.blueF() + b.blueF()) / 2, kChannelStep) << row.name;
        EXPECT_NEAR(mid.alphaF(), (a.alphaF() + b.alphaF()) / 2, kChannelStep) << row.name;
    }
}

TEST(VeltoColors, LerpBeyondTheEndsStaysInRange)
{
    // An overshooting animation curve asks for t outside 0 to 1.
    const VeltoColors from = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::morning).light());
    const VeltoColors to = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::morning).dark());
    // Going from 0xFFFFFCF8 to 0xFF241E18, t = 2 puts red at 2 * 36 - 255 = -183, which must clamp
    // to 0, and t = -1 puts it at 2 * 255 - 36 = 474, which must clamp to 255. Green and blue
    // overshoot likewise, while alpha is 255 at both ends and stays there.
    EXPECT_EQ(from.lerp(to, 2).paper.rgba(), 0xFF000000U);
    EXPECT_EQ(from.lerp(to, -1).paper.rgba(), 0xFFFFFFFFU);
}

TEST(VeltoColors, CopyWithReplacesOnlyTheGivenFields)
{
    const VeltoColors source = VeltoColors::fromPalette(VeltoThemeChoice(VeltoThemeChoice::forest).light());
    const VeltoColors copy =
        source.copyWith({{&VeltoColors::accent, QColor(Qt::red)}, {&VeltoColors::markBlue, QColor(Qt::green)}});
    // Fields not named in the call are compared as whole QColors, so even a change too small for
    // rgba() to show would fail.
    for (const ColorField &row : kColorFields) {
        if (row.field == &VeltoColors::accent)
            EXPECT_EQ(copy.accent, QColor(Qt::red));
        else if (row.field == &VeltoColors::markBlue)
            EXPECT_EQ(copy.markBlue, QColor(Qt::green));
        else
            EXPECT_EQ(copy.*row.field, source.*row.field) << row.name;
    }
}

} // namespace
} // namespace velto
