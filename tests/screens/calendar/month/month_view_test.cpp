/*
 * Checks the month calendar in layers: the date arithmetic first, then the view that turns months,
 * then the grid that fills the days with cells. The view tests send taps, drags, keys and wheel
 * events and read the answers from signal spies, the title and the selected day. The grid tests
 * hand over a MonthGridData, change it with setData() or a resize, and look cells up by their
 * keys. Several of them are about timing, so the places where settleEvents() is called, or left
 * out, are part of what they prove. March 2025, with its six rows, is the usual month.
 */
#include "calendar_fixture.h"
#include "screens/calendar/month/month_calendar_view.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/month/month_rules.h"
#include "screens/calendar/month/narrow_day_cell.h"
#include "screens/calendar/month/weekday_row.h"
#include "screens/calendar/month/wide_day_cell.h"
#include "support/gui/paint_counter.h"
#include "widgets/pager/horizontal_pager.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto {
namespace {

TEST(MonthRules, RowsAndRowHeights)
{
    // Rows are the blanks before the 1st plus the days, divided by seven and rounded up. March
    // 2025 has 6 + 31 = 37 places, so 6 rows; February 2026 has 0 + 28, exactly 4; April 2025
    // starts on a Tuesday, so 2 + 30 = 32 places need 5.
    EXPECT_EQ(weekRows(QDate(2025, 3, 1)), 6) << "31 days from a Saturday";
    EXPECT_EQ(weekRows(QDate(2026, 2, 1)), 4) << "28 days from a Sunday";
    EXPECT_EQ(weekRows(QDate(2025, 4, 1)), 5);
    struct Case {
        // Empty when no height is given to fill; the table expects infinity to be treated the same
        // way.
        std::optional<double> available;
        QDate month;
        int height;
    };
    // A given height is shared among the month's rows and rounded down, then kept between 64 and
    // 140: 200 is too little for six rows and stops at 64, 2000 too much and stops at 140. With no
    // height, or an infinite one, a row is 104.
    for (const Case &row : {
             Case{600, {2025, 3, 1}, 84},  // floor(508 / 6)
             Case{600, {2026, 2, 1}, 127}, // floor(508 / 4)
             Case{200, {2025, 3, 1}, 64},
             Case{2000, {2025, 3, 1}, 140},
             Case{std::nullopt, {2025, 3, 1}, 104},
             Case{std::numeric_limits<double>::infinity(), {2025, 3, 1}, 104},
         }) {
        EXPECT_EQ(wideRowHeight(row.available, row.month), row.height)
            << row.available.value_or(-1) << " " << row.month.toString().toStdString();
    }
    // The limit is 66 pixels for each of the seven columns: 7 * 66 = 462 is just wide enough, and
    // 461 is one pixel short.
    EXPECT_TRUE(isCompactGrid(461));
    EXPECT_FALSE(isCompactGrid(462));
    // 101 years of 12 months, January 2000 to December 2100, the same ends at which the chevrons
    // stop below. An index stands for a whole month, so going there and back turns the 17th into
    // the 1st.
    EXPECT_EQ(monthCount(), 1212);
    EXPECT_EQ(monthOfIndex(monthIndex(QDate(2025, 3, 17))), QDate(2025, 3, 1));
}

class MonthViewTest : public test::CalendarViewTest
{
protected:
    // Long presses are on unless a test passes its own options. The fixed size matters to tests
    // that use pixel distances: a sideways drag of 200 is a little under half of the 420 pixels of
    // width.
    MonthCalendarView *open(QDate focused, MonthCalendarView::Options options = {.longPress = true})
    {
        return place(new MonthCalendarView(focused, std::move(options)), {420, 500});
    }

