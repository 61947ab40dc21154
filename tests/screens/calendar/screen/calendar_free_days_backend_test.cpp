/*
 * Checks free-day mode end to end: three signed-in users save entries through the local backend,
 * and Ana's calendar screen must work out the days free to all of them. SetUp prepares friendships
 * and entries before the container and the screen exist, so the first reads already find them. The
 * test then waits for the candidates, picks both friends and compares the card, the gauge and the
 * painted days.
 */
#include "models/day_photo.h"
#include "providers/account/account_providers.h"
#include "providers/calendar/calendar_state_providers.h"
#include "providers/friends/free_day_providers.h"
#include "screens/calendar/month/month_grid.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "support/fixed_now.h"
#include "support/friend_records.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"
#include "widgets/frame/state_scope.h"
#include "widgets/text_view.h"
#include "widgets/time/time_gauge.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Free-day mode of one user with two friends, every calendar kept on the local test backend.
namespace velto {
namespace {

using test::at;

class CalendarFreeDaysOverBackend : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        test::makeFriends(ana, ben);
        test::makeFriends(cara, ana);
        // On the 10th Ana is taken until 10:00, Ben from 13:00 to 14:00 and Cara from 20:00 to
        // midnight, which leaves 600 to 780 and 840 to 1200. Cara's trip on the 12th runs from
        // 02:00 to 23:00 and leaves no gap above two hours.
        test::saveEvents(ana, {test::sharedEntry(u"잠"_s, at(2026, 3, 10), 600, EventVisibility::private_)});
        test::saveEvents(ben, {test::sharedEntry(u"점심"_s, at(2026, 3, 10, 13), 60, EventVisibility::everyone)});
        // Busy-only entries reach Ana without their texts, yet still take the time.
        test::saveEvents(cara, {test::sharedEntry(u"야근"_s, at(2026, 3, 10, 20), 240, EventVisibility::busyOnly),
                                test::sharedEntry(u"출장"_s, at(2026, 3, 12, 2), 21 * 60, EventVisibility::busyOnly)});
        makeContainer({state::overrideValue(backendClientProvider, &ana.client())});
        m_screen = show(new CalendarScreen(container()));
    }

    // Members are built in this order and destroyed in reverse, so the users sign in with the
    // temporary data and the fixed clock already in place.
    test::TempAppData m_data;
    test::FixedNow m_now{at(2026, 3, 7, 12, 30)};
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    test::SignedInUser cara{u"카라"_s};
    CalendarScreen *m_screen = nullptr;
};

TEST_F(CalendarFreeDaysOverBackend, TheCommonFreeDaysOfThreeCalendarsShowWithTheirGaps)
{
    // The candidates come from the backend; while no friend is known, the button only asks for one
    // and leaves the mode off.
    ASSERT_TRUE(settleUntil([this] { return container().read(freeDayCandidatesProvider).size() == 2; }));
    tap(u"picker-free-day"_s);
    container().notifier(freeDayPickProvider).toggle(ben.id());
    container().notifier(freeDayPickProvider).toggle(cara.id());
    const QDate tenth(2026, 3, 10);
    container().notifier(selectedDayProvider).select(tenth);

    ASSERT_TRUE(settleUntil([this] { return has(u"free-day-card"_s); }));
    QStringList names{u"나"_s};
    for (const Friendship &relation : container().read(freeDayFriendsProvider))
        names.append(relation.nickname);
    ASSERT_EQ(names.size(), 3);
    EXPECT_TRUE(names.contains(u"벤"_s) && names.contains(u"카라"_s));
    EXPECT_EQ(find<TextView>(u"free-day-title"_s)->text(), names.join(u'·') + u" 모두 비어 있어요"_s)
        << "in the order of the relations";
    EXPECT_EQ(find<TextView>(u"free-day-range"_s)->text(), u"오후 2시부터 오후 8시까지 겹치는 일정이 없어요"_s);
    // The gauge carries each common gap, while the text above names just the longest.
    EXPECT_EQ(m_window->findChild<TimeGauge *>()->spec().free, (QList<FreeInterval>{{600, 780}, {840, 1200}}));

    const QSet<QString> painted = m_screen->grid()->gridData().freeDays;
    EXPECT_EQ(painted.size(), 24) << "the 7th to the 31st but the 12th";
    EXPECT_TRUE(painted.contains(dayKey(tenth)));
    EXPECT_FALSE(painted.contains(dayKey(QDate(2026, 3, 12)))) << "two free hours at most";
    EXPECT_FALSE(painted.contains(dayKey(QDate(2026, 3, 6)))) << "the day before today";
}

} // namespace
} // namespace velto
