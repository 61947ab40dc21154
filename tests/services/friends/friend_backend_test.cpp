/*
 * Drives the friend service, the event repository and the safety service against the local test
 * backend, so requests, blocks, limits and shared entries meet the server's own rules. A test
 * typically acts as one Person and reads the outcome back as another. waitForTask turns a task
 * into its result, and failureMessageOf turns a failing one into the text shown to the user. The
 * backend is shared between tests, so a setting changed through control(), such as the row cap,
 * has to be undone afterwards.
 */
#include "data/remote/calendar_tables.h"
#include "data/remote/supabase_table.h"
#include "models/friend_status.h"
#include "repositories/supabase_event_repository.h"
#include "services/account/supabase_auth_service.h"
#include "services/friends/supabase_friend_service.h"
#include "services/safety/supabase_safety_service.h"
#include "support/backend_test_support.h"
#include "support/friend_records.h"
#include "support/local_backend.h"
#include "support/signed_in_user.h"
#include "support/stream_recorder.h"
#include "support/test_values.h"
#include "support/wait_for_task.h"

#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// Two and three users befriending each other over the local test backend, and what one sees of
// another's calendar.
namespace velto {
namespace {

using test::at;

// A user with the friend service and the event repository the program would build for them.
struct Person {
    explicit Person(const QString &nickname) : account(nickname) {}

    [[nodiscard]] const QString &id() const { return account.id(); }
    [[nodiscard]] QString friendCode()
    {
        // The temporary auth service lives to the end of the whole expression, so it outlasts the
        // wait for its task. The code is copied out before the fetched profile goes.
        return test::waitForTask(SupabaseAuthService(account.client()).fetchProfile())->friendCode;
    }
    [[nodiscard]] QList<Friendship> relations() { return test::waitForTask(friends.list()); }
    void setBirthday(int month, int day)
    {
        (void)test::waitForTask(account.client().rpc(u"set_my_birthday"_s, {{u"p_month"_s, month}, {u"p_day"_s, day}}));
    }
    void block(const Person &other)
    {
        (void)test::waitForTask(account.client().rpc(u"block_user"_s, {{u"p_user"_s, other.id()}}));
    }
    void save(const QList<Event> &entries) { test::waitForTask(events.saveAll(entries)); }

    // Declared first because members are built in this order and destroyed in reverse: friends and
    // events take this account's client, and events its id as well.
    test::SignedInUser account;
    SupabaseFriendService friends{account.client()};
    SupabaseEventRepository events{
        std::make_unique<SupabaseTable>(account.client(), CalendarTables::events, account.id())};
};

// The one relation with the other user, or none.
std::optional<Friendship> relationWith(const QList<Friendship> &relations, const Person &other)
{
    const auto found = std::find_if(relations.begin(), relations.end(),
                                    [&other](const Friendship &relation) { return relation.otherId == other.id(); });
    // Copies the match out, since callers pass a temporary list and go on to read fields such as
    // id from the result.
    return found == relations.end() ? std::nullopt : std::optional(*found);
}

TEST(FriendsOverBackend, ARequestByCodeBecomesAFriendshipOnceAccepted)
{
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    // Set before the request, so that the birthday missing from the pending relation is known to
    // be withheld and not just unset. After the acceptance Ana reads month 4, day 9.
    ben.setBirthday(4, 9);
    const QString bensCode = ben.friendCode();
    ASSERT_TRUE(bensCode.startsWith(u"TOVAK-"_s));

    EXPECT_EQ(test::waitForTask(ana.friends.requestByCode(bensCode)), FriendRequestResult::requested);
    // Asking twice is an ordinary answer and not a failure, and so is entering one's own code
    // below.
    EXPECT_EQ(test::waitForTask(ana.friends.requestByCode(bensCode)), FriendRequestResult::alreadyRequested);
    EXPECT_EQ(test::waitForTask(ana.friends.requestByCode(ana.friendCode())), FriendRequestResult::self);

    const std::optional<Friendship> sent = relationWith(ana.relations(), ben);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->state, FriendshipState::outgoing);
    EXPECT_EQ(sent->nickname, u"벤"_s);
    EXPECT_EQ(sent->friendCode, bensCode);
    EXPECT_TRUE(sent->createdAt);
    EXPECT_FALSE(sent->birthday) << "a birthday is shared with friends only";