    static QWidget *cell(MonthCalendarView *view, QDate day)
    {
        // Month and day go into the key without leading zeros, so 7 March is 2025-3-7. The free
        // cells further down use 2025-03-07 instead, and a key in the wrong form finds nothing.
        return test::findByKey(view, u"plain-cell-%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day()));
    }

    // Waits with the event loop running, so that press-and-hold timers can fire meanwhile. It is
    // also handed to longPress() as the way to pass the time between press and release.
    static void wait(std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); }
    static std::chrono::milliseconds holdTime()
    {
        // The platform decides how long a hold is, so the time is read from the style hints; the
        // extra 100 ms make sure that the interval is over when the wait ends.
        return std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    }
};

TEST_F(MonthViewTest, ShowsTheDaysOfTheMonthOnlyUnderAKoreanTitle)
{
    MonthCalendarView *view = open({2025, 3, 17});
    EXPECT_EQ(view->title(), u"2025년 3월"_s);
    const MonthPage *page = view->currentPage();
    EXPECT_EQ(page->rows(), 6);
    // 1 March 2025 is a Saturday: the last column of the first row.
    const QRectF first = page->cellRect({2025, 3, 1});
    // Saturday is the seventh column, so six column widths lie to its left. Dividing by 7.0 keeps
    // the fraction when the page's width is no multiple of seven.
    EXPECT_EQ(first.left(), 6 * page->width() / 7.0);
    // (5, 5) lies in the first column of the first row, the Sunday place six days before 1 March.
    // A place without a day of this month answers with no date.
    EXPECT_EQ(page->dayAt(QPointF(5, 5)), std::nullopt) << "February's days are not drawn";
    // The hyphen after the month closes the number: without it, the pattern for month 1 further
    // down would also match months 10 to 12. Searching the whole view finds the neighbour pages
    // too, so February counts its 28 cells, while January, two pages away, has none.
    EXPECT_EQ(view->findChildren<QWidget *>(QRegularExpression(u"^plain-cell-2025-3-"_s)).size(), 31);
    EXPECT_TRUE(view->findChildren<QWidget *>(QRegularExpression(u"^plain-cell-2025-2-"_s)).size() == 28)
        << "the page before exists, as a neighbour";
    EXPECT_TRUE(view->findChildren<QWidget *>(QRegularExpression(u"^plain-cell-2025-1-"_s)).isEmpty());
}

TEST_F(MonthViewTest, ChevronsTurnTheMonthAndStopAtTheRangeEnds)
{
    // November 2100 is one step before the end of the range, so a single tap reaches the last
    // month and must switch the next button off.
    MonthCalendarView *view = open({2100, 11, 5});
    QSignalSpy pages(view, &MonthCalendarView::pageChanged);
    auto *next = test::findByKey<QAbstractButton>(view, u"month-next"_s);
    auto *previous = test::findByKey<QAbstractButton>(view, u"month-previous"_s);
    m_pointer.tap(next);
    EXPECT_EQ(view->title(), u"2100년 12월"_s);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages.front().front().toDate(), QDate(2100, 12, 1));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());

    // Jumps from the last month of the range to the first without passing the months between. The
    // tap on the disabled button that follows must leave the title as it is.
    view->setFocusedDay({2000, 1, 20});
    EXPECT_EQ(view->title(), u"2000년 1월"_s);
    EXPECT_FALSE(previous->isEnabled());
    m_pointer.tap(previous);
    EXPECT_EQ(view->title(), u"2000년 1월"_s);
}

TEST_F(MonthViewTest, ASidewaysDragTurnsTheMonthAndKeepsTheSelection)
{
    MonthCalendarView *view = open({2025, 3, 17});
    view->setSelectedDay({2025, 3, 17});
    QSignalSpy taps(view, &MonthCalendarView::daySelected);
    QSignalSpy holds(view, &MonthCalendarView::dayLongPressed);
    QWidget *day = cell(view, {2025, 3, 12});
    // The drag starts on a day cell, so the press first belongs to that day and has to pass to the
    // pager once the movement turns out to be sideways.
    m_pointer.drag(day, day->rect().center(), day->rect().center() - QPoint(200, 0), 300ms);
    test::settleEvents();
    EXPECT_EQ(view->title(), u"2025년 4월"_s);
    // Turning by drag puts the focused day on the 1st of the new month, not on the 17th again. The
    // selected day is separate and stays in March.
    EXPECT_EQ(view->focusedDay(), QDate(2025, 4, 1));
    EXPECT_EQ(view->selectedDay(), QDate(2025, 3, 17));
    // Waits out a full hold before looking at the spies: a hold timer still running after the drag
    // would fire in this time and show up in holds.
    wait(holdTime());
    EXPECT_TRUE(taps.isEmpty());
    EXPECT_TRUE(holds.isEmpty()) << "the drag ended the hold";
}

