/*
 * Checks how the social tab's contents are worked out, first through plain functions and then
 * through the provider that joins them. Rooms are filtered by hiding and by search, people get one
 * name and colour across the rooms, and plans become views with a status and a count of missing
 * answers. The last tests drive the whole provider with fake services and stored choices,
 * including the time before the hidden rooms are loaded.
 */
#include "chat_provider_fixture.h"
#include "models/friend.h"
#include "models/time_range.h"
#include "providers/chat/chat_choice_providers.h"
#include "providers/social/social_inputs.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// What the social tab lists: hidden rooms, the search, the people lookup and the upcoming plans.
namespace velto {
namespace {

// One fixed moment serves as the time of hiding, as the last message of some rooms and as the
// default start of a plan, so the tests don't depend on the clock there.
const QDateTime kHiddenAt = QDateTime::fromString(u"2026-12-15T10:00:00.000Z"_s, Qt::ISODateWithMs);

Conversation dm(const QString &id, const QString &otherId, const QString &name = {})
{
    return Conversation{.kind = ConversationKind::dm, .id = id, .otherId = otherId, .name = name};
}

// Nicknames belong to the member ids by position, and the list may be shorter than the ids.
Conversation group(const QString &id, const QStringList &memberIds, const QStringList &nicknames = {},
                   const QString &name = {})
{
    return Conversation{
        .kind = ConversationKind::group, .memberNicknames = nicknames, .id = id, .memberIds = memberIds, .name = name};
}

Conversation withLastAt(Conversation room, const MicroDateTime &at)
{
    room.lastAt = at;
    return room;
}

QStringList idsOf(const QList<Conversation> &rooms)
{
    QStringList ids;
    for (const Conversation &room : rooms)
        ids.append(room.id);
    return ids;
}

TEST(VisibleRooms, AHiddenOneToOneRoomComesBackOnlyWithAMessageAfterTheWholeMillisecondOfHiding)
{
    // Hiding is stored per room id in whole milliseconds, while a message time also carries
    // microseconds.
    OrderedMap<QString, qint64> hidden;
    hidden.insert(u"d"_s, kHiddenAt.toMSecsSinceEpoch());
    hidden.insert(u"g"_s, kHiddenAt.toMSecsSinceEpoch());
    struct Case {
        const char *what;
        std::optional<MicroDateTime> lastAt;
        bool shown;
    };
    // The message must fall in a later millisecond than the hiding. At 999 microseconds into the
    // same millisecond the room stays hidden; one millisecond on, it shows.
    const Case cases[] = {
        {"no message at all", std::nullopt, false},
        {"a minute before", kHiddenAt.addSecs(-60), false},
        {"at the moment", kHiddenAt, false},
        {"microseconds into the same millisecond", MicroDateTime(kHiddenAt, 999), false},
        {"the next millisecond", kHiddenAt.addMSecs(1), true},
        {"a minute after", kHiddenAt.addSecs(60), true},
    };
    for (const Case &c : cases) {
        Conversation room = dm(u"d"_s, u"Y"_s);
        room.lastAt = c.lastAt;
        EXPECT_EQ(visibleRooms({room}, hidden).size(), c.shown ? 1 : 0) << c.what;
    }
    // Room g has an entry in the hidden map and no message, which would keep a one-to-one room
    // hidden. Room e has no entry, so its missing message doesn't matter.
    EXPECT_EQ(idsOf(visibleRooms({group(u"g"_s, {u"Y"_s, u"Z"_s}), dm(u"e"_s, u"Z"_s)}, hidden)),
              (QStringList{u"g"_s, u"e"_s}))
        << "groups never hide, and rooms never hidden stay";
}

TEST(ShownRooms, TheSearchFiltersFromFiveVisibleRoomsOnTheTrimmedTextInNamesAndGroupNicknames)
{
    QList<Conversation> rooms{dm(u"1"_s, u"A"_s, u"민지"_s), dm(u"2"_s, u"B"_s, u"Mina"_s),
                              group(u"3"_s, {u"C"_s, u"D"_s}, {u"도윤"_s, u"민수"_s}, u"등산 모임"_s),
                              dm(u"4"_s, u"E"_s, u"서연"_s)};
    // Only rooms 1 and 3 match this text, so a result of four shows that the search was not
    // applied.
    EXPECT_EQ(shownRooms(rooms, u"민"_s).size(), 4) << "four rooms: no search, whatever the field holds";

    // The fifth room reaches the threshold, and the same text now narrows the list to rooms 1 and
    // 3.
    rooms.append(dm(u"5"_s, u"F"_s, u"하준"_s));
    const struct {
        QString query;
        QStringList ids;
    } cases[] = {
        {u"  민 "_s, {u"1"_s, u"3"_s}}, // trimmed; the group by a member's nickname
        {u"mina"_s, {}},                // case counts
        {u"Mina"_s, {u"2"_s}},
        {u"   "_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
        {u"등산"_s, {u"3"_s}},
        {u"없는 이름"_s, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(idsOf(shownRooms(rooms, c.query)), c.ids) << c.query.toStdString();
}

TEST(RoomPeople, TheUserIsMeOneToOneRoomsNameTheirPeopleAndTheFirstGroupNamesTheRest)
{
    FriendColors colors;
    colors.insert(u"Y"_s, 0xFF112233);
    // The group comes before the one-to-one room with Y, so the expected name shows that the kind
    // of room decides, not the order. Between the groups the order does decide: Z takes the name
    // from g1, not the one from g2.
    const QList<Conversation> rooms{
        group(u"g1"_s, {u"me"_s, u"Y"_s, u"Z"_s}, {u"내 별명"_s, u"그룹 속 윤"_s, u"제트"_s}),
        dm(u"d"_s, u"Y"_s, u"윤"_s),
        group(u"g2"_s, {u"Z"_s, u"W"_s}, {u"다른 제트"_s}),
        dm(u"e"_s, u""_s, u"아무도"_s),
    };
    const RoomPeople people = roomPeople(rooms, u"me"_s, colors);
    // The user's own nickname in g1 is passed over for the fixed word, and no colour is given.
    EXPECT_EQ(people.value(u"me"_s), (RoomPerson{u"나"_s, std::nullopt}));
    EXPECT_EQ(people.value(u"Y"_s), (RoomPerson{u"윤"_s, QColor(0xFF112233)})) << "the one-to-one room wins";
    // Z has no chosen colour in the map, so the one derived from the id is used.
    EXPECT_EQ(people.value(u"Z"_s), (RoomPerson{u"제트"_s, friendColorFor(u"Z"_s)})) << "the first group names";
    // W is the second id of g2, which has a single nickname, so the name stays empty but the
    // person is still listed.
    EXPECT_EQ(people.value(u"W"_s).name, u""_s) << "a nickname list shorter than the ids";
    EXPECT_EQ(people.size(), 4) << "a room without its other user adds nobody";
}

UpcomingPlan plan(const QString &id, const QString &roomId, const QString &senderId, const QStringList &accepted,
                  const QDateTime &start = kHiddenAt, const QDateTime &end = kHiddenAt.addSecs(3600))
{
    return UpcomingPlan{.id = id,
                        .conversationId = roomId,
                        .senderId = senderId,
                        .title = u"저녁"_s,
                        .start = start,
                        .end = end,
                        .acceptedIds = accepted};
}

TEST(PlanStatus, GroupsCountAttendeesAndWaitersAndTwoPeopleSayWhoseAnswerIsMissing)
{
    const struct {
        int members;
        bool isGroup;
        UpcomingPlan plan;
        QString status;
    } cases[] = {
        {4, true, plan(u"p"_s, u"g"_s, u"me"_s, {u"Y"_s}), u"2명 참석 · 2명 대기"_s},
        {4, true, plan(u"p"_s, u"g"_s, u"me"_s, {u"Y"_s, u"Z"_s, u"W"_s}), u"4명 모두 참석"_s},
        {3, true, plan(u"p"_s, u"g"_s, u"me"_s, {u"Y"_s, u"Z"_s, u"gone"_s}), u"4명 모두 참석"_s},
        {2, false, plan(u"p"_s, u"d"_s, u"me"_s, {}), u"응답을 기다려요"_s},
        {2, false, plan(u"p"_s, u"d"_s, u"Y"_s, {}), u"내 응답을 기다려요"_s},
        {2, false, plan(u"p"_s, u"d"_s, u"Y"_s, {u"me"_s}), u"참석 확정"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(planStatusText(c.members, c.isGroup, u"me"_s, c.plan), c.status) << c.status.toStdString();
}

TEST(PlanTime, ADayOrMoreIsAllDayAndAnythingShorterReadsItsStart)
{
    const QDateTime seven(QDate(2026, 12, 15), QTime(19, 0));
    EXPECT_EQ((PlanView{.plan = plan(u"p"_s, u"d"_s, u"me"_s, {}, seven, seven.addDays(1))}.timeText()),
              u"하루 종일"_s);
    // One minute short of 24 hours is no longer all day, even though the plan runs into the next
    // date.
    EXPECT_EQ((PlanView{.plan = plan(u"p"_s, u"d"_s, u"me"_s, {}, seven, seven.addDays(1).addSecs(-60))}.timeText()),
              u"오후 7시"_s);
}

TEST(PlanViews, PlansOfUnlistedRoomsAreLeftOutAndEachRoomWaitsOnItsFirstOpenPlan)
{
    const QList<Conversation> visible{dm(u"d"_s, u"Y"_s, u"윤"_s),
                                      group(u"g"_s, {u"Y"_s, u"Z"_s, u"X"_s}, {u"윤2"_s, u"제트"_s}, u"모임"_s)};
    const RoomPeople people = roomPeople(visible, u"me"_s, {});
    // Plan p1 belongs to a room that isn't visible and drops out. The other four keep their order,
    // so p2 is view 0 and p5 is view 3.
    const QList<PlanView> views =
        planViews({plan(u"p1"_s, u"hidden"_s, u"me"_s, {}), plan(u"p2"_s, u"g"_s, u"Z"_s, {u"me"_s, u"Y"_s, u"X"_s}),
                   plan(u"p3"_s, u"g"_s, u"me"_s, {u"X"_s}), plan(u"p4"_s, u"g"_s, u"me"_s, {}),
                   plan(u"p5"_s, u"d"_s, u"Y"_s, {})},
                  visible, people, u"me"_s);
    ASSERT_EQ(views.size(), 4);
    EXPECT_EQ(views.at(0).plan.id, u"p2"_s);
    // The group's member ids leave out the user, who is added: three ids make 4 members.
    EXPECT_EQ(views.at(0).memberCount, 4);
    EXPECT_EQ(views.at(0).roomName, u"모임"_s);
    // The sender Z comes first, then the accepted in their order. Y has the name from the
    // one-to-one room, and X is empty for want of a nickname.
    EXPECT_EQ(views.at(0).attendeeNames, (QStringList{u"제트"_s, u"나"_s, u"윤"_s, u""_s}));
    EXPECT_EQ(views.at(0).attendeeColors.at(1), std::nullopt) << "the user is drawn in the accent";
    EXPECT_EQ(views.at(0).attendeeColors.at(3), PersonColor(friendColorFor(u"X"_s)));
    EXPECT_EQ(views.at(0).status, u"4명 모두 참석"_s);
    EXPECT_EQ(views.at(3).memberCount, 2) << "a room without member ids counts its other user";
    EXPECT_EQ(views.at(3).status, u"내 응답을 기다려요"_s);

    const QHash<QString, int> waiting = waitingCounts(views);
    // All 4 attend p2, so it isn't open. In p3 the sender and X make 2 of 4, leaving 2; p4 would
    // leave 3 but comes later.
    EXPECT_EQ(waiting.value(u"g"_s), 2) << "p3, the first plan of the room still waiting";
    EXPECT_EQ(waiting.value(u"d"_s), 1);
}

class SocialInputsProvider : public test::ChatProviderTest
{
protected:
    std::unique_ptr<state::Container> container = makeChatContainer();
};

TEST_F(SocialInputsProvider, SignedOutThereIsNoServiceAndSignedInTheTabFollowsHidingAndMuting)
{
    const auto kept = container->listen(
        socialInputsProvider, [](const SocialInputs &) {}, state::Fire::immediately);
    settle();
    EXPECT_FALSE(container->read(socialInputsProvider).hasService);

    // The rooms and plans are set before the sign-in, so that its first fetch finds them. The last
    // message of d falls exactly on the moment used for hiding below, which is not late enough to
    // bring the room back.
    chatOf(u"A"_s).rooms = {withLastAt(dm(u"d"_s, u"Y"_s, u"윤"_s), kHiddenAt), group(u"g"_s, {u"Y"_s, u"Z"_s})};
    // The provider deals with upcoming plans, so this one is placed relative to the current time
    // instead of at the fixed moment.
    const QDateTime tomorrow = veltoNow().addDays(1);
    chatOf(u"A"_s).plans = {plan(u"p"_s, u"d"_s, u"A"_s, {}, tomorrow, tomorrow.addSecs(3600))};
    signIn(*container, u"A"_s);
    SocialInputs tab = container->read(socialInputsProvider);
    EXPECT_TRUE(tab.hasService);
    EXPECT_EQ(tab.myId, u"A"_s);
    EXPECT_FALSE(tab.loading);
    EXPECT_EQ(idsOf(tab.visible), (QStringList{u"d"_s, u"g"_s}));
    EXPECT_EQ(tab.waiting.value(u"d"_s), 1);

    container->notifier(hiddenChatsProvider).hide(u"d"_s, kHiddenAt);
    container->notifier(mutedChatsProvider).toggle(u"g"_s);
    settle();
    // The value read earlier is a copy and doesn't follow the graph, so it has to be read again
    // after the changes.
    tab = container->read(socialInputsProvider);
    EXPECT_EQ(idsOf(tab.visible), (QStringList{u"g"_s}));
    EXPECT_TRUE(tab.plans.isEmpty()) << "the plan of a hidden room is left out";
    EXPECT_TRUE(tab.muted.contains(u"g"_s));
}

// The hidden rooms are read from the store after the room list came: until then the tab lists
// nothing and waits, rather than showing a hidden room for a moment.
TEST_F(SocialInputsProvider, NoRoomIsListedBeforeTheHiddenOnesAreKnown)
{
    const auto kept = container->listen(
        socialInputsProvider, [](const SocialInputs &) {}, state::Fire::immediately);
    chatOf(u"A"_s).rooms = {withLastAt(dm(u"d"_s, u"Y"_s, u"윤"_s), kHiddenAt), group(u"g"_s, {u"Y"_s, u"Z"_s})};
    prefs->hidden[u"A"_s].insert(u"d"_s, kHiddenAt.toMSecsSinceEpoch());
    // Loads are held before the sign-in, so the rooms can arrive while the user's hidden ones are
    // still unknown.
    prefs->holdLoads();
    signIn(*container, u"A"_s);
    SocialInputs tab = container->read(socialInputsProvider);
    EXPECT_TRUE(tab.visible.isEmpty()) << "the hidden room would show";
    EXPECT_TRUE(tab.loading);

    prefs->release();
    settle();
    tab = container->read(socialInputsProvider);
    // Only g is left: d goes from not listed to hidden without having been shown.
    EXPECT_EQ(idsOf(tab.visible), QStringList{u"g"_s});
    EXPECT_FALSE(tab.loading);
}

} // namespace
} // namespace velto
