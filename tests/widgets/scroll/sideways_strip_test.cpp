/*
 * Checks SidewaysStrip, a horizontal scroller moved by wheel, by dragging its row and by its own
 * overlay bar. SetUp puts a row of numbered buttons into a strip too narrow for it; m_clicked
 * records which buttons were pressed, so a test can tell a drag from a tap. The tests then drive
 * the pointer and read the horizontal scroll value. Events are settled after drags and layout
 * changes and before the value is read.
 */
#include "support/gui/pointer.h"
#include "support/gui/reduced_motion.h"
#include "support/settle.h"
#include "widget_fixture.h"
#include "widgets/buttons/text_button.h"
#include "widgets/scroll/overlay_scroll_bar.h"
#include "widgets/scroll/scroll_pane.h"
#include "widgets/scroll/sideways_strip.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

// Twelve buttons of 80 px make 960 px; less the 300 shown, the strip can scroll by 660.
constexpr int kButtons = 12;
constexpr QSize kButton{80, 40};
constexpr QSize kStrip{300, 48};

// A row of twelve buttons, 960 px wide, in a strip of 300 px.
class SidewaysStripTest : public test::WidgetTest
{
protected:
    void SetUp() override
    {
        m_strip = show(new SidewaysStrip);
        m_strip->setWidget(row());
        m_strip->setFixedSize(kStrip);
        m_window->resize(kStrip);
        test::settleEvents();
    }

    // Builds a new row on each call, so a test can also swap one in. Without margins or spacing,
    // button n starts exactly at 80 * n px.
    [[nodiscard]] QWidget *row()
    {
        auto *row = new QWidget;
        auto *box = new QHBoxLayout(row);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        for (int index = 0; index < kButtons; ++index) {
            auto *button = new TextButton(u"칸 %1"_s.arg(index), &AppColorScheme::primary);
            button->setObjectName(u"cell-%1"_s.arg(index));
            button->setFixedSize(kButton);
            QObject::connect(button, &QAbstractButton::clicked, [this, index] { m_clicked.append(index); });
            box->addWidget(button);
        }
        return row;
    }

    [[nodiscard]] QScrollBar *scroll() const { return m_strip->horizontalScrollBar(); }
    [[nodiscard]] QWidget *cell(int index) const { return test::findByKey(m_strip, u"cell-%1"_s.arg(index)); }

    test::ReducedMotion m_reducedMotion;
    test::Pointer m_pointer;
    SidewaysStrip *m_strip = nullptr;
    QList<int> m_clicked;
};

TEST_F(SidewaysStripTest, AnUpAndDownWheelTurnsIt)
{
    m_pointer.turnWheel(m_strip, -1);
    // One notch's distance is kept to check the way back: after the strip is run to its end, one
    // notch the other way must land that far before the maximum.
    const int notch = scroll()->value();
    EXPECT_GT(notch, 0) << "towards the user moves on to the right";
    m_pointer.turnWheel(m_strip, -100);
    EXPECT_EQ(scroll()->value(), scroll()->maximum());
    // The visible part must measure the full 80 by 40 px, so the last button is not cut off at the
    // edge.
    EXPECT_TRUE(cell(kButtons - 1)->visibleRegion().boundingRect().size() == kButton) << "the last one in full view";
    m_pointer.turnWheel(m_strip, 1);
    EXPECT_EQ(scroll()->value(), scroll()->maximum() - notch);
}

TEST_F(SidewaysStripTest, AtItsEndTheWheelGoesOnToTheScrollAroundIt)
{
    auto *column = new QWidget;
    column->setMinimumHeight(1000);
    auto *page = show(new ScrollPane(column));
    page->setFixedSize(300, 200);
    // Moves the strip from the fixture's window into the page's column. Changing the parent hides
    // a widget, so it needs show() again.
    m_strip->setParent(column);
    m_strip->move(0, 20);
    m_strip->show();
    test::settleEvents();
    QScrollBar *pageScroll = page->verticalScrollBar();

    m_pointer.turnWheel(m_strip, 1);
    EXPECT_EQ(pageScroll->value(), 0) << "the row stands at its start: the page has nothing to give either";
    m_pointer.turnWheel(m_strip, -3);
    EXPECT_GT(scroll()->value(), 0);
    EXPECT_EQ(pageScroll->value(), 0) << "the row took the wheel";
    // This turn brings the row to its end; the one after it finds nothing left to scroll there and
    // has to reach the page.
    m_pointer.turnWheel(m_strip, -100);
    ASSERT_EQ(scroll()->value(), scroll()->maximum());
    m_pointer.turnWheel(m_strip, -2);
    EXPECT_GT(pageScroll->value(), 0) << "past the row's end the page scrolls";
}