TEST_F(MonthViewTest, TapLongPressAndVerticalDragAreToldApart)
{
    MonthCalendarView *view = open({2025, 3, 17});
    QSignalSpy taps(view, &MonthCalendarView::daySelected);
    QSignalSpy holds(view, &MonthCalendarView::dayLongPressed);
    QSignalSpy downs(view, &MonthCalendarView::pointerDown);

    QWidget *day = cell(view, {2025, 3, 12});
    m_pointer.tap(day);
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.front().at(0).toDate(), QDate(2025, 3, 12));
    EXPECT_EQ(taps.front().at(1).toDate(), QDate(2025, 3, 12));
    // pointerDown comes with the press, before it is known what the press will become. It
    // therefore counts every gesture of this test: the tap, the long press and the vertical drag
    // make 3 at the end.
    EXPECT_EQ(downs.size(), 1);
    EXPECT_EQ(downs.front().front().toPointF(), QPointF(day->mapToGlobal(day->rect().center())));

    QWidget *other = cell(view, {2025, 3, 25});
    m_pointer.longPress(other, holdTime(), wait);
    ASSERT_EQ(holds.size(), 1);
    EXPECT_EQ(holds.front().front().toDate(), QDate(2025, 3, 25));
    EXPECT_EQ(taps.size(), 1) << "a long press is no tap";

    // Moves 4 pixels sideways and 120 down: far enough to be no tap, but too upright to turn the
    // month.
    m_pointer.drag(day, day->rect().center(), day->rect().center() + QPoint(4, 120), 300ms);
    EXPECT_EQ(taps.size(), 1) << "a vertical drag is no tap";
    EXPECT_EQ(view->title(), u"2025년 3월"_s);
    EXPECT_EQ(downs.size(), 3);
}

TEST_F(MonthViewTest, TheKeyboardMovesTheSelectedDayAndTurnsTheMonthWithIt)
{
    MonthCalendarView *view = open({2025, 3, 17});
    view->setSelectedDay({2025, 3, 17});
    QSignalSpy selected(view, &MonthCalendarView::daySelected);
    // The pager takes the keys for the whole month, so the tests send them there and not to a
    // single day cell.
    QWidget *keys = view->pager();
    keys->setFocus(Qt::TabFocusReason);
    struct Step {
        Qt::Key key;
        QDate day;
    };
    // Each step starts from the day the step before left behind, so the order cannot be changed
    // freely. Down adds a week, 18 to 25 March; Right on 31 March crosses into April; Home on 1
    // April stays there; Page Down keeps the day number and goes to 1 May.
    const Step steps[] = {
        {Qt::Key_Right, {2025, 3, 18}}, {Qt::Key_Down, {2025, 3, 25}},    {Qt::Key_Left, {2025, 3, 24}},
        {Qt::Key_Up, {2025, 3, 17}},    {Qt::Key_End, {2025, 3, 31}},     {Qt::Key_Right, {2025, 4, 1}},
        {Qt::Key_Home, {2025, 4, 1}},   {Qt::Key_PageDown, {2025, 5, 1}}, {Qt::Key_PageUp, {2025, 4, 1}},
        {Qt::Key_Left, {2025, 3, 31}},
    };
    for (const Step &step : steps) {
        QTest::keyClick(keys, step.key);
        test::settleEvents();
        ASSERT_FALSE(selected.isEmpty());
        EXPECT_EQ(selected.last().at(0).toDate(), step.day) << step.key;
        EXPECT_EQ(view->selectedDay(), step.day);
        EXPECT_EQ(view->title(), u"%1년 %2월"_s.arg(step.day.year()).arg(step.day.month())) << "the month follows";
    }
}

TEST_F(MonthViewTest, EnterTapsTheDayTheKeysStandOn)
{
    MonthCalendarView *view = open({2025, 3, 17});
    // Differs from the focused 17th on purpose, so the test can tell which of the two days Enter
    // uses.
    view->setSelectedDay({2025, 3, 20});
    QSignalSpy taps(view, &MonthCalendarView::daySelected);
    QWidget *keys = view->pager();
    keys->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Return);
    test::settleEvents();
    ASSERT_EQ(taps.size(), 1);
    EXPECT_EQ(taps.last().at(0).toDate(), QDate(2025, 3, 20)) << "the selected day, as a tap on it";
    EXPECT_EQ(taps.last().at(1).toDate(), QDate(2025, 3, 20));

    m_pointer.tap(test::findByKey(view, u"month-next"_s));
    // Focus goes back to the pager after the tap on the button. This time the keypad's Enter is
    // sent, which Qt reports as another key than Return; both have to act as a tap.
    keys->setFocus(Qt::TabFocusReason);
    QTest::keyClick(keys, Qt::Key_Enter, Qt::KeypadModifier);
    test::settleEvents();
    ASSERT_EQ(taps.size(), 2);
    // The selection is still 20 March while April is shown, so Enter takes its day number over
    // into the shown month: 20 April.
    EXPECT_EQ(taps.last().at(0).toDate(), QDate(2025, 4, 20)) << "on another month, its day where the arrows start";
    EXPECT_EQ(view->title(), u"2025년 4월"_s);
}

