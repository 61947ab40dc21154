/*
 * Checks how a theme is put together from a palette and a font, and what it hands to Qt as a
 * QPalette and QFont. The first test ties each role to its palette entry, for every palette; the
 * later ones build on that and compare whole themes: light with dark, and one font with another.
 * themeColors gives the colours as a list in a fixed order, so that two themes can be compared
 * position by position, while kColorFields covers the colour set.
 */
#include "color_fields.h"
#include "support/test_values.h"
#include "theme/app_theme.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::allPalettes;
using test::ColorField;
using test::kColorFields;

[[nodiscard]] QColor argb(QRgb value)
{
    // fromRgba keeps the alpha, which the QColor constructor taking a QRgb ignores.
    return QColor::fromRgba(value);
}

// Every colour the theme sets outside the colour set, by name.
[[nodiscard]] QList<std::pair<const char *, QColor>> themeColors(const AppTheme &theme)
{
    // The error colours are left out because they are the same in light and dark themes, and the
    // comparison of the two expects every listed colour to differ.
    QList<std::pair<const char *, QColor>> colors{
        {"primary", theme.colorScheme.primary},
        {"onPrimary", theme.colorScheme.onPrimary},
        {"secondary", theme.colorScheme.secondary},
        {"onSecondary", theme.colorScheme.onSecondary},
        {"surface", theme.colorScheme.surface},
        {"onSurface", theme.colorScheme.onSurface},
        {"scaffold", theme.scaffoldBackground},
        {"canvas", theme.canvasColor},
        {"card", theme.cardColor},
        {"divider", theme.dividerColor},
        {"app bar background", theme.appBar.background},
        {"app bar foreground", theme.appBar.foreground},
        {"card style", theme.card.color},
        {"card border", theme.card.borderColor},
        {"action button", theme.floatingActionButton.background},
        {"action button ink", theme.floatingActionButton.foreground},
        {"filled button", theme.filledButton.background},
        {"filled button ink", theme.filledButton.foreground},
        {"bottom sheet", theme.bottomSheet.background},
    };
    // These entries share one label, so a failure message does not tell which text style it was.
    for (const auto style : kAppTextStyles)
        colors.append({"text", (theme.textTheme.*style).color});
    return colors;
}

