/*
 * Signs two users in to the test backend, makes them friends, and lets one save three entries of
 * different visibility. The other then opens the friend's calendar through the real friend
 * service, and the texts on that screen show what the backend let through.
 */
#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "friend_calendar_fixture.h"
#include "repositories/supabase_event_repository.h"
#include "services/friends/supabase_friend_service.h"
#include "support/friend_records.h"
#include "support/signed_in_user.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// What one user's screen shows of a friend's calendar over the local test backend.
namespace velto {
namespace {

using FriendCalendarOverBackend = test::FriendCalendarTest;

TEST_F(FriendCalendarOverBackend, PrivateEntriesNeverArriveAndBusyOnesShowOnlyBusy)
{
    test::SignedInUser ana(u"아나"_s);
    test::SignedInUser ben(u"벤"_s);
    test::makeFriends(ana, ben);
    const QDateTime today = test::kFriendCalendarNow;
    SupabaseEventRepository bens(std::make_unique<SupabaseTable>(ben.client(), CalendarTables::events, ben.id()));
    // From today's 10:00 these start at 12:00, 15:00 and 21:00, the hours the checks below rely
    // on.
    test::waitForTask(bens.saveAll({
        test::sharedEntry(u"점심"_s, today.addSecs(2 * 3600), 90, EventVisibility::everyone),
        test::sharedEntry(u"병원"_s, today.addSecs(5 * 3600), 60, EventVisibility::busyOnly),
        test::sharedEntry(u"일기"_s, today.addSecs(11 * 3600), 30, EventVisibility::private_),
    }));

    const QList<Friendship> anas = test::waitForTask(SupabaseFriendService(ana.client()).list());
    ASSERT_EQ(anas.size(), 1);
    FriendCalendarScreen *screen = open(anas.first(), std::make_shared<SupabaseFriendService>(ana.client()));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->topBar()->title(), u"벤 님의 달력"_s);
    FriendCalendarBody *body = screen->calendar();
    // The entries arrive some time after the page opens, so the test settles repeatedly until the
    // busy one is shown.
    ASSERT_TRUE(test::settleUntil([body] { return test::shownTexts(body).contains(u"바쁨"_s); }, [this] { settle(); }));

    // Joining the texts lets one search check neighbours, such as a time directly followed by 바쁨.
    const QString shown = test::shownTexts(body).join(u'|');
    EXPECT_TRUE(shown.contains(u"점심|점심 메모"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"15:00 – 16:00|바쁨"_s)) << shown.toStdString();
    // The private entry's start time is checked as well as its title, since an hour alone would
    // give the entry away.
    for (const QString &hidden : {u"병원"_s, u"일기"_s, u"21:00"_s})
        EXPECT_FALSE(shown.contains(hidden)) << hidden.toStdString();
}

} // namespace
} // namespace velto
