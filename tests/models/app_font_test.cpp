/*
 * Pins the table of selectable fonts and the lookups built on it. A font is found from its stored
 * name or its family, with gowunBatang as the fallback, and its spec then answers which weight to
 * draw and how far to scale text. The first test fixes the spec values that the weight and scale
 * tests rely on, so a change to a font's weights or scale usually means changing rows in several
 * tests.
 */
#include "models/app_font.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Rows are matched to values() by index, so their order is part of what is tested. A font added or
// moved in the enumeration needs the same change here.
TEST(AppFont, SpecsInEnumerationOrder)
{
    struct Case {
        AppFont font;
        const char16_t *name;
        const char16_t *label;
        const char16_t *tagline;
        const char16_t *family;
        double scale;
        QList<QFont::Weight> weights;
        bool tabularFigures;
        double headlineScale;
    };
    const Case cases[] = {
        {AppFont::gowunBatang,
         u"gowunBatang",
         u"고운바탕",
         u"감성 · 일기장",
         u"GowunBatang",
         1.0,
         {QFont::Normal, QFont::Bold},
         true,
         1.0},
        {AppFont::pretendard,
         u"pretendard",
         u"Pretendard",
         u"깔끔 · 또렷",
         u"Pretendard",
         0.95,
         {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold},
         true,
         1.0},
        {AppFont::sunflower,
         u"sunflower",
         u"썬플라워",
         u"부드럽고 가벼운",
         u"Sunflower",
         1.0,
         {QFont::Light, QFont::Medium, QFont::Bold},
         false,
         1.0},
        {AppFont::songMyung, u"songMyung", u"송명", u"개성 · 레트로", u"SongMyung", 1.0, {QFont::Normal}, false, 1.1},
        {AppFont::gaegu,
         u"gaegu",
         u"개구",
         u"귀여움 · 손글씨",
         u"Gaegu",
         1.28,
         {QFont::Normal, QFont::Bold},
         false,
         1.0},
    };
    // Stops the test on a size mismatch, since the loop below indexes values() by the table's
    // length.
    ASSERT_EQ(AppFont::values().size(), std::size(cases));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case &c = cases[index];
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        EXPECT_EQ(AppFont::values()[index], c.font);
        EXPECT_EQ(c.font.name(), QString::fromUtf16(c.name));
        const AppFontSpec &spec = c.font.spec();
        EXPECT_EQ(spec.label, QString::fromUtf16(c.label));
        EXPECT_EQ(spec.tagline, QString::fromUtf16(c.tagline));
        EXPECT_EQ(spec.family, QString::fromUtf16(c.family));
        EXPECT_DOUBLE_EQ(spec.scale, c.scale);
        EXPECT_EQ(spec.weights, c.weights);
        EXPECT_EQ(spec.tabularFigures, c.tabularFigures);
        EXPECT_DOUBLE_EQ(spec.headlineScale, c.headlineScale);
    }
}

// The comparison is case-sensitive and does no trimming: "Pretendard" and "gaegu " both fall back.
// Empty and null text fall back as well, so a caller gets a usable font for any of these.
TEST(AppFont, FromNameMatchesExactlyElseGowunBatang)
{
    struct Case {
        QString text;
        AppFont expected;
    };
    const Case cases[] = {
        {u"gowunBatang"_s, AppFont::gowunBatang},
        {u"pretendard"_s, AppFont::pretendard},
        {u"sunflower"_s, AppFont::sunflower},
        {u"songMyung"_s, AppFont::songMyung},
        {u"gaegu"_s, AppFont::gaegu},
        {u"GowunBatang"_s, AppFont::gowunBatang},
        {u"Pretendard"_s, AppFont::gowunBatang},
        {u"SongMyung"_s, AppFont::gowunBatang},
        {u"gaegu "_s, AppFont::gowunBatang},
        {u""_s, AppFont::gowunBatang},
        {QString(), AppFont::gowunBatang},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppFont::fromName(c.text), c.expected) << c.text.toStdString();
}