TEST(AppTheme, FromPaletteSetsEveryRoleFromItsEntry)
{
    // The font stays the same throughout, since only the palette matters to the colours; the
    // expected family names below depend on it.
    for (const VeltoPalette *palette : allPalettes()) {
        SCOPED_TRACE(palette->name.toString().toStdString() +
                     (palette->brightness == Brightness::light ? " light" : " dark"));
        const AppTheme theme = AppTheme::fromPalette(*palette, AppFont::pretendard);
        EXPECT_EQ(theme.brightness, palette->brightness);
        const AppColorScheme &scheme = theme.colorScheme;
        EXPECT_EQ(scheme.brightness, palette->brightness);
        EXPECT_EQ(scheme.primary, argb(palette->accent));
        EXPECT_EQ(scheme.onPrimary, argb(palette->onAccent));
        EXPECT_EQ(scheme.secondary, argb(palette->secondaryAccent));
        // Both accents share one ink: the palette has no separate entry for text on the secondary
        // accent.
        EXPECT_EQ(scheme.onSecondary, argb(palette->onAccent));
        // The error pair is fixed, not taken from the palette, so it is expected unchanged in
        // every one.
        EXPECT_EQ(scheme.error, argb(0xFFB3261E));
        EXPECT_EQ(scheme.onError, QColor(Qt::white));
        EXPECT_EQ(scheme.surface, argb(palette->surface));
        EXPECT_EQ(scheme.onSurface, argb(palette->ink));
        EXPECT_EQ(scheme.onSurfaceVariant, argb(palette->ink));
        EXPECT_EQ(theme.scaffoldBackground, argb(palette->background));
        EXPECT_EQ(theme.canvasColor, argb(palette->background));
        EXPECT_EQ(theme.cardColor, argb(palette->surface));
        // The mask drops the ink's own alpha before the new one is set: an ink of 0xFF112233 gives
        // 0x1F112233. 0x1F is 31, and 31/255 is about 12 %.
        EXPECT_EQ(theme.dividerColor.rgba(), (palette->ink & 0xFFFFFFU) | 0x1F000000U) << "ink at 12 %";

        EXPECT_EQ(theme.appBar.background, argb(palette->background));
        EXPECT_EQ(theme.appBar.foreground, argb(palette->ink));
        EXPECT_EQ(theme.appBar.elevation, 0);
        EXPECT_EQ(theme.appBar.scrolledUnderElevation, 0);
        EXPECT_EQ(theme.card.color, argb(palette->surface));
        EXPECT_EQ(theme.card.elevation, 0);
        EXPECT_EQ(theme.card.cornerRadius, 16);
        EXPECT_EQ(theme.card.borderWidth, 1);
        // 0x14 is 20, and 20/255 is about 8 %, fainter than the divider.
        EXPECT_EQ(theme.card.borderColor.rgba(), (palette->ink & 0xFFFFFFU) | 0x14000000U) << "ink at 8 %";
        EXPECT_EQ(theme.floatingActionButton.background, argb(palette->accent));
        EXPECT_EQ(theme.floatingActionButton.foreground, argb(palette->onAccent));
        EXPECT_EQ(theme.filledButton.background, argb(palette->accent));
        EXPECT_EQ(theme.filledButton.foreground, argb(palette->onAccent));
        EXPECT_EQ(theme.bottomSheet.background, argb(palette->surface));
        EXPECT_TRUE(theme.bottomSheet.showDragHandle);
        EXPECT_EQ(theme.bottomSheet.maxWidth, 560);

        EXPECT_EQ(theme.fontFamily, u"Pretendard"_s);
        for (const auto style : kAppTextStyles) {
            EXPECT_EQ((theme.textTheme.*style).color, argb(palette->ink));
            EXPECT_EQ((theme.textTheme.*style).family, u"Pretendard"_s);
        }
        // Each row names a colour of the set and the palette entry it comes from. The raw values
        // are compared, alpha included, so translucent entries must arrive unchanged.
        for (const ColorField &row : kColorFields)
            EXPECT_EQ((theme.velto.*row.field).rgba(), palette->*row.source) << row.name;
        EXPECT_EQ(theme.textScale, 1.0);
    }
}

TEST(AppTheme, LightAndDarkTakeTheChoicesTwoPalettes)
{
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        // One colour is enough to tell which of the two palettes was used, as the test above
        // checks the other roles for each palette.
        EXPECT_EQ(AppTheme::light(choice, AppFont::gaegu).scaffoldBackground, argb(choice.light().background));
        EXPECT_EQ(AppTheme::dark(choice, AppFont::gaegu).scaffoldBackground, argb(choice.dark().background));
    }
}

TEST(AppTheme, LightAndDarkDifferInEveryColourButTheErrorColours)
{
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        SCOPED_TRACE(choice.name().toStdString());
        const AppTheme light = AppTheme::light(choice, AppFont::gowunBatang);
        const AppTheme dark = AppTheme::dark(choice, AppFont::gowunBatang);
        EXPECT_NE(light.brightness, dark.brightness);
        const auto lightColors = themeColors(light);
        const auto darkColors = themeColors(dark);
        // Both lists come from the same function, so the same index is the same role in each. The
        // label names the role that did not change.
        for (qsizetype index = 0; index < lightColors.size(); ++index)
            EXPECT_NE(lightColors[index].second, darkColors[index].second) << lightColors[index].first;
        EXPECT_EQ(light.colorScheme.error, dark.colorScheme.error);
        EXPECT_EQ(light.colorScheme.onError, dark.colorScheme.onError);
    }
}

TEST(AppTheme, DarkThemesHaveOnePrimaryAndSecondary)
{
    for (const VeltoThemeChoice choice : VeltoThemeChoice::values()) {
        const AppTheme dark = AppTheme::dark(choice, AppFont::sunflower);
        // Since primary comes from the accent and secondary from the secondary accent, this holds
        // every dark palette to the same value in both entries.
        EXPECT_EQ(dark.colorScheme.primary, dark.colorScheme.secondary) << choice.name().toStdString();
    }
}

