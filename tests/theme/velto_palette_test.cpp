/*
 * Pins the theme choices and the palettes behind them. A choice is looked up by position or by its
 * stored name, and leads to a light and a dark palette that carry its label as their name. Three
 * choices with two palettes each make the six of allPalettes(), and the large table holds the
 * expected value of every listed entry in each of them. The remaining tests state relations
 * between entries or palettes, such as which must be equal, so that a change of values has to
 * respect them.
 */
#include "color_fields.h"
#include "models/velto_theme_choice.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(VeltoThemeChoice, NamesAndLabelsInOrder)
{
    // The index is the choice's place in values(), so moving a choice there fails even if its name
    // and label stay the same.
    struct Case {
        VeltoThemeChoice choice;
        int index;
        const char16_t *name;
        const char16_t *label;
    };
    const Case cases[] = {
        {VeltoThemeChoice::morning, 0, u"morning", u"아침볕"},
        {VeltoThemeChoice::dusk, 1, u"dusk", u"해질녘"},
        {VeltoThemeChoice::forest, 2, u"forest", u"숲길"},
    };
    // Stops the test on a mismatch, since the loop below indexes values() by the positions in the
    // table.
    ASSERT_EQ(VeltoThemeChoice::values().size(), std::size(cases));
    for (const Case &c : cases) {
        EXPECT_EQ(VeltoThemeChoice::values()[c.index], c.choice);
        EXPECT_EQ(c.choice.name(), QString::fromUtf16(c.name));
        EXPECT_EQ(c.choice.label(), QString::fromUtf16(c.label));
    }
}

// The match takes account of case, spaces and script: "Dusk", "forest " and the label in place of
// the name all fall back to morning, as do an empty and a null string.
TEST(VeltoThemeChoice, FromNameMatchesExactlyElseMorning)
{
    struct Case {
        QString text;
        VeltoThemeChoice expected;
    };
    // "Dusk" is the row that proves case matters. "Morning" would give morning under either rule,
    // by match or by fallback.
    const Case cases[] = {
        {u"morning"_s, VeltoThemeChoice::morning}, {u"dusk"_s, VeltoThemeChoice::dusk},
        {u"forest"_s, VeltoThemeChoice::forest},   {u"Morning"_s, VeltoThemeChoice::morning},
        {u"Dusk"_s, VeltoThemeChoice::morning},    {u"forest "_s, VeltoThemeChoice::morning},
        {u""_s, VeltoThemeChoice::morning},        {u"아침볕"_s, VeltoThemeChoice::morning},
        {QString(), VeltoThemeChoice::morning},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VeltoThemeChoice::fromName(c.text), c.expected) << c.text.toStdString();
}

TEST(VeltoPalette, NamesAndBrightness)
{
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        SCOPED_TRACE(choice.name().toStdString());
        // Both palettes of a choice carry the label rather than the name, so the name alone can't
        // tell light from dark; brightness does that.
        EXPECT_EQ(choice.light().name, choice.label());
        EXPECT_EQ(choice.dark().name, choice.label());
        EXPECT_EQ(choice.light().brightness, Brightness::light);
        EXPECT_EQ(choice.dark().brightness, Brightness::dark);
    }
}

// Two palettes may share a name or a brightness but not both, which keeps the pair usable as an
// identity.
TEST(VeltoPalette, SixPalettesDifferInBrightnessOrName)
{
    const auto palettes = test::allPalettes();
    ASSERT_EQ(palettes.size(), 6);
    for (qsizetype a = 0; a < palettes.size(); ++a) {
        // Starting at a + 1 leaves out a palette against itself and the second look at each pair,
        // so six palettes give 6 * 5 / 2 = 15 comparisons.
        for (qsizetype b = a + 1; b < palettes.size(); ++b) {
            EXPECT_TRUE(palettes[a]->name != palettes[b]->name || palettes[a]->brightness != palettes[b]->brightness)
                << a << " and " << b;
        }
    }
}

