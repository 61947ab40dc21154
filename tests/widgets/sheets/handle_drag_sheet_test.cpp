/*
 * Drives a HandleDragSheet with simulated pointer and key events and checks when it closes, with
 * what value, and where it comes to rest. openSheet() shows the sheet as a route on the navigator
 * and returns an Awaited that ends when the route closes: with 7 from the content's button, with
 * no value after a pull or Escape. pullHandle() drags the handle of the open sheet, so a test has
 * to open one first.
 */
#include "support/gui/animation_clock.h"
#include "support/gui/awaited.h"
#include "support/gui/pointer.h"
#include "support/gui/toolkit_fixture.h"
#include "support/settle.h"
#include "widgets/frame/modal_layer.h"
#include "widgets/frame/navigator.h"
#include "widgets/frame/page.h"
#include "widgets/motion/reduced_motion.h"
#include "widgets/sheets/handle_drag_sheet.h"
#include "widgets/sheets/sheet_handle.h"
#include "widgets/sheets/show_handle_drag_sheet.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// A sheet's content: 240 px of space and a button that closes the sheet with 7.
class NumberSheet : public QWidget
{
public:
    explicit NumberSheet(RouteResult<int> result)
    {
        setMinimumHeight(240);
        auto *choose = new QPushButton(u"7"_s, this);
        choose->setObjectName(u"choose"_s);
        // The lambda keeps its own copy of the result, as the constructor's parameter is gone by
        // the time of a click. The button sits at the bottom, which leaves blank space above it
        // for the taps and drags of other tests.
        connect(choose, &QPushButton::clicked, this, [result] { result.close(7); });
        (new QVBoxLayout(this))->addWidget(choose, 0, Qt::AlignBottom);
    }
};

class HandleDragSheetTest : public test::ToolkitTest
{
protected:
    [[nodiscard]] test::Awaited<int> openSheet()
    {
        // The builder stores each new sheet in m_sheet, so sheet() speaks of the latest one.
        // Events are settled before returning, so that callers can measure and touch it at once.
        test::Awaited<int> picked(showHandleDragSheet<int>(m_page, [this](RouteResult<int> result) {
            m_sheet = new HandleDragSheet(new NumberSheet(result));
            return m_sheet.data();
        }));
        test::settleEvents();
        return picked;
    }

    // The open sheet; a test that finds it gone fails there instead of crashing.
    [[nodiscard]] HandleDragSheet &sheet() const
    {
        HandleDragSheet *const shown = m_sheet.data();
        if (shown == nullptr)
            throw std::logic_error("the sheet is gone");
        return *shown;
    }

    // Drags the handle straight down by `pixels` over `time`.
    void pullHandle(int pixels, std::chrono::milliseconds time, int steps = 10)
    {
        // Distance and time together set the speed: 30 px in 30 ms is 1000 px/s, 120 px in 2000 ms
        // is 60.
        QWidget *handle = sheet().handle();
        const QPoint from = handle->rect().center();
        m_pointer.drag(handle, from, from + QPoint(0, pixels), time, steps);
        test::settleEvents();
    }

    // A QPointer turns null when the sheet is destroyed, so sheet() can tell that it is gone.
    QPointer<HandleDragSheet> m_sheet;
};

TEST_F(HandleDragSheetTest, ItStandsOnTheBottomEdgeCentredAtMostFiveHundredSixtyWideOverAScrim)
{
    const test::Awaited<int> picked = openSheet();
    ASSERT_NE(m_sheet, nullptr);
    EXPECT_EQ(m_navigator->depth(), 2);
    EXPECT_TRUE(m_page->isVisible()) << "the page shows through the scrim";
    // The sheet's own geometry is relative to its parent, so its place is mapped to the window
    // before comparing edges.
    const QRect place(sheet().mapTo(m_window.get(), QPoint(0, 0)), sheet().size());
    EXPECT_EQ(place.width(), 560);
    EXPECT_EQ(place.center().x(), m_window->rect().center().x());
    EXPECT_EQ(place.bottom(), m_window->rect().bottom());
    EXPECT_EQ(place.height(), SheetHandle::stripHeight + 240);
    EXPECT_EQ(test::findByKey(m_sheet, u"sheet-handle"_s)->height(), SheetHandle::stripHeight);
    EXPECT_NE(test::findByKey(m_sheet, u"sheet-surface"_s), nullptr);

    m_window->resize(400, 800);
    test::settleEvents();
    EXPECT_EQ(sheet().width(), 400);
}

