/*
 * Checks which theme a widget gets and what happens when a theme is set. The lookup starts at the
 * widget and climbs through its parents to the nearest one with a theme from setTheme(), and ends
 * at the program's theme from setAppTheme(). The tests read the result through velto(), themeOf()
 * and veltoText(), and through the palette and font that Qt hands down.
 */
#include "support/test_values.h"
#include "theme/photo_theme.h"
#include "theme/theme_scope.h"
#include "theme/velto_text.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// Counts what a widget is told when the look around it changes.
class Watcher : public QWidget
{
public:
    using QWidget::QWidget;
    // Compared before and after a change, not with fixed counts, as Qt may send several such
    // events for one theme.
    int paletteChanges = 0;
    int fontChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            ++paletteChanges;
        if (event->type() == QEvent::FontChange)
            ++fontChanges;
        // The base class must still see the event, or QWidget's own reaction to it would be lost.
        QWidget::changeEvent(event);
    }
};

// Puts the program's theme back after a test that changed it.
class ThemeScope : public ::testing::Test
{
protected:
    // The program's theme outlives a test. Without this reset, the tests that expect light morning
    // would depend on the order they run in.
    void TearDown() override { setAppTheme(AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang)); }
};

TEST_F(ThemeScope, WithoutAThemeOfItsOwnAWidgetGetsTheProgramsTheme)
{
    const QWidget before;
    EXPECT_EQ(velto(&before).accent.rgba(), VeltoThemeChoice(VeltoThemeChoice::morning).light().accent)
        << "the light morning theme until one is set";

    const AppTheme forest = AppTheme::dark(VeltoThemeChoice::forest, AppFont::gaegu);
    // Also sets the application's palette and font, as the last two checks show. With no widget to
    // start from, velto(nullptr) gives the program's theme.
    setAppTheme(forest);
    const QWidget widget;
    EXPECT_EQ(velto(&widget).accent, forest.velto.accent);
    EXPECT_EQ(velto(nullptr).paper, forest.velto.paper);
    EXPECT_EQ(themeOf(&widget)->fontFamily, u"Gaegu"_s);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), forest.scaffoldBackground);
    EXPECT_EQ(QApplication::font().family(), u"Gaegu"_s);
}

TEST_F(ThemeScope, TheNearestThemeAboveAWidgetWins)
{
    const AppTheme dusk = AppTheme::light(VeltoThemeChoice::dusk, AppFont::sunflower);
    const AppTheme photo = onPhotoTheme(dusk);
    // The tree is root (dusk) > panel > layer (photo) > label, with sheet beside layer under
    // panel. The children are deleted with root.
    QWidget root;
    setTheme(&root, dusk);
    auto *panel = new QWidget(&root);
    auto *layer = new QWidget(panel);
    setTheme(layer, photo);
    auto *label = new QWidget(layer);
    // Qt::Window makes it a window of its own, but panel stays its parent, so the climb still
    // reaches root's dusk theme.
    auto *sheet = new QWidget(panel, Qt::Window);
    const QWidget elsewhere;

    EXPECT_EQ(velto(&root).inkSoft, dusk.velto.inkSoft);
    EXPECT_EQ(velto(panel).inkSoft, dusk.velto.inkSoft);
    EXPECT_EQ(velto(layer).inkSoft, photo.velto.inkSoft);
    EXPECT_EQ(velto(label).inkSoft.rgba(), 0xC7FFFFFFU);
    EXPECT_EQ(velto(sheet).inkSoft, dusk.velto.inkSoft) << "a window takes its parent's theme";
    EXPECT_EQ(velto(&elsewhere).inkSoft,
              AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang).velto.inkSoft);
}

TEST_F(ThemeScope, SettingAThemeTellsTheWidgetsInside)
{
    QWidget root;
    auto *child = new Watcher(&root);
    setTheme(&root, AppTheme::light(VeltoThemeChoice::morning, AppFont::gowunBatang));
    // Taken after the first theme, which may itself have sent events.
    const int palettes = child->paletteChanges;
    const int fonts = child->fontChanges;

    // Differs from the first theme in both colours and font, since Qt sends a change event only
    // where something really changes.
    const AppTheme dark = AppTheme::dark(VeltoThemeChoice::morning, AppFont::pretendard);
    setTheme(&root, dark);
    EXPECT_GT(child->paletteChanges, palettes);
    EXPECT_GT(child->fontChanges, fonts);
    EXPECT_EQ(child->palette().color(QPalette::Window), dark.scaffoldBackground);
    EXPECT_EQ(child->font().family(), u"Pretendard"_s);
    EXPECT_EQ(velto(child).accent, dark.velto.accent);
}

TEST_F(ThemeScope, VeltoTextIsInTheFontInForce)
{
    QWidget root;
    setTheme(&root, AppTheme::light(VeltoThemeChoice::forest, AppFont::pretendard));
    auto *child = new QWidget(&root);
    const TextShadow shadow{.color = Qt::black, .offset = QPointF(0, 1), .blurRadius = 3};

    // veltoText() takes family and figures from the theme in force at child, and the rest from its
    // arguments.
    const AppTextStyle style =
        veltoText(child, Qt::red, 19, {.fontWeight = QFont::ExtraBold, .height = 1.4, .shadows = {shadow}});
    EXPECT_EQ(style.family, u"Pretendard"_s);
    EXPECT_TRUE(style.tabularFigures);
    EXPECT_EQ(style.color, QColor(Qt::red));
    EXPECT_EQ(style.size, 19);
    EXPECT_EQ(style.weight, QFont::ExtraBold) << "used as given, although the font has no 800";
    EXPECT_EQ(style.height, 1.4);
    ASSERT_EQ(style.shadows.size(), 1);
    EXPECT_EQ(style.shadows.front().blurRadius, 3);

    // Options left out stay unset in the style instead of getting a default value.
    const AppTextStyle plain = veltoText(child, Qt::blue, 12);
    EXPECT_FALSE(plain.weight);
    EXPECT_FALSE(plain.height);
    EXPECT_TRUE(plain.shadows.isEmpty());

    // The next call follows the new theme at once. Tabular figures depend on the font: on for
    // Pretendard, off for SongMyung.
    setTheme(&root, AppTheme::light(VeltoThemeChoice::forest, AppFont::songMyung));
    EXPECT_EQ(veltoText(child, Qt::red, 12).family, u"SongMyung"_s);
    EXPECT_FALSE(veltoText(child, Qt::red, 12).tabularFigures);
}

TEST_F(ThemeScope, VeltoTextUnderAForeignThemeIsInGowunBatang)
{
    AppTheme foreign = AppTheme::light(VeltoThemeChoice::dusk, AppFont::gaegu);
    // Only this family changes, while the theme was built for Gaegu. That is enough for
    // veltoText() to fall back to GowunBatang, with its tabular figures.
    foreign.textTheme.bodyMedium.family = u"DejaVu Sans"_s;
    QWidget root;
    setTheme(&root, foreign);
    const AppTextStyle style = veltoText(&root, Qt::black, 14);
    EXPECT_EQ(style.family, u"GowunBatang"_s);
    EXPECT_TRUE(style.tabularFigures);
}

} // namespace
} // namespace velto
