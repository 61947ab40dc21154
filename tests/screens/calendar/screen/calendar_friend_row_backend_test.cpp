#include "providers/account/account_providers.h"
#include "screens/calendar/screen/calendar_screen.h"
#include "services/friends/supabase_friend_service.h"
#include "support/fixed_now.h"
#include "support/gui/screen_fixture.h"
#include "support/signed_in_user.h"
#include "support/temp_app_data.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Ana's calendar over the local test backend while Ben answers her friend request, and later ends
// the friendship, through his own client.
namespace velto {
namespace {

using test::at;

class CalendarFriendRowOverBackend : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        makeContainer({state::overrideValue(backendClientProvider, &ana.client())});
        show(new CalendarScreen(container()), kNarrowWindow);
    }

    test::TempAppData m_data;
    test::FixedNow m_now{at(2026, 3, 7, 12, 30)};
    test::SignedInUser ana{u"아나"_s};
    test::SignedInUser ben{u"벤"_s};
    SupabaseFriendService bensFriends{ben.client()};
};

// Nothing on Ana's side asks for her relations again: the row follows what the server reports.
TEST_F(CalendarFriendRowOverBackend, TheRowFollowsTheFriendshipsTheOtherSideChanges)
{
    const QString picked = u"picker-"_s + ben.id();
    ASSERT_TRUE(settleUntil([&] { return has(u"picker-empty-hint"_s); }));

    test::requestFriendship(ana, ben);
    const QList<Friendship> asked = test::waitForTask(bensFriends.list());
    ASSERT_EQ(asked.size(), 1);
    test::waitForTask(bensFriends.respond(asked.first().id, true));
    EXPECT_TRUE(settleUntil([&] { return has(picked); })) << "the new friend joins the row";
    EXPECT_FALSE(has(u"picker-empty-hint"_s));

    test::waitForTask(bensFriends.remove(asked.first().id));
    EXPECT_TRUE(settleUntil([&] { return !has(picked); })) << "and leaves it with the friendship";
}

} // namespace
} // namespace velto