TEST_F(MonthViewTest, TheWheelTurnsTheMonthWhereNothingAroundScrollsAndTheMenuKeyIsALongPress)
{
    MonthCalendarView *view = open({2025, 3, 17});
    view->setSelectedDay({2025, 3, 20});
    // As the days pass the wheel on to the view: only a window system's wheel event climbs by itself.
    const auto turn = [view](int notches) {
        const QPoint at(100, 300);
        // The pixel delta is left empty and only the angle delta is filled, as with a plain mouse
        // wheel. One notch of -1 gives a negative vertical delta, the wheel turned towards the
        // user, and that leads to the next month.
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        // Lets one turn finish before the next notch is sent, so that the second starts from a
        // page at rest.
        test::settleEvents();
    };
    turn(-1);
    EXPECT_EQ(view->title(), u"2025년 4월"_s);
    turn(1);
    EXPECT_EQ(view->title(), u"2025년 3월"_s);

    QSignalSpy held(view, &MonthCalendarView::dayLongPressed);
    QSignalSpy pressedAt(view, &MonthCalendarView::pointerDown);
    view->pager()->setFocus(Qt::TabFocusReason);
    // The event's own position, (5, 5), lies over an empty place in the first row, far from 20
    // March in the fourth. The position reported through pointerDown must come from the selected
    // day's cell instead.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), view->pager()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(view->pager(), &menuKey);
    ASSERT_EQ(held.size(), 1);
    EXPECT_EQ(held[0][0].toDate(), QDate(2025, 3, 20));
    ASSERT_EQ(pressedAt.size(), 1);
    const QWidget *day = cell(view, {2025, 3, 20});
    EXPECT_TRUE(QRect(day->mapToGlobal(QPoint(0, 0)), day->size()).contains(pressedAt[0][0].toPointF().toPoint()))
        << "the memo pad grows out of the selected day";
}

TEST_F(MonthViewTest, PlainCellsTakeNewMarksInPlace)
{
    QSet<QDate> marked;
    // The view learns of marks only by asking this callback. Changing the set tells it nothing, so
    // refreshCells() has to follow each change.
    MonthCalendarView *view =
        open({2025, 3, 17}, {.marked = [&marked](const QDate &day) { return marked.contains(day); }});
    QWidget *twelfth = cell(view, {2025, 3, 12});
    ASSERT_NE(twelfth, nullptr);
    const QImage before = twelfth->grab().toImage();
    marked.insert({2025, 3, 12});
    view->refreshCells();
    // Comparing the pointers shows that the cell was updated and not replaced by a new one with
    // the same key.
    EXPECT_EQ(cell(view, {2025, 3, 12}), twelfth);
    EXPECT_NE(twelfth->grab().toImage(), before) << "the dot is drawn";
}

TEST_F(MonthViewTest, WithoutLongPressesAHoldDoesNothing)
{
    MonthCalendarView *view = open({2025, 3, 17}, {.rowHeight = 52, .longPress = false});
    QSignalSpy holds(view, &MonthCalendarView::dayLongPressed);
    m_pointer.longPress(cell(view, {2025, 3, 12}), holdTime(), wait);
    EXPECT_TRUE(holds.isEmpty());
    // A page is as high as its rows together: March has 6 of the given 52 pixels, 312 in all.
    EXPECT_EQ(view->currentPage()->height(), 6 * 52);
}

class MonthGridTest : public test::CalendarViewTest
{
protected:
    MonthGrid *grid(MonthGridData data, QSize size)
    {
        // The grid writes the position of a press into the shared holder, and the fixture keeps
        // its own reference so that a test can read it afterwards.
        return place(new MonthGrid(std::move(data), m_pointer, nullptr), size);
    }

