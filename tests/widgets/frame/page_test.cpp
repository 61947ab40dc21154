/*
 * Checks the layout of a Page: with a title it has a top bar above its body, and without one
 * topBar() is null and the body fills the page.
 */
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/frame/page.h"
#include "widgets/page_top_bar.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

TEST(PageTest, TheTopBarHoldsTheTitleAndTheActionsAndTheBodyFillsTheRest)
{
    const AppTheme theme = AppTheme::dark(VeltoThemeChoice::forest, AppFont::gowunBatang);
    Page page(u"캘린더"_s);
    setTheme(&page, theme);
    auto *today = new QPushButton(u"오늘"_s);
    auto *add = new QPushButton(u"새 일정"_s);
    page.topBar()->addAction(today);
    page.topBar()->addAction(add);
    page.resize(800, 600);
    page.show();
    test::settleEvents();

    EXPECT_EQ(page.topBar()->title(), u"캘린더"_s);
    EXPECT_EQ(page.topBar()->height(), PageTopBar::barHeight);
    // The body starts right below the bar and takes what is left of the 600 pixels, so the two
    // neither overlap nor leave a gap.
    EXPECT_EQ(page.body()->geometry(), QRect(0, PageTopBar::barHeight, 800, 600 - PageTopBar::barHeight));
    EXPECT_LT(today->x(), add->x()) << "in the order added";
    // QRect::right() is x + width - 1, hence the extra 1: with a margin of 16 the last action ends
    // at pixel 783 of 0 to 799.
    EXPECT_EQ(add->geometry().right(), 800 - 1 - 16);
    EXPECT_EQ(page.grab().toImage().pixelColor(400, 300), theme.scaffoldBackground);
}

TEST(PageTest, APageWithoutATitleIsBodyAlone)
{
    Page page;
    page.resize(400, 300);
    page.show();
    test::settleEvents();
    EXPECT_EQ(page.topBar(), nullptr);
    EXPECT_EQ(page.body()->geometry(), page.rect());
}

} // namespace
} // namespace velto
