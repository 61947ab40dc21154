#include "calendar_free_day_fixture.h"
#include "screens/calendar/day_list/day_event_list.h"
#include "support/gui/render_file.h"

#include <QScrollArea>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The calendar tab in free-day mode with three friends picked, light and dark, wide and narrow,
// into the build's renders folder for a person to look at: "calendar-free-days-<look>-<size>.png"
// with a common free day selected, "…-not-free.png" with a busy one.
class CalendarFreeDayRender : public test::CalendarFreeDayTest,
                              public ::testing::WithParamInterface<std::tuple<Brightness, QSize>>
{
protected:
    void render(const QString &suffix)
    {
        const auto [brightness, size] = GetParam();
        // Narrow, the day panel lies under the grid: the picture shows it.
        for (QScrollArea *scroll : m_screen->findChildren<QScrollArea *>()) {
            if (scroll->isAncestorOf(m_screen->dayPanel()))
                scroll->ensureWidgetVisible(m_screen->dayPanel(), 0, 0);
        }
        settle();
        test::saveRender(m_window.grab().toImage(),
                         u"calendar-free-days-%1-%2x%3%4"_s.arg(brightness == Brightness::dark ? u"dark"_s : u"light"_s)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(suffix));
    }
};

TEST_P(CalendarFreeDayRender, ThreeFriendsPicked)
{
    const auto [brightness, size] = GetParam();
    befriendThree();
    open(size, brightness == Brightness::dark ? AppTheme::dark(VeltoThemeChoice::morning, AppFont::pretendard)
                                              : AppTheme::light(VeltoThemeChoice::morning, AppFont::pretendard));
    pressFreeDayButton();
    pickAll();

    select(test::kAfternoonFree);
    ASSERT_NE(shown(u"free-day-card"_s), nullptr);
    render(u""_s);

    select(test::kEveningOnly);
    ASSERT_NE(shown(u"not-free-card"_s), nullptr);
    render(u"-not-free"_s);
}
INSTANTIATE_TEST_SUITE_P(Looks, CalendarFreeDayRender,
                         ::testing::Combine(::testing::Values(Brightness::light, Brightness::dark),
                                            ::testing::Values(QSize(1280, 720), QSize(400, 800))));

} // namespace
} // namespace velto