TEST(AppTheme, TheFontChangesTheTextNotTheColours)
{
    const AppTheme batang = AppTheme::light(VeltoThemeChoice::dusk, AppFont::gowunBatang);
    const AppTheme songMyung = AppTheme::light(VeltoThemeChoice::dusk, AppFont::songMyung);
    EXPECT_EQ(batang.fontFamily, u"GowunBatang"_s);
    EXPECT_EQ(songMyung.fontFamily, u"SongMyung"_s);
    // gowunBatang leaves headline sizes as they are and songMyung enlarges them by a tenth, so the
    // ratio between the two is the factor itself.
    EXPECT_DOUBLE_EQ(*songMyung.textTheme.headlineSmall.size, *batang.textTheme.headlineSmall.size * 1.1);
    // The list includes the text colours, so it also shows that a change of font leaves the ink
    // alone. The loop below adds the colour set, which the list does not hold.
    EXPECT_EQ(themeColors(batang), themeColors(songMyung));
    for (const ColorField &row : kColorFields)
        EXPECT_EQ(batang.velto.*row.field, songMyung.velto.*row.field) << row.name;
}

TEST(AppTheme, PaletteForStandardWidgets)
{
    const AppTheme theme = AppTheme::dark(VeltoThemeChoice::forest, AppFont::gowunBatang);
    const QPalette palette = theme.palette();
    // The expected values are read from the theme, not from the source palette: this test is about
    // the mapping to Qt's roles alone. Window takes the scaffold's background, while Base, which
    // Qt uses behind text entry, takes the surface.
    EXPECT_EQ(palette.color(QPalette::Window), theme.scaffoldBackground);
    EXPECT_EQ(palette.color(QPalette::WindowText), theme.colorScheme.onSurface);
    EXPECT_EQ(palette.color(QPalette::Base), theme.colorScheme.surface);
    EXPECT_EQ(palette.color(QPalette::Text), theme.colorScheme.onSurface);
    EXPECT_EQ(palette.color(QPalette::PlaceholderText), theme.velto.inkMuted);
    EXPECT_EQ(palette.color(QPalette::Highlight), theme.colorScheme.primary);
    EXPECT_EQ(palette.color(QPalette::HighlightedText), theme.colorScheme.onPrimary);
    EXPECT_EQ(palette.color(QPalette::Link), theme.colorScheme.primary);
    // 0.38 * 255 is 96.9, which rounds to 97.
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text).alpha(), 97) << "38 %";
}

TEST(AppTheme, BaseFontIsTheBodyTextAtTheTextScale)
{
    AppTheme theme = AppTheme::light(VeltoThemeChoice::morning, AppFont::gaegu);
    // A theme from a palette starts with a scale of 1, as the first test expects, so the font's
    // own scale has to be set here before it can show in the sizes.
    theme.textScale = *AppFont(AppFont::gaegu).spec().textScale(std::nullopt);
    const QFont font = theme.baseFont();
    EXPECT_EQ(font.family(), u"Gaegu"_s);
    // 14 * 1.28 is 17.92. Pixel sizes are whole numbers, so this also shows that the size is
    // rounded: cutting it off would give 17.
    EXPECT_EQ(font.pixelSize(), 18) << "14 px at 1.28";
    // The scale applies to any style turned into a font, not just the base one: 57 * 1.28 is
    // 72.96, rounded to 73.
    EXPECT_EQ(theme.font(theme.textTheme.displayLarge).pixelSize(), 73) << "57 px at 1.28";
}

TEST(WithOpacity, RoundsToTheNearestAlpha)
{
    // 0.12 * 255 is 30.6 and goes up to 31; 0.08 * 255 is 20.4 and goes down to 20. These are the
    // alphas of the divider and the card border above.
    EXPECT_EQ(withOpacity(Qt::black, 0.12).alpha(), 31);
    EXPECT_EQ(withOpacity(Qt::black, 0.08).alpha(), 20);
    // 0.7 * 255 is 178.5, and the half goes up to 179, which is 0xB3. The colour channels stay as
    // they were.
    EXPECT_EQ(withOpacity(Qt::white, 0.7).rgba(), 0xB3FFFFFFU);
}

} // namespace
} // namespace velto
