/*
 * Checks the default text theme against a table of sizes and line heights, then what building a
 * theme for a font changes and what it leaves alone. Both table tests walk kStyles and reach each
 * style through its member pointer. The order of the rows matters: the expected weights and the
 * split between headline and other styles go by index.
 */
#include "support/test_values.h"
#include "theme/app_text_theme.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

struct StyleRow {
    const char *name;
    // A pointer to member lets one row read the same style from several themes, as in
    // `light.*row.style`.
    AppTextStyle AppTextTheme::*style;
    double size;
    double lineHeight;
};

// The standard type scale.
const StyleRow kStyles[] = {
    {"displayLarge", &AppTextTheme::displayLarge, 57, 64},     {"displayMedium", &AppTextTheme::displayMedium, 45, 52},
    {"displaySmall", &AppTextTheme::displaySmall, 36, 44},     {"headlineLarge", &AppTextTheme::headlineLarge, 32, 40},
    {"headlineMedium", &AppTextTheme::headlineMedium, 28, 36}, {"headlineSmall", &AppTextTheme::headlineSmall, 24, 32},
    {"titleLarge", &AppTextTheme::titleLarge, 22, 28},         {"titleMedium", &AppTextTheme::titleMedium, 16, 24},
    {"titleSmall", &AppTextTheme::titleSmall, 14, 20},         {"bodyLarge", &AppTextTheme::bodyLarge, 16, 24},
    {"bodyMedium", &AppTextTheme::bodyMedium, 14, 20},         {"bodySmall", &AppTextTheme::bodySmall, 12, 16},
    {"labelLarge", &AppTextTheme::labelLarge, 14, 20},         {"labelMedium", &AppTextTheme::labelMedium, 12, 16},
    {"labelSmall", &AppTextTheme::labelSmall, 11, 16},
};

TEST(DefaultTextTheme, TypeScaleWithoutAFamily)
{
    // Fails when a style is added to the theme but not to the table, which would otherwise leave
    // it unchecked.
    ASSERT_EQ(std::size(kStyles), kAppTextStyles.size());
    const AppTextTheme light = defaultTextTheme(Brightness::light);
    const AppTextTheme dark = defaultTextTheme(Brightness::dark);
    for (const StyleRow &row : kStyles) {
        SCOPED_TRACE(row.name);
        const AppTextStyle &style = light.*row.style;
        EXPECT_TRUE(style.family.isEmpty());
        // An assertion, not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(style.size);
        EXPECT_DOUBLE_EQ(*style.size, row.size);
        ASSERT_TRUE(style.height);
        // The height is a multiple of the size, not a length in pixels: displayLarge holds 64/57,
        // which times 57 gives 64.
        EXPECT_DOUBLE_EQ(*style.height * row.size, row.lineHeight);
        EXPECT_FALSE(style.tabularFigures);
        // Black at alpha 0xDD, 221 of 255 or about 87 %, while the dark theme's text is fully
        // opaque white.
        EXPECT_EQ(style.color.rgba(), 0xDD000000U);
        EXPECT_EQ((dark.*row.style).color, QColor(Qt::white));
    }
}

TEST(BuildAppTextTheme, WeightsSizesAndFamilyOfEachFont)
{
    // Weights each style gets, in the order of kStyles.
    struct Case {
        AppFont font;
        double headlineFactor;
        // For pretendard the first seven are bold, the two `d` after them are titleMedium and
        // titleSmall, the three `n` are the body styles, and `d, m, m` are the labels.
        QList<QFont::Weight> weights;
    };
    using W = QFont::Weight;
    const W b = QFont::Bold, d = QFont::DemiBold, m = QFont::Medium, n = QFont::Normal;
    const Case cases[] = {
        {AppFont::gowunBatang, 1.0, {b, b, b, b, b, b, b, b, b, n, n, n, b, n, n}},
        {AppFont::pretendard, 1.0, {b, b, b, b, b, b, b, d, d, n, n, n, d, m, m}},
        {AppFont::sunflower, 1.0, {b, b, b, b, b, b, b, b, b, m, m, m, b, m, m}},
        {AppFont::songMyung, 1.1, {n, n, n, n, n, n, n, n, n, n, n, n, n, n, n}},
        {AppFont::gaegu, 1.0, {b, b, b, b, b, b, b, b, b, n, n, n, b, n, n}},
    };
    const AppTextTheme base = defaultTextTheme(Brightness::light);
    for (const Case &c : cases) {
        const AppTextTheme theme = buildAppTextTheme(c.font, base);
        const AppFontSpec &spec = c.font.spec();
        for (std::size_t index = 0; index < std::size(kStyles); ++index) {
            const StyleRow &row = kStyles[index];
            SCOPED_TRACE(c.font.name().toStdString() + " " + row.name);
            const AppTextStyle &style = theme.*row.style;
            // The first seven rows, displayLarge to titleLarge, take the headline factor. With
            // songMyung displayLarge becomes 57 * 1.1 = 62.7, while titleMedium stays at 16.
            const bool headline = index < 7;
            EXPECT_EQ(style.family, spec.family);
            EXPECT_EQ(style.tabularFigures, spec.tabularFigures);
            EXPECT_EQ(style.weight, c.weights[qsizetype(index)]);
            ASSERT_TRUE(style.size);
            EXPECT_DOUBLE_EQ(*style.size, headline ? row.size * c.headlineFactor : row.size);
            // As a multiple, the height stays the same when the size is scaled, so the line grows
            // with the text: 62.7 * 64/57 is 70.4 px for songMyung's displayLarge.
            EXPECT_EQ(style.height, (base.*row.style).height);
            EXPECT_EQ(style.color, (base.*row.style).color);
        }
    }
}

TEST(BuildAppTextTheme, KeepsWhatItDoesNotSet)
{
    AppTextTheme base = defaultTextTheme(Brightness::dark);
    // songMyung is the font in the table above with a factor other than 1, so here a missing size
    // meets a real multiplication and must stay missing.
    base.headlineSmall.size.reset();
    base.bodyMedium.shadows = {TextShadow{.color = Qt::black, .offset = QPointF(0, 1), .blurRadius = 3}};
    // Unlike the colour of the other styles, so a build that gave all styles one colour would
    // show.
    base.labelSmall.color = Qt::red;

    const AppTextTheme theme = buildAppTextTheme(AppFont::songMyung, base);
    EXPECT_FALSE(theme.headlineSmall.size) << "no size stays no size";
    ASSERT_EQ(theme.bodyMedium.shadows.size(), 1);
    EXPECT_EQ(theme.bodyMedium.shadows.front().color, QColor(Qt::black));
    EXPECT_EQ(theme.labelSmall.color, QColor(Qt::red));
}

} // namespace
} // namespace velto