TEST(VeltoPalette, EveryEntryOfEveryPalette)
{
    // One row holds one palette entry across all six palettes. The name serves only the failure
    // message; the member pointer decides what is read, so the two must be kept in step by hand.
    struct Row {
        int entry;
        const char *name;
        // A pointer to member lets a single loop read any entry from any palette.
        QRgb VeltoPalette::*field;
        // Values are QRgb, with alpha in the top byte: 0xCCF1E3CF has an alpha of 0xCC, 204 of
        // 255, or 80 percent. A row given fewer than six values would be filled up with zeros and
        // then fail against any palette whose entry isn't 0. Light palettes stand in the first,
        // third and fifth columns, as the white surfaces show.
        QRgb values[6]; // in the order of allPalettes()
    };
    // These numbers count palette entries, 1 to 38. VeltoColors has 34 colours, so its field
    // numbers are a separate count and the two must not be mixed.
    const Row rows[] = {
        {1,
         "background",
         &VeltoPalette::background,
         {0xFFFBF6EE, 0xFF1C1713, 0xFFFCF3F1, 0xFF1E1519, 0xFFF3F5F0, 0xFF121A15}},
        {2,
         "surface",
         &VeltoPalette::surface,
         {0xFFFFFFFF, 0xFF27201A, 0xFFFFFFFF, 0xFF2A1E24, 0xFFFFFFFF, 0xFF1B2620}},
        {3, "ink", &VeltoPalette::ink, {0xFF2B241D, 0xFFF5EDE3, 0xFF2E1F28, 0xFFF6E9EC, 0xFF1F2A23, 0xFFE8EFE9}},
        {4,
         "secondaryAccent",
         &VeltoPalette::secondaryAccent,
         {0xFFC8623A, 0xFFF0956B, 0xFFB4475A, 0xFFF08A9B, 0xFF3B7254, 0xFF7CC59A}},
        {5, "accent", &VeltoPalette::accent, {0xFFB5532D, 0xFFF0956B, 0xFFA03C4F, 0xFFF08A9B, 0xFF316247, 0xFF7CC59A}},
        {6,
         "onAccent",
         &VeltoPalette::onAccent,
         {0xFFFFFFFF, 0xFF2B241D, 0xFFFFFFFF, 0xFF2E1F28, 0xFFFFFFFF, 0xFF121A15}},
        {7,
         "complementAccent",
         &VeltoPalette::complementAccent,
         {0xFF4F7A9C, 0xFF8DB7D6, 0xFF7656A8, 0xFFB79AE6, 0xFF9A6A2E, 0xFFE0B270}},
        {8,
         "highlight",
         &VeltoPalette::highlight,
         {0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C}},
        {9,
         "freeFill",
         &VeltoPalette::freeFill,
         {0xFFF7EBC8, 0xFF3A3016, 0xFFF7EBC8, 0xFF3A3016, 0xFFF3EBC9, 0xFF343018}},
        {10,
         "freeInk",
         &VeltoPalette::freeInk,
         {0xFF6B4E0C, 0xFFF7EBC8, 0xFF6B4E0C, 0xFFF7EBC8, 0xFF5E4A0E, 0xFFF3EBC9}},
        {11,
         "freeLine",
         &VeltoPalette::freeLine,
         {0xFFE2C46E, 0xFFB8963C, 0xFFE2C46E, 0xFFB8963C, 0xFFDCC06A, 0xFFB09A44}},
        {12,
         "codeCardTop",
         &VeltoPalette::codeCardTop,
         {0xFFFBEFE2, 0xFF33261C, 0xFFFBEAE6, 0xFF38242B, 0xFFE8F0E5, 0xFF22332A}},
        {13,
         "codeCardBottom",
         &VeltoPalette::codeCardBottom,
         {0xFFF6E3CF, 0xFF2C2118, 0xFFF6DDDA, 0xFF2F1F25, 0xFFDAE7D6, 0xFF1C2A22}},
        {14,
         "inkSoft",
         &VeltoPalette::inkSoft,
         {0xFF6E6258, 0xFFC9BBAA, 0xFF75606A, 0xFFCDB6BE, 0xFF5E6B62, 0xFFB3C2B8}},
        {15,
         "inkMuted",
         &VeltoPalette::inkMuted,
         {0xFF9A8D80, 0xFF8F8173, 0xFF96858D, 0xFF8F7A83, 0xFF838D86, 0xFF76867B}},
        {16,
         "accentSoft",
         &VeltoPalette::accentSoft,
         {0xFFF7E6DA, 0xFF3D2A20, 0xFFF8E3E3, 0xFF41262E, 0xFFDEEBE2, 0xFF26382D}},
        {17,
         "chipFill",
         &VeltoPalette::chipFill,
         {0xFFF3ECE2, 0xFF332B24, 0xFFF4E6E6, 0xFF352830, 0xFFE6EBE3, 0xFF223029}},
        {18,
         "panelFill",
         &VeltoPalette::panelFill,
         {0xFFF1E9DE, 0xFF2F2822, 0xFFF1E2E2, 0xFF30242B, 0xFFE3E9E0, 0xFF1E2923}},
        {19,
         "nightTint",
         &VeltoPalette::nightTint,
         {0xFFE8E2F0, 0xFF2E2A3A, 0xFFE9E0F0, 0xFF2F2840, 0xFFDDE6EE, 0xFF232B37}},
        {20,
         "noonTint",
         &VeltoPalette::noonTint,
         {0xFFFBF3D4, 0xFF3A3420, 0xFFFBF1D8, 0xFF3A3420, 0xFFF2EFD0, 0xFF30331F}},
        {21,
         "eveningTint",
         &VeltoPalette::eveningTint,
         {0xFFF7DCCB, 0xFF3F2C24, 0xFFF7D9D6, 0xFF42272A, 0xFFEEDDCB, 0xFF38291F}},
        {22,
         "busyDot",
         &VeltoPalette::busyDot,
         {0xFFB09A78, 0xFFA89878, 0xFFB09A78, 0xFFA89878, 0xFFB09A78, 0xFFA89878}},
        {23,
         "outlineStrong",
         &VeltoPalette::outlineStrong,
         {0xFFCDBFAF, 0xFF6E6258, 0xFFD0BFC5, 0xFF75606A, 0xFFBFCAC2, 0xFF5E6B62}},
        {24,
         "outline",
         &VeltoPalette::outline,
         {0xFFD3C4B2, 0xFF4A3F36, 0xFFD9C5C8, 0xFF52404A, 0xFFC6D1C7, 0xFF3A4A40}},
        {25, "paper", &VeltoPalette::paper, {0xFFFFFCF8, 0xFF241E18, 0xFFFFFAF9, 0xFF261B20, 0xFFFAFCF8, 0xFF17211B}},
        {26,
         "ringTrack",
         &VeltoPalette::ringTrack,
         {0xFFEAE1D5, 0xFF3A322B, 0xFFF2E3E0, 0xFF3A2C33, 0xFFE3EAE2, 0xFF2D3B32}},
        {27, "memo", &VeltoPalette::memo, {0xFFDCC6A6, 0xFFE9D8C2, 0xFFDCC6A6, 0xFFE9D8C2, 0xFFDCC6A6, 0xFFE9D8C2}},
        {28,
         "deepBrown",
         &VeltoPalette::deepBrown,
         {0xFF4A3626, 0xFF4A3626, 0xFF4A3626, 0xFF4A3626, 0xFF4A3626, 0xFF4A3626}},
        {29,
         "birthday",
         &VeltoPalette::birthday,
         {0xFFEFB9B0, 0xFFF4CFC8, 0xFFEFB9B0, 0xFFF4CFC8, 0xFFEFB9B0, 0xFFF4CFC8}},
        {30,
         "deepMaroon",
         &VeltoPalette::deepMaroon,
         {0xFF5A2A2A, 0xFF5A2A2A, 0xFF5A2A2A, 0xFF5A2A2A, 0xFF5A2A2A, 0xFF5A2A2A}},
        {31,
         "memoPaper",
         &VeltoPalette::memoPaper,
         {0xCCF1E3CF, 0xB3503C28, 0xCCF1E3CF, 0xB3503C28, 0xCCF1E3CF, 0xB3503C28}},
        {32,
         "overlayFaint",
         &VeltoPalette::overlayFaint,
         {0x14000000, 0x29FFFFFF, 0x14000000, 0x29FFFFFF, 0x14000000, 0x29FFFFFF}},
        {33,
         "overlayLine",
         &VeltoPalette::overlayLine,
         {0x1F000000, 0x2EFFFFFF, 0x1F000000, 0x2EFFFFFF, 0x1F000000, 0x2EFFFFFF}},
        {34,
         "overlayStrong",
         &VeltoPalette::overlayStrong,
         {0x33000000, 0x47FFFFFF, 0x33000000, 0x47FFFFFF, 0x33000000, 0x47FFFFFF}},
        {35,
         "positive",
         &VeltoPalette::positive,
         {0xFF3E8E5A, 0xFF6CC48A, 0xFF3E8E5A, 0xFF6CC48A, 0xFF3E8E5A, 0xFF6CC48A}},
        {36,
         "positiveInk",
         &VeltoPalette::positiveInk,
         {0xFF25603A, 0xFF9BDDB2, 0xFF25603A, 0xFF9BDDB2, 0xFF25603A, 0xFF9BDDB2}},
        {37,
         "markGold",
         &VeltoPalette::markGold,
         {0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C, 0xFFE8C25C}},
        {38,
         "markBlue",
         &VeltoPalette::markBlue,
         {0xFF4F7A9C, 0xFF8DB7D6, 0xFF4F7A9C, 0xFF8DB7D6, 0xFF4F7A9C, 0xFF8DB7D6}},
    };
    // Catches a row lost by accident. A new palette entry takes a row with six values and a change
    // to this number.
    ASSERT_EQ(std::size(rows), 38U);
    const auto palettes = test::allPalettes();
    for (const Row &row : rows) {
        // The column indexes both the palette list and the row's values, so allPalettes() must not
        // grow past six without the array growing too.
        for (qsizetype column = 0; column < palettes.size(); ++column) {
            // The subscript and the dot bind tighter than ->*, so this reads the member row.field
            // of the palette at that column without parentheses.
            EXPECT_EQ(palettes[column]->*row.field, row.values[column])
                << "entry " << row.entry << " " << row.name << ", palette " << column;
        }
    }
}

// These rules hold whatever theme is added to values(). On the light side both entries must be
// opaque white. On the dark side the two accents must be one colour, as with 0xFFF0956B in the
// second column of the table, while the light palette before it keeps 0xFFC8623A and 0xFFB5532D
// apart.
TEST(VeltoPalette, LightHasWhiteSurfaceAndOnAccentDarkHasOneAccent)
{
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        SCOPED_TRACE(choice.name().toStdString());
        EXPECT_EQ(choice.light().surface, 0xFFFFFFFFU);
        EXPECT_EQ(choice.light().onAccent, 0xFFFFFFFFU);
        EXPECT_EQ(choice.dark().secondaryAccent, choice.dark().accent);
    }
}

} // namespace
} // namespace velto