TEST_F(HandleDragSheetTest, TheContentClosesItWithAValue)
{
    const test::Awaited<int> picked = openSheet();
    m_pointer.tap(test::findByKey(m_sheet, u"choose"_s));
    test::settleEvents();
    ASSERT_TRUE(picked.hasEnded());
    EXPECT_EQ(picked.value(), 7);
    EXPECT_EQ(m_navigator->depth(), 1);
}

TEST_F(HandleDragSheetTest, PulledFarOrFastItClosesWithoutAValueElseItSpringsBack)
{
    struct Case {
        const char *name;
        int pixels;
        std::chrono::milliseconds time;
        int steps;
        bool closes;
    };
    // 120 px is still a pull that springs back, 121 px closes. The flick falls far short in
    // distance and closes by its speed; 40 px in 1000 ms reaches neither limit.
    const Case cases[] = {
        {"slow, 121 px", 121, 2000ms, 10, true},
        {"slow, 120 px", 120, 2000ms, 10, false},
        {"a flick of 30 px at 1000 px/s", 30, 30ms, 3, true},
        {"a short slow pull", 40, 1000ms, 4, false},
        {"pulled down and back up", 0, 400ms, 4, false},
    };
    for (const Case &c : cases) {
        const test::Awaited<int> picked = openSheet();
        pullHandle(c.pixels, c.time, c.steps);
        EXPECT_EQ(picked.hasEnded(), c.closes) << c.name;
        if (c.closes) {
            EXPECT_EQ(picked.value(), std::nullopt) << c.name;
            // Nothing below may run for a closed sheet: sheet() throws once it is destroyed.
            continue;
        }
        EXPECT_EQ(sheet().shownOffset(), 0) << c.name;
        EXPECT_FALSE(sheet().drag().isDragging());
        // A sheet that sprang back is still open, so it is popped before the next case opens its
        // own.
        m_navigator->maybePop();
        test::settleEvents();
    }
}

TEST_F(HandleDragSheetTest, TheSurfaceFollowsThePointerBetweenRestAndOneThousandPixels)
{
    const test::Awaited<int> picked = openSheet();
    QWidget *handle = sheet().handle();
    QWidget *surface = test::findByKey(m_sheet, u"sheet-surface"_s);
    m_pointer.press(handle, handle->rect().center());
    m_pointer.moveTo(handle->rect().center() + QPoint(0, 50), 100ms);
    EXPECT_EQ(sheet().shownOffset(), 50);
    EXPECT_EQ(surface->y(), 50);
    m_pointer.moveTo(handle->rect().center() + QPoint(0, -80), 100ms);
    EXPECT_EQ(sheet().shownOffset(), 0) << "never above its place";
    m_pointer.moveTo(handle->rect().center() + QPoint(0, 1500), 100ms);
    EXPECT_EQ(sheet().shownOffset(), SheetDrag::maxOffset);
    // Moves add to the held offset instead of being measured from the press: from 1000, 100 px
    // back up gives 900, although the pointer is still 1400 px below its start.
    m_pointer.moveTo(handle->rect().center() + QPoint(0, 1400), 100ms);
    EXPECT_EQ(sheet().shownOffset(), 900);
}

TEST_F(HandleDragSheetTest, DragsOnTheContentDoNotMoveTheSheet)
{
    const test::Awaited<int> picked = openSheet();
    QWidget *content = sheet().content();
    // 200 px in 50 ms is 4000 px/s, which on the handle would close the sheet by distance and by
    // speed.
    m_pointer.drag(content, QPoint(20, 20), QPoint(20, 220), 50ms, 5);
    test::settleEvents();
    EXPECT_FALSE(picked.hasEnded());
    EXPECT_EQ(sheet().shownOffset(), 0);
}