    const std::optional<Friendship> received = relationWith(ben.relations(), ana);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->state, FriendshipState::incoming);
    // Both sides see the same relation under one id. That is why Ben can answer with the id from
    // his own list.
    EXPECT_EQ(received->id, sent->id);
    EXPECT_EQ(received->nickname, u"아나"_s);

    test::waitForTask(ben.friends.respond(received->id, true));
    const std::optional<Friendship> friendOfAna = relationWith(ana.relations(), ben);
    ASSERT_TRUE(friendOfAna);
    EXPECT_EQ(friendOfAna->state, FriendshipState::friend_);
    EXPECT_EQ(friendOfAna->birthday, (Birthday{.month = 4, .day = 9}));
    EXPECT_EQ(relationWith(ben.relations(), ana)->state, FriendshipState::friend_);
    // Holds for the side that was asked too, not just for the one that sent the request.
    EXPECT_EQ(test::waitForTask(ben.friends.requestByCode(ana.friendCode())), FriendRequestResult::alreadyFriends);
}

TEST(FriendsOverBackend, AskingBackWhoAskedFirstAcceptsAndUnknownCodesAreNotFound)
{
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    EXPECT_EQ(test::waitForTask(ana.friends.requestByCode(ben.friendCode())), FriendRequestResult::requested);
    // Ana's request is still open, so Ben's request in the other direction counts as his consent.
    // No respond() call is needed.
    EXPECT_EQ(test::waitForTask(ben.friends.requestByCode(ana.friendCode())), FriendRequestResult::accepted);
    EXPECT_EQ(relationWith(ana.relations(), ben)->state, FriendshipState::friend_);
    // The bare prefix belongs to nobody and is answered with notFound, not with an exception.
    EXPECT_EQ(test::waitForTask(ana.friends.requestByCode(u"TOVAK-"_s)), FriendRequestResult::notFound);
}

TEST(FriendsOverBackend, RefusingWithdrawingAndRemovingEndTheRelationForBoth)
{
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    const QString bensCode = ben.friendCode();

    (void)test::waitForTask(ana.friends.requestByCode(bensCode));
    // Ben, who was asked, refuses with the id from his own list. The relation then disappears for
    // both, and the same code can be used for a new request below.
    test::waitForTask(ben.friends.respond(relationWith(ben.relations(), ana)->id, false));
    EXPECT_FALSE(relationWith(ana.relations(), ben)) << "refused";
    EXPECT_FALSE(relationWith(ben.relations(), ana));

    (void)test::waitForTask(ana.friends.requestByCode(bensCode));
    // The sender takes back an open request with the same remove() that ends a friendship further
    // down.
    test::waitForTask(ana.friends.remove(relationWith(ana.relations(), ben)->id));
    EXPECT_FALSE(relationWith(ben.relations(), ana)) << "withdrawn";

    (void)test::waitForTask(ana.friends.requestByCode(bensCode));
    test::waitForTask(ben.friends.respond(relationWith(ben.relations(), ana)->id, true));
    // Here the side that accepted ends the friendship. The relation is gone for the one who asked
    // as well.
    test::waitForTask(ben.friends.remove(relationWith(ben.relations(), ana)->id));
    EXPECT_TRUE(ana.relations().isEmpty()) << "either friend may end it";
    EXPECT_TRUE(ben.relations().isEmpty());
}

// Ana's stored relations follow what either side does, and nothing of a relation between others.
TEST(FriendsOverBackend, TheStoredRelationsFollowWhatEitherSideDoes)
{
    using namespace std::chrono_literals;
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    Person cara(u"카라"_s);
    // Watching starts before anybody asks, so each later state has to arrive through the stream.
    test::StreamRecorder<QList<StoredFriendship>> anas(ana.friends.watchStored());
    // Changes come over the realtime channel, which a loaded machine can be slow to pass on.
    const auto anaHolds = [&](const QList<StoredFriendship> &stored) {
        // Compares the latest value alone, so repeated or intermediate lists do no harm. The
        // isEmpty() check comes first because last() needs at least one element.
        return test::waitUntil([&] { return !anas.values.isEmpty() && anas.values.last() == stored; }, 20s);
    };
    // Waits for the first, empty list before Ben acts. Otherwise the request could already be part
    // of the first value and no change would be seen.
    ASSERT_TRUE(anaHolds({}));

    (void)test::waitForTask(ben.friends.requestByCode(ana.friendCode()));
    const QString asked = relationWith(ben.relations(), ana)->id;
    // The flag beside the id is false while the request is open and turns true once Ana accepts.
    EXPECT_TRUE(anaHolds({{asked, false}})) << "a request received";
    test::waitForTask(ana.friends.respond(asked, true));
    EXPECT_TRUE(anaHolds({{asked, true}})) << "accepted";
    (void)test::waitForTask(cara.friends.requestByCode(ben.friendCode()));
    // Cara's request to Ben, sent just before, is a relation Ana has no part in. Her list must
    // become empty here and not pick it up.
    test::waitForTask(ben.friends.remove(asked));
    EXPECT_TRUE(anaHolds({})) << "ended by the other side";
    EXPECT_EQ(anas.errors, 0);
}

