#include "calendar_free_day_fixture.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "support/gui/render_file.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The calendar tab in free-day mode with three friends picked, light and dark, wide and narrow,
// into the build's renders folder for a person to look at: "calendar-free-days-<size>-<look>.png"
// with a common free day selected, "calendar-free-days-not-free-…" with a busy one.
class CalendarFreeDayRender : public test::CalendarFreeDayTest, public ::testing::WithParamInterface<test::RenderLook>
{
protected:
    void render(const QString &name)
    {
        // Narrow, the day panel lies under the grid: the picture shows it.
        for (QScrollArea *scroll : m_screen->findChildren<QScrollArea *>()) {
            if (scroll->isAncestorOf(m_screen->dayPanel()))
                scroll->ensureWidgetVisible(m_screen->dayPanel(), 0, 0);
        }
        (void)ScreenTest::render(name + GetParam().suffix());
    }
};

TEST_P(CalendarFreeDayRender, ThreeFriendsPicked)
{
    befriendThree();
    open(GetParam().size, test::calendarTabLook(GetParam()));
    pressFreeDayButton();
    pickAll();

    select(test::kAfternoonFree);
    ASSERT_NE(shown(u"free-day-card"_s), nullptr);
    render(u"calendar-free-days"_s);
    // Narrow, the card's buttons scrolled to the foot of the page, where the add button floats.
    const QWidget *book = shown(u"free-book"_s);
    ASSERT_NE(book, nullptr);
    if (GetParam().size.width() < CalendarScreen::wideFrom) {
        for (QScrollArea *scroll : m_screen->findChildren<QScrollArea *>()) {
            if (scroll->isAncestorOf(book)) {
                const int bookBottom = book->mapTo(scroll->widget(), QPoint(0, book->height())).y();
                scroll->verticalScrollBar()->setValue(bookBottom + 24 - scroll->viewport()->height());
            }
        }
        (void)ScreenTest::render(u"calendar-free-days-at-foot"_s + GetParam().suffix());
    }

    select(test::kEveningOnly);
    ASSERT_NE(shown(u"not-free-card"_s), nullptr);
    render(u"calendar-free-days-not-free"_s);
}
INSTANTIATE_TEST_SUITE_P(Looks, CalendarFreeDayRender, test::everyRenderLook());

} // namespace
} // namespace velto