// Families are compared as exactly as names are. "Song Myung" with a space does not match
// "SongMyung", and the lower-case "gaegu", valid as a name, is not a family.
TEST(AppFont, FromFamilyMatchesTheProgramsFamilyElseGowunBatang)
{
    struct Case {
        QString family;
        AppFont expected;
    };
    const Case cases[] = {
        {u"GowunBatang"_s, AppFont::gowunBatang},
        {u"Pretendard"_s, AppFont::pretendard},
        {u"Sunflower"_s, AppFont::sunflower},
        {u"SongMyung"_s, AppFont::songMyung},
        {u"Gaegu"_s, AppFont::gaegu},
        {u"Song Myung"_s, AppFont::gowunBatang},
        {u"gaegu"_s, AppFont::gowunBatang},
        {u"DejaVu Sans"_s, AppFont::gowunBatang},
        {QString(), AppFont::gowunBatang},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppFont::fromFamily(c.family), c.expected) << c.family.toStdString();
}

// Sunflower has 300, 500 and 700. A wanted 600 lies 100 from both 500 and 700, so the heavier 700
// wins, and 400 goes to 500 in the same way. For gowunBatang, with 400 and 700, the tie is at 550:
// 549 is 149 from 400 and 151 from 700 and stays regular, while 550 turns bold. Requests outside
// the range end at the lightest or heaviest weight, and songMyung, having one weight, returns it
// for each request.
TEST(AppFontSpec, WeightForTakesTheNearestAndTheHeavierOnATie)
{
    struct Case {
        AppFont font;
        int wanted;
        QFont::Weight expected;
    };
    const Case cases[] = {
        {AppFont::sunflower, 600, QFont::Bold},      {AppFont::sunflower, 400, QFont::Medium},
        {AppFont::sunflower, 100, QFont::Light},     {AppFont::sunflower, 300, QFont::Light},
        {AppFont::sunflower, 900, QFont::Bold},      {AppFont::gowunBatang, 300, QFont::Normal},
        {AppFont::gowunBatang, 400, QFont::Normal},  {AppFont::gowunBatang, 600, QFont::Bold},
        {AppFont::gowunBatang, 549, QFont::Normal},  {AppFont::gowunBatang, 550, QFont::Bold},
        {AppFont::pretendard, 100, QFont::Normal},   {AppFont::pretendard, 450, QFont::Medium},
        {AppFont::pretendard, 550, QFont::DemiBold}, {AppFont::pretendard, 800, QFont::Bold},
        {AppFont::songMyung, 100, QFont::Normal},    {AppFont::songMyung, 700, QFont::Normal},
        {AppFont::songMyung, 900, QFont::Normal},    {AppFont::gaegu, 550, QFont::Bold},
        {AppFont::gaegu, 500, QFont::Normal},        {AppFont::gaegu, 600, QFont::Bold},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.font.spec().weightFor(c.wanted), c.expected) << c.font.name().toStdString() << " " << c.wanted;
}

// 500 lies 100 from 400 and 200 from 700, so the nearest weight is 400, although an example given
// with the rule names 700; the rule is what the font settings and the text theme follow.
TEST(AppFontSpec, GowunBatangAt500IsItsRegularWeight)
{
    EXPECT_EQ(AppFont(AppFont::gowunBatang).spec().weightFor(500), QFont::Normal);
}

// A font of scale 1.0 hands the system's value back untouched, including its absence. Another font
// multiplies, counting an absent system scale as 1: pretendard turns 2.0 into 2.0 * 0.95 = 1.9,
// and gaegu alone gives 1.28. SongMyung's headline scale of 1.1 plays no part here, so 0.85 stays
// 0.85.
TEST(AppFontSpec, TextScaleKeepsTheSystemsForScaleOneElseMultiplies)
{
    struct Case {
        AppFont font;
        // Empty stands for a system that gives no scale, which differs from 1.0: the result may
        // then be empty too.
        std::optional<double> system;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {AppFont::gowunBatang, std::nullopt, std::nullopt},
        {AppFont::gowunBatang, 1.5, 1.5},
        {AppFont::songMyung, 0.85, 0.85},
        {AppFont::sunflower, std::nullopt, std::nullopt},
        {AppFont::pretendard, std::nullopt, 0.95},
        {AppFont::pretendard, 2.0, 1.9},
        {AppFont::gaegu, std::nullopt, 1.28},
        {AppFont::gaegu, 1.0, 1.28},
        {AppFont::gaegu, 1.5, 1.92},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.font.name().toStdString() + " " + (c.system ? std::to_string(*c.system) : "none"));
        const std::optional<double> scale = c.font.spec().textScale(c.system);
        // Both sides must agree on having a value before either is dereferenced below.
        ASSERT_EQ(scale.has_value(), c.expected.has_value());
        if (scale) {
            EXPECT_DOUBLE_EQ(*scale, *c.expected);
        }
    }
}

} // namespace
} // namespace velto
