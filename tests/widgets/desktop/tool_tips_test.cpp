/*
 * Checks when tool tips appear, where they stand and what takes them away. The tests never hand an
 * item to the ToolTips object: it exists beside the window and reacts to the help, pointer and
 * focus events that the items get. Each test causes such an event, then looks at shown(), which is
 * null when there is no tip. Events are settled before a tip is expected, but its removal is
 * checked at once.
 */
#include "support/gui/pointer.h"
#include "support/settle.h"
#include "theme/theme_scope.h"
#include "widgets/buttons/icon_button.h"
#include "widgets/desktop/focus_ring.h"
#include "widgets/desktop/tool_tip_bubble.h"
#include "widgets/desktop/tool_tips.h"
#include "widgets/icons/icon.h"

#include <QHelpEvent>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

class ToolTipsTest : public ::testing::Test
{
protected:
    ToolTipsTest()
    {
        setTheme(&m_window, m_theme);
        m_window.resize(400, 300);
        m_window.move(100, 100);
        m_button->move(180, 40);
        m_window.show();
        m_window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    // Sends the help event straight to the widget, so no test has to wait for the hover delay.
    // sendEvent returns after delivery, so the event can live on the stack.
    void askForTip(QWidget *widget)
    {
        QHelpEvent event(QEvent::ToolTip, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
        QApplication::sendEvent(widget, &event);
        test::settleEvents();
    }

    // A child's geometry() is relative to its parent, while the bubble's is compared in screen
    // coordinates, so the item is mapped first.
    [[nodiscard]] QRect globalRect(const QWidget *widget) const
    {
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }

    AppTheme m_theme = AppTheme::dark(VeltoThemeChoice::dusk, AppFont::gowunBatang);
    // Declared before the window, so it still exists while the window and its buttons are
    // destroyed.
    ToolTips m_tips;
    QWidget m_window;
    IconButton *m_button = new IconButton(Icon::doubleArrowLeft, u"메뉴 접기"_s, &m_window);
};

TEST_F(ToolTipsTest, TheTipStandsBelowItsItemInTheItemsThemeWithoutCoveringIt)
{
    askForTip(m_button);
    auto *bubble = qobject_cast<ToolTipBubble *>(m_tips.shown());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(bubble->text(), u"메뉴 접기"_s);
    const QRect item = globalRect(m_button);
    const QRect tip = bubble->geometry();
    EXPECT_FALSE(tip.intersects(item));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. An item with top 140
    // and height 40 has bottom 179, so the tip starts at 180 + gap.
    EXPECT_EQ(tip.top(), item.bottom() + 1 + ToolTips::gap);
    // Whole-pixel centres of odd and even widths can differ by one.
    EXPECT_NEAR(tip.center().x(), item.center().x(), 1);
    const QImage picture = bubble->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 1), m_theme.colorScheme.onSurface) << "the dark theme's colours";
}

TEST_F(ToolTipsTest, ALongTipWrapsInLinesOfAReadableWidth)
{
    const QString whole =
        u"분기 결산 보고서 초안 검토 회의 및 다음 분기 마케팅 예산 편성을 위한 부서별 의견 취합 "_s.repeated(3);
    m_button->setToolTip(whole);
    askForTip(m_button);
    auto *bubble = qobject_cast<ToolTipBubble *>(m_tips.shown());
    ASSERT_NE(bubble, nullptr);
    // Wrapping must be a matter of drawing: the text itself stays unbroken.
    EXPECT_EQ(bubble->text(), whole);
    EXPECT_LE(bubble->width(), 360);
    const QFontMetrics metrics(m_theme.font(m_theme.textTheme.bodySmall));
    EXPECT_GE(bubble->height(), 3 * metrics.height()) << "in several lines";
}

TEST_F(ToolTipsTest, NearTheScreensBottomItStandsAbove)
{
    const QRect screen = m_window.screen()->availableGeometry();
    // Leaves about 60 pixels of window on the screen. The button starts 40 down in it, so there is
    // no room for a tip below.
    m_window.move(100, screen.bottom() - 60);
    test::settleEvents();
    askForTip(m_button);
    ASSERT_NE(m_tips.shown(), nullptr);
    // The mirror of the case below the item: gap free rows lie between the tip's last row and the
    // item's first.
    EXPECT_EQ(m_tips.shown()->geometry().bottom(), globalRect(m_button).top() - 1 - ToolTips::gap);
}

TEST_F(ToolTipsTest, LeavingOrPressingTheItemTakesTheTipAway)
{
    askForTip(m_button);
    ASSERT_NE(m_tips.shown(), nullptr);
    test::Pointer().leave(m_button);
    EXPECT_EQ(m_tips.shown(), nullptr);

    askForTip(m_button);
    test::Pointer().tap(m_button);
    EXPECT_EQ(m_tips.shown(), nullptr);
}

TEST_F(ToolTipsTest, KeyboardFocusShowsTheTipToo)
{
    // The button may already have the focus from the window's activation, and setting it again
    // would then send no event.
    m_button->clearFocus();
    m_button->setFocus(Qt::TabFocusReason);
    test::settleEvents();
    ASSERT_NE(m_tips.shown(), nullptr);
    m_button->clearFocus();
    EXPECT_EQ(m_tips.shown(), nullptr);

    m_button->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(m_tips.shown(), nullptr) << "a click brings its pointer, which asks on its own";
}

TEST_F(ToolTipsTest, ATipTheFocusBroughtGoesOnceThePointerIsOnSomethingElse)
{
    auto *other = new IconButton(Icon::doubleArrowRight, u"메뉴 펼치기"_s, &m_window);
    other->move(40, 200);
    other->show();
    m_button->clearFocus();
    m_button->setFocus(Qt::TabFocusReason);
    test::settleEvents();
    ASSERT_NE(m_tips.shown(), nullptr);
    test::Pointer().hover(m_button);
    // Reaching the item that has the tip keeps it; the move to another item below is what drops
    // it.
    EXPECT_NE(m_tips.shown(), nullptr) << "the pointer came to its own item";
    test::Pointer().hover(other);
    EXPECT_EQ(m_tips.shown(), nullptr);
    EXPECT_TRUE(m_button->hasFocus()) << "the focus stays";
}

TEST_F(ToolTipsTest, FocusGivenBackByCodeBringsTheRingButNoTip)
{
    m_button->clearFocus();
    // Unlike setFocus with the Tab reason, which brings both ring and tip, this must bring the
    // ring alone. Events are settled before the check, so a tip that came late would be seen.
    returnFocus(*m_button, true);
    test::settleEvents();
    EXPECT_TRUE(m_button->hasFocus());
    EXPECT_TRUE(showsFocusRing(*m_button));
    EXPECT_EQ(m_tips.shown(), nullptr);
}

} // namespace
} // namespace velto
