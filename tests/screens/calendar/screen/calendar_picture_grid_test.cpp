/*
 * Checks that the narrow month grid can be scrolled to each day and that a tap there selects it,
 * with and without a background picture, and renders the same situation for several window sizes.
 * The selected day's provider plays two parts: the tests set it directly to put an empty day in
 * the panel, and read it back to see where a tap landed. Picture and selection are set before the
 * shell is built, and the tests wait for the grid to draw the expected background before they go
 * on.
 */
#include "calendar_tab_fixture.h"
#include "providers/calendar/calendar_state_providers.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "screens/shell/home_shell.h"
#include "support/gui/pointer.h"
#include "support/gui/render_file.h"
#include "widgets/scroll/scroll_pane.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The month over the user's background picture: every week of it stays where it can be seen and
// tapped, whatever day the panel below shows.
namespace velto {
namespace {

const QDate kToday = test::kCalendarToday;
// A day of the month without entries.
const QDate kEmptyDay(2025, 3, 5);

// A picture from green to blue, as a person's photo might be.
[[nodiscard]] QImage gradientPicture()
{
    QImage picture(QSize(640, 480), QImage::Format_RGB32);
    QPainter painter(&picture);
    // The gradient runs from corner to corner, so its end point has to match the picture's size.
    QLinearGradient fade(0, 0, 640, 480);
    fade.setColorAt(0, QColor(0x2e, 0x7d, 0x5b));
    fade.setColorAt(1, QColor(0x1d, 0x3f, 0x8c));
    painter.fillRect(picture.rect(), fade);
    return picture;
}

class CalendarPictureGrid : public test::CalendarTabTest
{
protected:
    // Entries late in the month only, where a grid cut short loses them.
    void storeLateEntries()
    {
        store({entry(u"late-1"_s, u"회의"_s, QDate(2025, 3, 21)),
               entry(u"late-2"_s, u"저녁 약속"_s, QDate(2025, 3, 28)),
               entry(u"late-3"_s, u"월말 정리"_s, QDate(2025, 3, 31))});
    }

    // Selects through the provider rather than by a tap, so the setup does not depend on the
    // behaviour under test.
    void select(const QDate &day)
    {
        m_container->notifier(selectedDayProvider).select(day);
        settle();
    }

    // Month and day carry no leading zeros: 5 March 2025 gives "narrow-cell-2025-3-5".
    [[nodiscard]] static QString cellKey(const QDate &day)
    {
        return u"narrow-cell-%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day());
    }
};

TEST_F(CalendarPictureGrid, EveryWeekCanBeScrolledToAndTappedWhileAnEmptyDayIsSelected)
{
    storeLateEntries();
    // Both passes share one container, so the second has to clear the picture the first one set.
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "over a picture" : "without a picture");
        if (picture)
            setCalendarPicture(gradientPicture());
        else
            EXPECT_TRUE(test::waitForTask(m_container->notifier(calendarBackgroundProvider).clear()));
        select(kEmptyDay);
        auto *shell = new HomeShell(*m_container);
        show(shell, {700, 900});
        auto *screen = qobject_cast<CalendarScreen *>(shell->tabScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_FALSE(screen->isWide());
        // Waits for either outcome: the picture drawn in the first pass, no picture in the second.
        ASSERT_TRUE(settleUntil([&] { return drawsPicture(*screen) == picture; }));
        auto *scroll = qobject_cast<ScrollPane *>(screen->findChild<ScrollPane *>());
        ASSERT_NE(scroll, nullptr);
        ASSERT_TRUE(scroll->isAncestorOf(screen->grid()));

        for (int date = 1; date <= kToday.daysInMonth(); ++date) {
            const QDate day(kToday.year(), kToday.month(), date);
            SCOPED_TRACE(date);
            // Each round starts from the empty day again, so the panel below is the same for all
            // dates and a tap that misses leaves the 5th selected. For the 5th itself the
            // selection cannot change, so there the checks on position and on what lies under the
            // point carry the proof.
            select(kEmptyDay);
            auto *cell = test::findByKey(screen, cellKey(day));
            ASSERT_NE(cell, nullptr);
            scroll->ensureWidgetVisible(cell, 0, 0);
            settle();
            const QPoint centre = cell->mapTo(m_window.get(), cell->rect().center());
            // The viewport is mapped into window coordinates, the same as the cell's centre, so
            // the two can be compared.
            const QRect viewport(scroll->viewport()->mapTo(m_window.get(), QPoint()), scroll->viewport()->size());
            EXPECT_TRUE(viewport.contains(centre)) << "the grid's own scrolling brings the week into view";
            // childAt() gives the innermost widget at the point, which may be a child of the cell,
            // hence the ancestor check. A null result fails the expectation too.
            const QWidget *under = m_window->childAt(centre);
            EXPECT_TRUE(under == cell || cell->isAncestorOf(under)) << "nothing lies over the day";
            // The tap goes to a point of the window, not to the cell, so a widget lying over the
            // day would receive it instead.
            m_pointer.tap(m_window.get(), centre);
            settle();
            EXPECT_EQ(m_container->read(selectedDayProvider).toString(Qt::ISODate), day.toString(Qt::ISODate))
                << "the tap lands on the day";
        }
    }
}

// The tab over a picture with an empty day selected, the whole month above the panel
// ("calendar-picture-empty-day-<size>-<look>.png").
class CalendarPictureRender : public CalendarPictureGrid, public ::testing::WithParamInterface<test::RenderLook>
{
};

TEST_P(CalendarPictureRender, TheWholeMonthAboveAnEmptyDay)
{
    storeLateEntries();
    setCalendarPicture(gradientPicture());
    select(kEmptyDay);
    auto *shell = new HomeShell(*m_container);
    show(shell, GetParam().size, test::calendarTabLook(GetParam()));
    auto *screen = qobject_cast<CalendarScreen *>(shell->tabScreen());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settleUntil([&] { return drawsPicture(*screen); }));
    test::saveRender(m_window->grab().toImage(), u"calendar-picture-empty-day"_s + GetParam().suffix());
}

// Three sizes, each light and dark. 700 by 900 is the size at which the scrolling test above
// expects the narrow layout.
const test::RenderLook kPictureLooks[] = {{{1280, 720}, false}, {{1280, 720}, true}, {{400, 800}, false},
                                          {{400, 800}, true},   {{700, 900}, false}, {{700, 900}, true}};
INSTANTIATE_TEST_SUITE_P(Looks, CalendarPictureRender, ::testing::ValuesIn(kPictureLooks));

} // namespace
} // namespace velto