TEST_F(SidewaysStripTest, ADragPullsItWithoutPressingWhatItStartedOn)
{
    QWidget *start = cell(2);
    const QPoint from = start->rect().center();
    // Slowly, resting before the release: no glide after it.
    m_pointer.press(start, from);
    // Ten steps of 15 px add up to the 150 px expected below: the row follows the pointer one to
    // one, including the distance moved before the drag was recognised.
    for (int step = 1; step <= 10; ++step)
        m_pointer.moveTo(from - QPoint(15 * step, 0), 30ms);
    m_pointer.release(200ms);
    test::settleEvents();
    EXPECT_EQ(scroll()->value(), 150);
    EXPECT_TRUE(m_clicked.isEmpty());

    // With the row 150 px along, button 3 covers 90 to 170 px of the strip and is in full view for
    // the tap.
    m_pointer.tap(cell(3));
    EXPECT_EQ(m_clicked, QList<int>{3}) << "a plain tap still presses";
}

TEST_F(SidewaysStripTest, AFlingGlidesOnWithItsSpeed)
{
    QWidget *start = cell(1);
    // 100 px in 100 ms: 1,000 px a second to the left.
    m_pointer.drag(start, start->rect().center(), start->rect().center() - QPoint(100, 0), 100ms, 10);
    test::settleEvents();
    // A glide that slows as a cubic ease-out starts at three times its average speed, so it covers
    // speed * time / 3. At 1,000 px a second, a glide of 0.6 s would add 200 px to the 100 already
    // dragged.
    const double glide = 1000.0 * std::chrono::duration<double>(SidewaysStrip::glideTime).count() / 3;
    EXPECT_NEAR(scroll()->value(), 100 + glide, 3);
    EXPECT_TRUE(m_clicked.isEmpty());
}

TEST_F(SidewaysStripTest, ItsThumbIsDraggedLikeAScrollBarsNotPulledLikeTheRow)
{
    OverlayScrollBar *bar = OverlayScrollBar::of(m_strip, Qt::Horizontal);
    const QPoint grab = bar->thumbRect().center();
    m_pointer.drag(bar, grab, grab + QPoint(60, 0), 300ms);
    // The direction tells the two kinds of drag apart: pulling the row to the right from its start
    // would leave it at 0. The thumb's travel is shorter than the row's, roughly 300 px of strip
    // for 960 px of row, so the content moves about three times as far as the pointer.
    EXPECT_GT(scroll()->value(), 60) << "the row follows the thumb to the right, faster than the pointer";
}

TEST_F(SidewaysStripTest, AVerticalDragIsLeftToTheScrollAround)
{
    QWidget *start = cell(1);
    // 30 px down against 5 px across counts as a vertical drag.
    m_pointer.drag(start, start->rect().center(), start->rect().center() + QPoint(5, 30), 300ms);
    EXPECT_EQ(scroll()->value(), 0);
}

TEST_F(SidewaysStripTest, ANewRowStandsWhereTheOldOneStood)
{
    // The position lies within the range of both rows, since the new one is just as wide.
    scroll()->setValue(200);
    m_strip->replaceRow(row());
    test::settleEvents();
    EXPECT_EQ(scroll()->value(), 200);
}

TEST_F(SidewaysStripTest, ItsBarRunsAlongTheBottomClearOfRoundedEnds)
{
    OverlayScrollBar *bar = OverlayScrollBar::of(m_strip, Qt::Horizontal);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().bottom(), kStrip.height() - 1);
    m_strip->setBarEndRoom(18, 18);
    // With 18 px kept clear at both ends, the bar starts at 18 and is 300 - 36 = 264 px long.
    EXPECT_EQ(bar->geometry(),
              QRect(18, kStrip.height() - OverlayScrollBar::depth, kStrip.width() - 36, OverlayScrollBar::depth));
    EXPECT_EQ(m_strip->verticalScrollBar()->maximum(), 0) << "it never scrolls up and down";
}

} // namespace
} // namespace velto
