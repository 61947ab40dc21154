// The shell's first frame paints its tall areas and glyph strokes in opaque colours: a translucent
// fill there starts Qt's parallel-fill threads, which the start-up pays for.

#include "screens/shell/bottom_bar.h"
#include "screens/shell/bottom_item.h"
#include "screens/shell/home_sidebar.h"
#include "screens/shell/sidebar_item.h"
#include "shell_fixture.h"
#include "widgets/divider_line.h"
#include "widgets/paint/color_math.h"

#include <QImage>

#include <functional>

namespace velto {
namespace {

// What the widget paints by itself onto a clear image: nothing of its parent shows through.
[[nodiscard]] QImage paintedAlone(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::RenderFlags());
    return image;
}

[[nodiscard]] int strongestAlpha(const QImage &image)
{
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = qMax(strongest, qAlpha(image.pixel(x, y)));
    }
    return strongest;
}

using OpaquePaintTest = test::ShellTest;

TEST_F(OpaquePaintTest, TheDividerIsItsColourOverThePageBackground)
{
    HomeShell &shell = openShell({1280, 720});
    auto *divider = shell.findChild<DividerLine *>();
    ASSERT_NE(divider, nullptr);
    const std::shared_ptr<const AppTheme> theme = themeOf(divider);
    const QImage painted = paintedAlone(*divider);
    const QRgb expected = alphaBlend(theme->dividerColor, theme->scaffoldBackground).rgba();
    EXPECT_EQ(qAlpha(expected), 255);
    for (const int y : {0, painted.height() / 2, painted.height() - 1})
        EXPECT_EQ(painted.pixel(0, y), expected) << y;
}

TEST_F(OpaquePaintTest, TheSelectedSideBarItemIsFilledOpaque)
{
    HomeShell &shell = openShell({1280, 720});
    SidebarItem *selected = shell.sidebar()->items()[0];
    ASSERT_TRUE(selected->isSelected());
    const QImage painted = paintedAlone(*selected);
    // Above the glyph and the label, clear of the rounded corners.
    EXPECT_EQ(qAlpha(painted.pixel(selected->width() / 2, 3)), 255);
}

TEST_F(OpaquePaintTest, GlyphsAndLabelsOfTheOtherTabsHaveOpaqueStrokes)
{
    struct Case {
        const char *bar;
        QSize window;
        std::function<QWidget *(const HomeShell &)> item;
    };
    const Case cases[] = {
        {"side bar", {1280, 720}, [](const HomeShell &shell) { return shell.sidebar()->items()[1]; }},
        {"bottom bar", {400, 800}, [](const HomeShell &shell) { return shell.bottomBar()->items()[1]; }},
    };
    for (const Case &each : cases) {
        HomeShell &shell = openShell(each.window);
        QWidget *item = each.item(shell);
        // Translucent ink leaves even the strokes' inner pixels short of full cover.
        EXPECT_EQ(strongestAlpha(paintedAlone(*item)), 255) << each.bar;
        closeShells();
    }
}

} // namespace
} // namespace velto