TEST(FriendsOverBackend, ABlockRefusesANewRequestWithTheKoreanMessage)
{
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    // Only Ben blocks, yet requests in both directions are refused below, with the same text.
    ben.block(ana);
    EXPECT_EQ(test::failureMessageOf(ana.friends.requestByCode(ben.friendCode())),
              u"이 사람에게는 친구 신청을 보낼 수 없어요"_s);
    EXPECT_EQ(test::failureMessageOf(ben.friends.requestByCode(ana.friendCode())),
              u"이 사람에게는 친구 신청을 보낼 수 없어요"_s)
        << "a block parts the two users both ways";
}

TEST(FriendsOverBackend, GuessingCodesStopsAtTheMinutesLimitWithAKoreanMessage)
{
    Person ana(u"아나"_s);
    // Thirty wrong codes, TOVAK-0 to TOVAK-29, are each answered with notFound. The thirty-first
    // attempt below is refused by the limit before its code matters.
    for (int attempt = 0; attempt < 30; ++attempt)
        ASSERT_EQ(test::waitForTask(ana.friends.requestByCode(u"TOVAK-%1"_s.arg(attempt))),
                  FriendRequestResult::notFound);
    EXPECT_EQ(test::failureMessageOf(ana.friends.requestByCode(u"TOVAK-ZZZZ"_s)),
              u"친구 코드를 너무 많이 입력했어요. 잠시 후 다시 시도해 주세요"_s);
}

