#include "models/chat_rules.h"
#include "support/record_ids.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

using namespace Qt::Literals::StringLiterals;

QDateTime at(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute, second));
}

ChatMessage message(const QString &id, const QString &sender, const MicroDateTime &createdAt, bool deleted = false)
{
    return ChatMessage{.id = id, .senderId = sender, .createdAt = createdAt, .deleted = deleted};
}

TEST(UnreadOwnMessageIds, MineNotDeletedAndAfterTheOtherReadTime)
{
    const QList<ChatMessage> messages{
        message(u"m1"_s, u"me"_s, at(10, 0)),       message(u"m2"_s, u"other"_s, at(10, 1)),
        message(u"m3"_s, u"me"_s, at(10, 2), true), message(u"m4"_s, u"me"_s, at(10, 3)),
        message(u"m5"_s, u"me"_s, at(10, 5)),
    };
    struct Case {
        const char *name;
        std::optional<QDateTime> readAt;
        QStringList expected;
    };
    const Case cases[] = {
        {"never read", std::nullopt, {u"m1"_s, u"m4"_s, u"m5"_s}},
        {"read before all", at(9, 0), {u"m1"_s, u"m4"_s, u"m5"_s}},
        {"read exactly at m4", at(10, 3), {u"m5"_s}},
        {"read a second before m4", at(10, 2, 59), {u"m4"_s, u"m5"_s}},
        {"read after all", at(11, 0), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unreadOwnMessageIds(messages, u"me"_s, c.readAt).values(), c.expected) << c.name;

    const QList<ChatMessage> reversed(messages.crbegin(), messages.crend());
    EXPECT_EQ(unreadOwnMessageIds(reversed, u"me"_s, std::nullopt).values(), (QStringList{u"m5"_s, u"m4"_s, u"m1"_s}))
        << "message order is kept";
}

TEST(UnreadCountOf, CountsOthersWhoHaveNotReadIt)
{
    const ChatMessage sent = message(u"m"_s, u"B"_s, at(12, 0));
    const GroupMember me{.userId = u"A"_s, .readAt = std::nullopt, .isMe = true};
    const GroupMember sender{.userId = u"B"_s, .readAt = std::nullopt};
    const GroupMember never{.userId = u"C"_s, .readAt = std::nullopt};
    const GroupMember after{.userId = u"D"_s, .readAt = at(12, 1)};
    const GroupMember exactly{.userId = u"E"_s, .readAt = at(12, 0)};
    const GroupMember before{.userId = u"F"_s, .readAt = at(11, 59)};
    struct Case {
        const char *name;
        QList<GroupMember> members;
        int expected;
    };
    const Case cases[] = {
        {"me, the sender, one never read, one read after", {me, sender, never, after}, 1},
        {"read exactly at the message", {me, sender, exactly}, 0},
        {"read before the message", {me, sender, before, never}, 2},
        {"nobody else", {me, sender}, 0},
        {"no members", {}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unreadCountOf(sent, c.members), c.expected) << c.name;
}

TEST(UnreadParticipants, KeepsGivenOrder)
{
    const ChatMessage sent = message(u"m"_s, u"B"_s, at(12, 0));
    const QList<ChatParticipant> participants{
        {.userId = u"E"_s, .nickname = u"이"_s, .readAt = at(11, 0)},
        {.userId = u"B"_s, .nickname = u"비"_s, .readAt = std::nullopt},
        {.userId = u"D"_s, .nickname = u"디"_s, .readAt = at(12, 0)},
        {.userId = u"C"_s, .nickname = u"씨"_s, .readAt = std::nullopt},
        {.userId = u"F"_s, .nickname = u"에프"_s, .readAt = at(13, 0)},
    };
    QStringList unread;
    for (const ChatParticipant &p : unreadParticipants(sent, participants))
        unread.append(p.userId);
    EXPECT_EQ(unread, (QStringList{u"E"_s, u"C"_s}));
}

TEST(SortedMessages, OnePerIdByTimeThenId)
{
    struct Case {
        const char *name;
        QList<ChatMessage> messages;
        QStringList expected;
    };
    const Case cases[] = {
        {"equal times order by id",
         {message(u"b"_s, u"u"_s, at(9, 0)), message(u"a"_s, u"u"_s, at(9, 0))},
         {u"a"_s, u"b"_s}},
        {"time before id", {message(u"a"_s, u"u"_s, at(10, 0)), message(u"z"_s, u"u"_s, at(9, 0))}, {u"z"_s, u"a"_s}},
        {"ids by code unit", {message(u"a"_s, u"u"_s, at(9, 0)), message(u"B"_s, u"u"_s, at(9, 0))}, {u"B"_s, u"a"_s}},
        {"repeated id listed once at its last time",
         {message(u"x"_s, u"u"_s, at(8, 0)), message(u"y"_s, u"u"_s, at(9, 0)), message(u"x"_s, u"u"_s, at(10, 0))},
         {u"y"_s, u"x"_s}},
        {"microseconds apart in one millisecond",
         {message(u"a"_s, u"u"_s, MicroDateTime(at(9, 0), 2)), message(u"b"_s, u"u"_s, MicroDateTime(at(9, 0), 1))},
         {u"b"_s, u"a"_s}},
        {"empty", {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(test::idsOf(sortedMessages(c.messages)), c.expected) << c.name;

    ChatMessage first = message(u"x"_s, u"u"_s, at(9, 0));
    first.body = u"처음"_s;
    ChatMessage edited = first;
    edited.body = u"고침"_s;
    edited.deleted = true;
    const QList<ChatMessage> sorted = sortedMessages({first, edited});
    ASSERT_EQ(sorted.size(), 1);
    EXPECT_EQ(sorted.front().body, u"고침"_s);
    EXPECT_TRUE(sorted.front().deleted);
}

TEST(ReactorName, IsMeTheRoomsTitleAMembersNicknameOrUnknown)
{
    const QList<GroupMember> members{{.userId = u"me"_s, .nickname = u"나의 별명"_s, .isMe = true},
                                     {.userId = u"B"_s, .nickname = u"서준"_s},
                                     {.userId = u"C"_s, .nickname = QString()}};
    struct Case {
        QString userId;
        QString otherId;
        QList<GroupMember> members;
        QString expected;
    };
    const Case cases[] = {
        {u"me"_s, u"B"_s, {}, u"나"_s},
        {u"me"_s, QString(), members, u"나"_s},
        {u"B"_s, u"B"_s, {}, u"벤"_s},
        {u"B"_s, QString(), members, u"서준"_s},
        {u"C"_s, QString(), members, QString()},
        {u"gone"_s, QString(), members, u"알 수 없는 사람"_s},
        {u"gone"_s, u"B"_s, {}, u"알 수 없는 사람"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(reactorName(c.userId, u"me"_s, c.otherId, u"벤"_s, c.members), c.expected)
            << c.userId.toStdString() << " with other " << c.otherId.toStdString();
    }
}

} // namespace
} // namespace velto

namespace velto {
namespace {

TEST(CardConflicts, TimedOverlapIsStrictAndAllDayLooksAtTheCardsStartDate)
{
    using namespace Qt::Literals::StringLiterals;
    const auto timed = [](const QDateTime &start, const QDateTime &end) {
        return Event{.id = u"e"_s, .title = u"내 일정"_s, .startAt = start, .endAt = end};
    };
    const auto day = [](int d, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, d), QTime(hour, minute)); };
    const EventCard card{.title = u"카드"_s, .start = day(5, 10), .end = day(5, 11)};
    EventCard allDayCard = card;
    allDayCard.allDay = true;
    allDayCard.start = day(5, 0);
    allDayCard.end = day(6, 0);
    Event allDayEvent = timed(day(5, 0), day(6, 0));
    allDayEvent.allDay = true;
    struct Case {
        const char *name;
        EventCard card;
        Event event;
        bool expected;
    };
    const Case cases[] = {
        {"one minute of overlap at the end", card, timed(day(5, 10, 59), day(5, 12)), true},
        {"one minute of overlap at the start", card, timed(day(5, 9), day(5, 10, 1)), true},
        {"touching after", card, timed(day(5, 11), day(5, 12)), false},
        {"touching before", card, timed(day(5, 9), day(5, 10)), false},
        {"inside", card, timed(day(5, 10, 15), day(5, 10, 30)), true},
        {"another day", card, timed(day(6, 10), day(6, 11)), false},
        {"all-day card against a timed entry that day", allDayCard, timed(day(5, 20), day(5, 21)), true},
        {"all-day card against one of the day before ending at midnight", allDayCard, timed(day(4, 22), day(5, 0)),
         false},
        {"timed card against an all-day entry that day", card, allDayEvent, true},
        {"timed card against an all-day entry the next day", card,
         [&] {
             Event next = allDayEvent;
             next.startAt = day(6, 0);
             next.endAt = day(7, 0);
             return next;
         }(),
         false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cardConflicts(c.card, {c.event}), c.expected) << c.name;
    EXPECT_FALSE(cardConflicts(card, {})) << "no entries, no clash";
}

} // namespace
} // namespace velto