    // Hides the m_pointer that the base class offers for sending taps. Tests of this fixture that
    // need to tap or press therefore make a test::Pointer of their own.
    std::shared_ptr<PointerHolder> m_pointer = std::make_shared<PointerHolder>();
};

// Counts the month pages put into a pager while it lives.
class PagesBuilt : public QObject
{
public:
    // A filter on the application sees the events of every object in its thread, so pages are
    // counted before anyone holds a pointer to the grid being built.
    PagesBuilt() { QCoreApplication::instance()->installEventFilter(this); }
    ~PagesBuilt() override { QCoreApplication::instance()->removeEventFilter(this); }
    PagesBuilt(const PagesBuilt &) = delete;
    PagesBuilt &operator=(const PagesBuilt &) = delete;

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The event type has to be checked before the cast to QChildEvent. The qobject_cast
        // recognises a page only when its own constructor has begun: a child given its parent in
        // the base constructor is still a plain QWidget at that moment. Pages are thus counted
        // when they are made first and added afterwards.
        if (event->type() == QEvent::ChildAdded &&
            qobject_cast<MonthPage *>(static_cast<QChildEvent *>(event)->child()) != nullptr)
            ++count;
        // Returning false lets each event go on to its receiver; the filter only watches.
        return false;
    }

    int count = 0;
};

TEST_F(MonthGridTest, BuildsItsMonthOnceWithTheCellsAndRowsOfItsFirstSize)
{
    struct Case {
        const char *name;
        MonthGridData data;
        bool wideCells;
        double rowHeight;
        QString cellKey;
    };
    // The three expected heights come from different rules: 600 shared by six rows gives 84,
    // narrow cells have a fixed 62, and wide free cells without a height to fill take 104.
    const Case cases[] = {
        {"wide layout",
         {.availableHeight = 600, .focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true},
         true,
         84,
         u"wide-cell-2025-3-7"_s},
        {"narrow layout", {.focused = {2025, 3, 17}, .selected = {2025, 3, 17}}, false, 62, u"narrow-cell-2025-3-7"_s},
        {"free days",
         {.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .freeMode = true},
         true,
         104,
         u"free-cell-2025-03-07"_s},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        PagesBuilt built;
        // Made without a parent, as the calendar screen makes it: 640 px wide until it is placed.
        const auto made = std::make_unique<MonthGrid>(row.data, m_pointer);
        // The counter is made before the grid, so it hears the constructor too. A second page here
        // would mean that the month was built twice or that a neighbour did not wait.
        EXPECT_EQ(built.count, 1) << "the shown month alone, once; its neighbours wait for the first frame";
        EXPECT_EQ(made->usesWideCells(), row.wideCells);
        EXPECT_EQ(made->view()->rowHeight(), row.rowHeight);
        EXPECT_NE(test::findByKey(made.get(), row.cellKey), nullptr);
    }
}

TEST_F(MonthGridTest, TheWideLayoutTakesNarrowCellsBelow66PixelsAColumn)
{
    const MonthGridData data{.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .today = {2025, 3, 10}};
    MonthGrid *narrowGrid = grid(data, {461, 700});
    EXPECT_FALSE(narrowGrid->usesWideCells());
    EXPECT_NE(test::findByKey<NarrowDayCell>(narrowGrid, u"narrow-cell-2025-3-7"_s), nullptr);
    EXPECT_EQ(narrowGrid->view()->rowHeight(), 62);

    // One more pixel brings each column to 66. The resize alone must exchange the cells, with no
    // new data, and leave none of the narrow ones behind.
    narrowGrid->resize(462, 700);
    EXPECT_TRUE(narrowGrid->usesWideCells());
    EXPECT_NE(test::findByKey<WideDayCell>(narrowGrid, u"wide-cell-2025-3-7"_s), nullptr);
    EXPECT_TRUE(narrowGrid->findChildren<NarrowDayCell *>().isEmpty());
    EXPECT_EQ(narrowGrid->view()->rowHeight(), 104) << "no height to fill";

    MonthGridData filled = data;
    filled.availableHeight = 600;
    narrowGrid->setData(filled);
    EXPECT_EQ(narrowGrid->view()->rowHeight(), 84);
    test::Pointer pointer;
    pointer.tap(test::findByKey(narrowGrid, u"month-next"_s));
    EXPECT_EQ(narrowGrid->view()->rowHeight(), 101) << "April has 5 rows: floor(508 / 5)";
}

