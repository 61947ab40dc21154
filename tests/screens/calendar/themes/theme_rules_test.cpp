/*
 * Checks the rules behind calendar themes: which colour a new theme gets, when two names clash,
 * which sort order follows and how a colour turns into a key or a hex text. Each test passes plain
 * values or a short list built by themeOf, so no window or store is needed.
 */
#include "screens/calendar/themes/theme_rules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

[[nodiscard]] EventTheme themeOf(const QString &id, const QString &name, quint32 color, int sortOrder = 0)
{
    return {.id = id, .name = name, .colorValue = color, .sortOrder = sortOrder};
}

TEST(ThemeRules, ANewThemeTakesTheFirstFreeFixedColour)
{
    EXPECT_EQ(initialThemeColor({}), 0xFFC8623Au);
    const QList<EventTheme> three{themeOf(u"a"_s, u"a"_s, 0xFFC8623A), themeOf(u"b"_s, u"b"_s, 0xFFE08A3C),
                                  themeOf(u"c"_s, u"c"_s, 0xFFB8892B)};
    // The three themes hold the first three fixed colours, so the fourth is the first one free.
    EXPECT_EQ(initialThemeColor(three), 0xFF6B8E23u);
    QList<EventTheme> all;
    for (const quint32 color : fixedThemeColors)
        all.append(themeOf(QString::number(color), u"x"_s, color));
    EXPECT_EQ(initialThemeColor(all), 0xFFC8623Au) << "all taken: the first";
}

TEST(ThemeRules, NamesCompareTrimmedAndInAnyCase)
{
    const QList<EventTheme> themes{themeOf(u"work"_s, u"Work"_s, 0xFFC8623A), themeOf(u"rest"_s, u"쉼"_s, 0xFF6B8E23)};
    EXPECT_TRUE(isDuplicateName(u" work "_s, themes, std::nullopt));
    EXPECT_FALSE(isDuplicateName(u"Work"_s, themes, u"work"_s)) << "keeping its own name";
    // Only the theme "rest" is exempt here, so "WORK" still meets the name of "work".
    EXPECT_TRUE(isDuplicateName(u"WORK"_s, themes, u"rest"_s));
    EXPECT_FALSE(isDuplicateName(u"   "_s, themes, std::nullopt)) << "an empty name is no duplicate";
}

TEST(ThemeRules, OrderColoursAndKeys)
{
    EXPECT_EQ(nextSortOrder({}), 0);
    // The highest order, 7, sits in the middle: the answer is 7 + 1, not the count or the last
    // order plus one.
    EXPECT_EQ(
        nextSortOrder({themeOf(u"a"_s, u"a"_s, 0, 0), themeOf(u"b"_s, u"b"_s, 0, 7), themeOf(u"c"_s, u"c"_s, 0, 3)}),
        8);
    EXPECT_EQ(swatchKey(0xFFC8623A), u"theme-color-ffc8623a"_s);
    EXPECT_EQ(colorHex(0xFFC8623A), u"#C8623A"_s);
    EXPECT_EQ(colorHex(0xFF00A0B0), u"#00A0B0"_s) << "leading zeros kept";
    // The alpha 0x80 becomes 0xFF and the other digits stay.
    EXPECT_EQ(opaqueColor(0x803F7CAC), 0xFF3F7CACu);
    EXPECT_TRUE(isFixedThemeColor(0xFF7A6A5D));
    EXPECT_FALSE(isFixedThemeColor(0xFF7A6A5E));
}

} // namespace
} // namespace velto