TEST_F(HandleDragSheetTest, ACancelledDragSpringsBack)
{
    const test::Awaited<int> picked = openSheet();
    QWidget *handle = sheet().handle();
    m_pointer.press(handle, handle->rect().center());
    // 300 px is well past the closing distance, so the return to 0 shows that a cancel is not
    // treated as a release.
    m_pointer.moveTo(handle->rect().center() + QPoint(0, 300), 100ms);
    // A second button takes the drag over.
    QTest::mousePress(handle, Qt::RightButton, {}, handle->rect().center());
    test::settleEvents();
    EXPECT_FALSE(picked.hasEnded());
    EXPECT_EQ(sheet().shownOffset(), 0);
    EXPECT_FALSE(sheet().drag().isDragging());
    // QTest remembers a button it pressed: held, it would turn the next test's moves into drags.
    QTest::mouseRelease(handle, Qt::RightButton, {}, handle->rect().center());
}

TEST_F(HandleDragSheetTest, WhenTheRouteRefusesToCloseTheSheetSpringsBack)
{
    const test::Awaited<int> picked = openSheet();
    // The guard is set once the sheet is open, because Route::of() needs the sheet in its route.
    // The 300 px pull then asks for a close that the guard turns down.
    Route::of(m_sheet)->setCloseGuard([] { return false; });
    pullHandle(300, 2000ms);
    EXPECT_FALSE(picked.hasEnded());
    EXPECT_EQ(sheet().shownOffset(), 0) << "not left pulled off with the scrim holding the window";
}

TEST_F(HandleDragSheetTest, TheSpringBackTakesTwoHundredMilliseconds)
{
    // On the test's clock: a busy machine's late frames would end a spring of real time late.
    test::AnimationClock clock;
    setReducedMotion(false);
    const test::Awaited<int> picked = openSheet();
    // The slide-in is run to its end first, so that what is measured later is the spring alone.
    clock.advance(1000ms);
    ASSERT_EQ(sheet().mapTo(m_window.get(), QPoint(0, sheet().height())).y(), m_window->height())
        << "up at rest on the bottom edge once it has slid in";
    // 100 px at 50 px/s is under both limits, so letting go starts the spring. The two advances
    // then look 50 ms before and 50 ms after settleTime.
    pullHandle(100, 2000ms);
    clock.advance(HandleDragSheet::settleTime - 50ms);
    EXPECT_GT(sheet().shownOffset(), 0) << "on its way back";
    clock.advance(100ms);
    EXPECT_EQ(sheet().shownOffset(), 0);
}

TEST_F(HandleDragSheetTest, EscapeAndTheScrimDismissButAClickOnTheSheetDoesNot)
{
    {
        const test::Awaited<int> picked = openSheet();
        m_pointer.tap(sheet().content(), QPoint(10, 10));
        test::settleEvents();
        EXPECT_FALSE(picked.hasEnded()) << "a click on the sheet's own blank space";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        test::settleEvents();
        ASSERT_TRUE(picked.hasEnded());
        EXPECT_EQ(picked.value(), std::nullopt);
    }
    {
        const test::Awaited<int> picked = openSheet();
        // The scrim is tapped through the sheet's parent, near its top left corner; the sheet
        // stands at the bottom, clear of that point.
        auto *layer = qobject_cast<ModalLayer *>(sheet().parentWidget());
        ASSERT_NE(layer, nullptr);
        m_pointer.tap(layer, QPoint(10, 10));
        test::settleEvents();
        EXPECT_TRUE(picked.hasEnded());
    }
}

TEST_F(HandleDragSheetTest, TheKeyboardStaysInsideTheSheet)
{
    // A focusable button on the page gives Tab somewhere to go outside the sheet; without it the
    // test would prove little.
    auto *behind = new QPushButton(u"뒤"_s, m_page);
    behind->show();
    const test::Awaited<int> picked = openSheet();
    QWidget *choose = test::findByKey(m_sheet, u"choose"_s);
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), choose) << press;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), choose);
}

} // namespace
} // namespace velto