TEST_F(MonthGridTest, ACompactGridInTheWideLayoutKeepsItsTitleWeekdaysAndWeeksTogether)
{
    // 440 px: narrow cells in the wide layout, in an area 600 px high.
    MonthGrid *compact = grid({.availableHeight = 600,
                               .focused = {2025, 3, 17},
                               .selected = {2025, 3, 17},
                               .wide = true,
                               .today = {2025, 3, 10}},
                              {440, 600});
    ASSERT_FALSE(compact->usesWideCells());
    const auto *weekdays = compact->findChild<WeekdayRow *>();
    ASSERT_NE(weekdays, nullptr);
    const QWidget *weeks = compact->view()->pager();
    EXPECT_EQ(weekdays->geometry().top(), MonthCalendarView::headerHeight);
    // QRect::bottom() is the last row of pixels inside the rectangle, so one is added to get the
    // edge where the weeks must begin, without a gap from the spare height.
    EXPECT_EQ(weekdays->geometry().bottom() + 1, weeks->geometry().top());
}

TEST_F(MonthGridTest, AMonthOfAnotherNumberOfWeeksComesInWithItsOwnRowsSoNothingJumpsOnLanding)
{
    MonthGrid *wide = grid({.availableHeight = 600,
                            .focused = {2025, 3, 17},
                            .selected = {2025, 3, 17},
                            .wide = true,
                            .today = {2025, 3, 10}},
                           {900, 700});
    ASSERT_TRUE(wide->usesWideCells());
    HorizontalPager *pager = wide->view()->pager();
    // The cast is unchecked and relies on the pager of a month view holding nothing but month
    // pages.
    const auto *april = static_cast<const MonthPage *>(pager->page(pager->currentIndex() + 1));
    ASSERT_NE(april, nullptr);
    // March has six weeks, April five: floor(508 / 5) while it is still the neighbour being dragged in.
    const QRectF before = april->cellRect({2025, 4, 30});
    EXPECT_EQ(before.height(), 101);
    test::Pointer pointer;
    pointer.tap(test::findByKey(wide, u"month-next"_s));
    test::settleEvents();
    // The page that was the neighbour must itself become the current one; a page built anew would
    // make the comparison below meaningless.
    ASSERT_EQ(pager->currentPage(), april);
    EXPECT_EQ(april->cellRect({2025, 4, 30}), before);
}

TEST_F(MonthGridTest, TheNarrowLayoutGrowsAndShrinksWithTheMonth)
{
    MonthGrid *narrowGrid =
        grid({.focused = {2026, 2, 1}, .selected = {2026, 2, 1}, .wide = false, .today = {2026, 2, 1}}, {400, 600});
    const int february = narrowGrid->sizeHint().height();
    narrowGrid->view()->setFocusedDay({2025, 3, 1});
    test::settleEvents();
    // Without a height to fill, the hint follows the rows of the shown month: two rows more at 62
    // pixels each make 124.
    EXPECT_EQ(narrowGrid->sizeHint().height() - february, 2 * 62) << "6 rows instead of 4";
}