TEST(FriendsOverBackend, AServerInTroubleShowsTheNetworkMessageAndNotItsOwnWords)
{
    Person ana(u"아나"_s);
    const QString friendships = u"/rest/v1/rpc/my_friendships"_s;
    // An injected failure is used up by the read that follows, so it is set again for the second
    // case, and the last read in this test succeeds.
    ASSERT_EQ(test::LocalBackend::shared().control(u"failures"_s, {{u"path"_s, friendships}}).status, 200);
    EXPECT_EQ(test::failureMessageOf(ana.friends.list()), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s)
        << "not the gateway's injected failure";
    // A 500 with a readable message of its own. Unlike a refusal, whose words are shown in
    // parentheses, this text must give way to the network message.
    ASSERT_EQ(test::LocalBackend::shared()
                  .control(u"failures"_s, {{u"path"_s, friendships},
                                           {u"status"_s, 500},
                                           {u"body"_s, QJsonObject{{u"message"_s, u"could not connect to server"_s}}}})
                  .status,
              200);
    EXPECT_EQ(test::failureMessageOf(ana.friends.list()), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    EXPECT_TRUE(test::waitForTask(ana.friends.list()).isEmpty()) << "the next read goes through";
}

TEST(FriendsOverBackend, AFriendsMonthShowsSharedEntriesBusyOnesWithoutTextAndNoPrivateOnes)
{
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    Person cara(u"카라"_s);
    test::makeFriends(ana.account, ben.account);
    // Cara is a friend of Ana but not of Ben, which the last check of this test relies on.
    test::makeFriends(cara.account, ana.account);
    // The second but last entry starts on 28 February at 22:00 and lasts 4 * 60 minutes, so it
    // ends on 1 March at 02:00 and reaches into the month asked for. The last one starts on 1
    // April, a day after the range ends.
    ben.save({
        test::sharedEntry(u"점심"_s, at(2026, 3, 7, 12), 90, EventVisibility::everyone),
        test::sharedEntry(u"병원"_s, at(2026, 3, 7, 15), 60, EventVisibility::busyOnly),
        test::sharedEntry(u"일기"_s, at(2026, 3, 7, 21), 30, EventVisibility::private_),
        test::sharedEntry(u"출장"_s, at(2026, 2, 28, 22), 4 * 60, EventVisibility::everyone),
        test::sharedEntry(u"4월 일정"_s, at(2026, 4, 1, 9), 60, EventVisibility::everyone),
    });

    const QList<Event> march = test::waitForTask(ana.friends.eventsOf(ben.id(), QDate(2026, 3, 1), QDate(2026, 3, 31)));
    // The entries come in order of their start: 28 February 22:00, then 7 March 12:00 and 15:00.
    // The busy one keeps its place but has an empty title.
    EXPECT_EQ(test::titlesOf(march), (QStringList{u"출장"_s, u"점심"_s, QString()}))
        << "the night across the month's first midnight counts; April and the private entry do not";
    for (const Event &event : march) {
        EXPECT_FALSE(event.title.contains(u"병원"_s));
        EXPECT_FALSE(event.memo.contains(u"병원"_s));
        EXPECT_FALSE(event.memo.contains(u"일기"_s));
    }
    // Fatal, because the lines below index up to march[2].
    ASSERT_EQ(march.size(), 3);
    EXPECT_EQ(march[2].visibility, EventVisibility::busyOnly);
    EXPECT_EQ(march[2].startAt, at(2026, 3, 7, 15));
    EXPECT_EQ(march[1].memo, u"점심 메모"_s);

    // Both ends of the range are inclusive: the same date twice asks for that one day.
    const QList<Event> day = test::waitForTask(ana.friends.eventsOf(ben.id(), QDate(2026, 3, 7), QDate(2026, 3, 7)));
    EXPECT_EQ(test::titlesOf(day), (QStringList{u"점심"_s, QString()}));
    // 15:30 lies within the busy entry from 15:00 to 16:00, so the status can be told without its
    // title.
    EXPECT_EQ(friendTodayStatus(day, at(2026, 3, 7, 15, 30)).kind, FriendStatusKind::busy);

    EXPECT_EQ(test::failureMessageOf(cara.friends.eventsOf(ben.id(), QDate(2026, 3, 1), QDate(2026, 3, 31))),
              u"처리하지 못했어요 (not friends)"_s)
        << "a friend's friend sees nothing";
}

// Lists past the server's row cap (1,000 on a hosted project, 2 here) arrive whole.
class FriendsPastTheRowCap : public ::testing::Test
{
protected:
    // Runs even when an assertion ends the test early. The cap would otherwise stay on the shared
    // backend and cut the reads of later tests.
    void TearDown() override { test::LocalBackend::shared().control(u"reset"_s); }

    static void capReadsAt(int rows)
    {
        // The fatal assertion is why this helper returns void.
        ASSERT_EQ(test::LocalBackend::shared().control(u"max-rows"_s, {{u"rows"_s, rows}}).status, 200);
    }
};

TEST_F(FriendsPastTheRowCap, RelationsAFriendsEntriesAndBlocksArriveWhole)
{
    Person ana(u"아나"_s);
    Person ben(u"벤"_s);
    Person cara(u"카라"_s);
    Person dan(u"단"_s);
    test::makeFriends(ana.account, ben.account);
    test::makeFriends(ana.account, cara.account);
    (void)test::waitForTask(ana.friends.requestByCode(dan.friendCode()));
    ben.save({
        test::sharedEntry(u"하나"_s, at(2026, 3, 5, 9), 60, EventVisibility::everyone),
        test::sharedEntry(u"둘"_s, at(2026, 3, 6, 9), 60, EventVisibility::everyone),
        test::sharedEntry(u"셋"_s, at(2026, 3, 7, 9), 60, EventVisibility::everyone),
    });
    // Eve blocks three people so that her list of blocks is longer than the cap too.
    Person eve(u"이브"_s);
    for (const Person *other : {&ben, &cara, &dan})
        eve.block(*other);

    // Set once the data is in place. With two rows per read, a list of three needs more than one
    // read, and a service that stopped after the first would return 2.
    capReadsAt(2);
    // Two friends and the open request to Dan.
    EXPECT_EQ(ana.relations().size(), 3);
    EXPECT_EQ(test::titlesOf(test::waitForTask(ana.friends.eventsOf(ben.id(), QDate(2026, 3, 1), QDate(2026, 3, 31)))),
              (QStringList{u"하나"_s, u"둘"_s, u"셋"_s}));
    EXPECT_EQ(test::waitForTask(SupabaseSafetyService(eve.account.client()).blocks()).size(), 3);
}

} // namespace
} // namespace velto
