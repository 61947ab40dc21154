/*
 * Tests the rules by which CalendarFriends turns the values it holds into the states the calendar
 * shows. Cases go through derived(), which takes the id of the viewed friend, if any, and returns
 * a new object with the results. A table covers the free-day and overlay flags; a separate test
 * covers the viewed friend, the view key and the slots of people.
 */
#include "providers/calendar/calendar_friends.h"
#include "support/friend_records.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

// The name passed here is also the id by which the tests look the friend up.
const Friendship kMina = test::relation(u"mina"_s);
const Friendship kJun = test::relation(u"jun"_s);

// The input and the four flags expected from it. The table fills the flags by position, so
// reordering these fields would still compile but change what the rows mean.
struct Derivation {
    const char *what;
    CalendarFriends held;
    bool freeDayActive;
    bool pickMode;
    bool nobodyPicked;
    bool monthsNeeded;
};

class CalendarFriendsRules : public ::testing::TestWithParam<Derivation>
{
};

TEST_P(CalendarFriendsRules, DeriveTheFreeDayAndOverlayStates)
{
    const Derivation &test = GetParam();
    // No friend is viewed, so the flags follow from the held values alone.
    const CalendarFriends friends = test.held.derived(std::nullopt);
    EXPECT_EQ(friends.freeDayActive, test.freeDayActive);
    EXPECT_EQ(friends.pickMode, test.pickMode);
    EXPECT_EQ(friends.nobodyPicked, test.nobodyPicked);
    EXPECT_EQ(friends.monthsNeeded, test.monthsNeeded);
}

// In these rows free-day mode is active only with the service, the mode and at least one
// candidate; picking by hand also needs the overlay off. With Jun picked and the overlay off, the
// mode is active, picking is on, somebody is picked and months are needed: true, true, false,
// true. Fields a row leaves out keep their defaults.
INSTANTIATE_TEST_SUITE_P(
    Holdings, CalendarFriendsRules,
    ::testing::Values(
        Derivation{"mode off", {.servicePresent = true, .candidates = {kMina}}, false, false, false, false},
        Derivation{"mode on, nobody picked",
                   {.servicePresent = true, .candidates = {kMina, kJun}, .freeDayMode = true},
                   true,
                   true,
                   true,
                   false},
        Derivation{"mode on, one picked",
                   {.servicePresent = true, .candidates = {kMina, kJun}, .freeDayFriends = {kJun}, .freeDayMode = true},
                   true,
                   true,
                   false,
                   true},
        Derivation{
            "mode on without candidates", {.servicePresent = true, .freeDayMode = true}, false, false, false, false},
        Derivation{"mode on without a friend service",
                   {.candidates = {kMina}, .freeDayFriends = {kMina}, .freeDayMode = true},
                   false,
                   false,
                   false,
                   false},
        Derivation{"overlay on with friends on it",
                   {.servicePresent = true,
                    .overlayOn = true,
                    .activeOverlayFriends = {kMina},
                    .candidates = {kMina},
                    .freeDayFriends = {kMina}},
                   false,
                   false,
                   false,
                   true},
        Derivation{"overlay on, mode on: every candidate compared, nothing picked by hand",
                   {.servicePresent = true,
                    .overlayOn = true,
                    .activeOverlayFriends = {kMina},
                    .candidates = {kMina},
                    .freeDayFriends = {kMina},
                    .freeDayMode = true},
                   true,
                   false,
                   false,
                   true},
        Derivation{
            "overlay on with nobody on it", {.servicePresent = true, .overlayOn = true}, false, false, false, false}));

TEST(CalendarFriends, FindsTheViewedFriendAndWhereEachPersonStands)
{
    const CalendarFriends held{.servicePresent = true, .overlayFriends = {kMina, kJun}};
    const CalendarFriends viewing = held.derived(u"jun"_s);
    ASSERT_TRUE(viewing.viewedFriend.has_value());
    EXPECT_EQ(viewing.viewKey(), u"view-friend-jun"_s);
    // Slot 0 is the user, and friends count from 1 in the order of overlayFriends: mina 1, jun 2.
    // An unknown id also gives 0, so 0 alone does not tell the two apart.
    EXPECT_EQ(viewing.slotOf(std::nullopt), 0);
    EXPECT_EQ(viewing.slotOf(u"mina"_s), 1);
    EXPECT_EQ(viewing.slotOf(u"jun"_s), 2);
    EXPECT_EQ(viewing.slotOf(u"gone"_s), 0);

    // The requested id is kept although no friend matches it, while the key falls back to the
    // user's own view.
    const CalendarFriends gone = held.derived(u"gone"_s);
    EXPECT_FALSE(gone.viewedFriend.has_value());
    EXPECT_EQ(gone.viewedFriendId, u"gone"_s);
    EXPECT_EQ(gone.viewKey(), u"view-me"_s);

    // Without servicePresent the derived object drops the held overlay friends, so even mina, who
    // was among them, is not found.
    const CalendarFriends signedOut = CalendarFriends{.overlayFriends = {kMina}}.derived(u"mina"_s);
    EXPECT_TRUE(signedOut.overlayFriends.isEmpty());
    EXPECT_FALSE(signedOut.viewedFriend.has_value());
}

} // namespace
} // namespace velto