TEST_F(MonthGridTest, CellsShowTheirDaysEntriesAfterAMonthTurns)
{
    // The two entries on 2 May lie outside March and its neighbours, so no cell exists for them
    // when the list is handed over. May's page is built after the tap and must take them from the
    // data the grid has kept.
    const QList<Event> events{entry(u"삼월"_s, {2025, 3, 7}), entry(u"오월"_s, {2025, 5, 2}),
                              entry(u"오월 끝"_s, {2025, 5, 2}, true)};
    MonthGrid *wideGrid = grid(
        {.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .events = events, .today = {2025, 3, 10}},
        {900, 700});
    EXPECT_EQ(test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-3-7"_s)->cellData().events.size(), 1);
    test::Pointer pointer;
    pointer.tap(test::findByKey(wideGrid, u"month-next"_s));
    // May came next to April only now.
    const auto *may = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-5-2"_s);
    ASSERT_NE(may, nullptr);
    EXPECT_EQ(may->cellData().events.size(), 2);
}

TEST_F(MonthGridTest, NewDataReachesTheCellsInPlaceUntilTheirKindChanges)
{
    MonthGridData data{.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .today = {2025, 3, 10}};
    MonthGrid *wideGrid = grid(data, {900, 700});
    auto *seventh = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-3-7"_s);
    ASSERT_NE(seventh, nullptr);
    data.events = {entry(u"삼월"_s, {2025, 3, 7})};
    wideGrid->setData(data);
    EXPECT_EQ(test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-3-7"_s), seventh);
    EXPECT_EQ(seventh->cellData().events.size(), 1);

    // 400 pixels give columns of about 57, below the limit of 66. The wide cells are removed here,
    // so the pointer to the seventh must not be used from this point on.
    wideGrid->resize(400, 700);
    EXPECT_TRUE(wideGrid->findChildren<WideDayCell *>().isEmpty());
    const auto *narrow = test::findByKey<NarrowDayCell>(wideGrid, u"narrow-cell-2025-3-7"_s);
    ASSERT_NE(narrow, nullptr);
    // No setData() came after the resize: the new cells are filled from the list the grid already
    // had.
    EXPECT_EQ(narrow->cellData().events.size(), 1);
}

TEST_F(MonthGridTest, ANewListRedrawsOnlyTheCellsWhoseDayChanged)
{
    const Event swim = entry(u"수영"_s, {2025, 3, 7});
    const Event read = entry(u"독서"_s, {2025, 3, 20});
    MonthGridData data{.focused = {2025, 3, 17},
                       .selected = {2025, 3, 17},
                       .wide = true,
                       .events = {swim, read},
                       .today = {2025, 3, 10}};
    MonthGrid *wideGrid = grid(data, {900, 700});
    // The first paints have to be over before the counters are attached, or the zero expected for
    // the 20th would not hold.
    test::settleEvents();
    auto *seventh = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-3-7"_s);
    // Away from the 7th: neighbouring cells share their edge pixels.
    auto *twentieth = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-3-20"_s);
    ASSERT_NE(seventh, nullptr);
    ASSERT_NE(twentieth, nullptr);
    const auto *seventhPaints = new test::PaintCounter(seventh);
    const auto *twentiethPaints = new test::PaintCounter(twentieth);

    // A copy keeps everything else of the entry, its identity included, so the grid meets a
    // changed entry and not a removed and an added one.
    Event renamed = swim;
    renamed.title = u"수영 강습"_s;
    renamed.done = true;
    data.events = {renamed, read};
    wideGrid->setData(data);
    test::settleEvents();
    ASSERT_EQ(seventh->cellData().events.size(), 1);
    EXPECT_EQ(seventh->cellData().chipEvents.front().title, u"수영 강습"_s) << "the same entry with a new title";
    EXPECT_NE(wideGrid->findChild<QWidget *>(u"wide-all-done"_s), nullptr);
    EXPECT_GT(seventhPaints->paints, 0);
    EXPECT_EQ(twentiethPaints->paints, 0) << "the 20th holds what it held";

    // Only the selection changes now. The cell that stayed untouched by the new list has to
    // repaint for this, which also shows that its counter works.
    data.selected = {2025, 3, 20};
    wideGrid->setData(data);
    test::settleEvents();
    EXPECT_TRUE(twentieth->cellData().isSelected);
    EXPECT_GT(twentiethPaints->paints, 0);
}

TEST_F(MonthGridTest, ANewListReachesTheShownMonthAtOnceAndItsNeighboursAfterThePendingEvents)
{
    MonthGridData data{.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .today = {2025, 3, 10}};
    MonthGrid *wideGrid = grid(data, {900, 700});
    test::settleEvents();
    const auto *march = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-3-7"_s);
    const auto *april = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-4-10"_s);
    ASSERT_NE(march, nullptr);
    ASSERT_NE(april, nullptr) << "the next month is built beside the shown one";

    data.events = {entry(u"삼월"_s, {2025, 3, 7}), entry(u"사월"_s, {2025, 4, 10})};
    wideGrid->setData(data);
    // Read before any events are processed, so the shown month must have been updated inside
    // setData() itself.
    EXPECT_EQ(march->cellData().events.size(), 1);
    EXPECT_TRUE(april->cellData().events.isEmpty()) << "out of sight until the shown month is repainted";
    test::settleEvents();
    EXPECT_EQ(april->cellData().events.size(), 1);

    data.events.append(entry(u"사월 둘"_s, {2025, 4, 10}));
    wideGrid->setData(data);
    // No settleEvents() in between, on purpose: April's update is still waiting when the month
    // turns, so the turn itself has to carry it out.
    wideGrid->view()->setFocusedDay({2025, 4, 1});
    ASSERT_TRUE(wideGrid->view()->currentPage()->isAncestorOf(april)) << "the turn shows the page built before";
    EXPECT_EQ(april->cellData().events.size(), 2) << "brought up to date before it came into view";
}

// Runs its job when a posted event reaches it.
class PostedJob final : public QObject
{
public:
    explicit PostedJob(std::function<void()> job) : m_job(std::move(job)) {}

    // Posted events are delivered by priority, and in posting order within the same priority. This
    // lets a test place its job exactly before or after the work the grid has queued.
    void post(Qt::EventPriority priority) { QCoreApplication::postEvent(this, new QEvent(QEvent::User), priority); }

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_job();
        return true;
    }

private:
    std::function<void()> m_job;
};

TEST_F(MonthGridTest, TheNeighboursWaitForTheRepaintOfTheLatestListNotOnlyTheFirst)
{
    MonthGridData data{.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .today = {2025, 3, 10}};
    MonthGrid *wideGrid = grid(data, {900, 700});
    test::settleEvents();
    const auto *april = test::findByKey<WideDayCell>(wideGrid, u"wide-cell-2025-4-10"_s);
    ASSERT_NE(april, nullptr);

    data.events = {entry(u"사월"_s, {2025, 4, 10})};
    wideGrid->setData(data);
    // The first list's wait gets half way, then a second list comes in a posted event ahead of it,
    // asking for its own repaint, as the store's next list does while the window starts.
    QCoreApplication::sendPostedEvents();
    // Stays empty if the job never ran, so that a missing repaint cannot pass for a count of zero.
    std::optional<qsizetype> atRepaint;
    PostedJob repaint([&] { atRepaint = april->cellData().events.size(); });
    data.events.append(entry(u"사월 둘"_s, {2025, 4, 10}));
    // setData() comes before the post, so anything it queues at low priority is delivered ahead of
    // the recording job. That job then sees April as it is around the repaint for the second list;
    // a neighbour update that had kept to the first list's wait would already have filled the
    // cell.
    PostedJob secondList([&] {
        wideGrid->setData(data);
        repaint.post(Qt::LowEventPriority);
    });
    secondList.post(Qt::NormalEventPriority);
    test::settleEvents();
    ASSERT_TRUE(atRepaint.has_value());
    EXPECT_EQ(*atRepaint, 0) << "the next month stays as it was until the shown one is repainted";
    EXPECT_EQ(april->cellData().events.size(), 2);
}

TEST_F(MonthGridTest, FreeModeMakesEveryDayAFreeCell)
{
    MonthGrid *freeGrid = grid({.focused = {2025, 3, 17},
                                .selected = {2025, 3, 17},
                                .wide = true,
                                .freeMode = true,
                                .freeDays = {u"2025-03-20"_s},
                                .today = {2025, 3, 10}},
                               {900, 700});
    // Free mode decides the kind of cell even though the layout is wide and 900 pixels would leave
    // room for wide day cells.
    EXPECT_TRUE(freeGrid->findChildren<WideDayCell *>().isEmpty());
    EXPECT_NE(test::findByKey(freeGrid, u"free-cell-2025-03-20"_s), nullptr);
}

TEST_F(MonthGridTest, EveryPressIsKeptForTheMemoPad)
{
    MonthGrid *wideGrid =
        grid({.focused = {2025, 3, 17}, .selected = {2025, 3, 17}, .wide = true, .today = {2025, 3, 10}}, {900, 700});
    QSignalSpy holds(wideGrid, &MonthGrid::dayLongPressed);
    QWidget *day = test::findByKey(wideGrid, u"wide-cell-2025-3-20"_s);
    test::Pointer pointer;
    // Presses at (10, 12) and not at the centre, so that a position worked out from the cell's
    // middle would not match. The time is the same hold plus 100 ms as in the view tests, whose
    // helper this fixture does not have.
    pointer.longPress(
        day, std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100),
        [](std::chrono::milliseconds time) { QTest::qWait(static_cast<int>(time.count())); }, QPoint(10, 12));
    ASSERT_TRUE(m_pointer->position.has_value());
    EXPECT_EQ(*m_pointer->position, QPointF(day->mapToGlobal(QPoint(10, 12))));
    ASSERT_EQ(holds.size(), 1);
    EXPECT_EQ(holds.front().front().toDate(), QDate(2025, 3, 20));
}

} // namespace
} // namespace velto
