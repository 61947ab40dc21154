/*
 * Checks both directions of the chat service's traffic. Each test sets canned replies on a
 * ChatWire, runs an operation of its service to completion, then looks at the recorded request,
 * the parsed result or the message of the failure. Replies must be set before the operation is
 * called, because the service talks to the wire during the call. Where a test loops over cases,
 * each case gets a fresh wire, so recorded requests and canned replies do not leak between them.
 * The small row builders supply plausible server rows, and the tests vary only the keys they are
 * about.
 */
#include "chat_wire.h"
#include "support/record_ids.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// What the chat service sends for each operation, and how it reads the answers and failures.
namespace velto {
namespace {

using test::ChatWire;

// A body that is not a JSON object comes back as an empty object. Since the expected parameters in
// the table below are never empty, such a body shows up as a mismatch and not as a crash.
QJsonObject bodyOf(const test::RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Lets operations that return a value share one table with those that return none. The task is
// taken by value so that this coroutine owns it while it waits, and a failure inside it still
// reaches the caller through co_await.
template <typename T>
QCoro::Task<> discarding(QCoro::Task<T> task)
{
    (void)co_await std::move(task);
}

// One table covers the operations that are a single procedure call. A new operation of that sort
// needs a row here with its procedure name and its full set of parameters.
TEST(ChatRequests, EachOperationCallsItsProcedureWithItsParametersExactly)
{
    // The colour, 4291322426, is 0xFFC8623A, which is above the largest signed 32-bit number,
    // 2147483647. A conversion through int on the way to JSON would therefore change it and fail
    // the comparison.
    const EventCard card{.title = u"회의"_s,
                         .start = test::at(2026, 3, 5, 9),
                         .end = test::at(2026, 3, 5, 10, 30),
                         .allDay = false,
                         .color = 4291322426};
    // The times are written as wall clocks without a zone, down to the second. The colour is
    // spelled as a double, which holds this integer exactly.
    const QJsonObject cardPayload{{u"title"_s, u"회의"_s},
                                  {u"start"_s, u"2026-03-05T09:00:00"_s},
                                  {u"end"_s, u"2026-03-05T10:30:00"_s},
                                  {u"allDay"_s, false},
                                  {u"color"_s, 4291322426.0}};
    // Someone has already accepted here, so that the sendPlan case can show that the accepted list
    // stays out of what is sent.
    const PlanProposal plan{.title = u"저녁"_s,
                            .start = test::at(2026, 3, 6, 19),
                            .end = test::at(2026, 3, 6, 21),
                            .acceptedBy = {u"someone"_s}};
    // The anonymous flag is left unset on purpose: the createPoll case expects it to be sent as an
    // explicit false, not left out.
    const PollDraft draft{.question = u"어디서?"_s, .options = {u"강남"_s, u"홍대"_s}, .multi = true};
    // A row of the table: the call to make, the procedure it must reach and the exact parameters.
    // The procedure name serves twice, for setting the reply and for finding the request
    // afterwards.
    struct Case {
        const char *name;
        std::function<QCoro::Task<>(ChatService &)> call;
        QByteArray procedure;
        QJsonObject params;
    };
    const Case cases[] = {
        {"openDm",
         [](ChatService &s) { return discarding(s.openDm(u"u2"_s)); },
         "get_or_create_dm",
         {{u"p_friend"_s, u"u2"_s}}},
        {"send keeps the body as typed",
         [](ChatService &s) { return s.send(u"c1"_s, u"  안녕 \n"_s, u"m9"_s); },
         "send_message",
         {{u"p_conv"_s, u"c1"_s}, {u"p_body"_s, u"  안녕 \n"_s}, {u"p_id"_s, u"m9"_s}}},
        {"sendEventCard",
         [card](ChatService &s) { return s.sendEventCard(u"c1"_s, card, u"m9"_s); },
         "send_event_card",
         {{u"p_conv"_s, u"c1"_s}, {u"p_payload"_s, cardPayload}, {u"p_id"_s, u"m9"_s}}},
        {"sendEventCard without a theme",
         [card](ChatService &s) {
             // The captured card is const inside the lambda, so the variation is made on a copy.
             EventCard plain = card;
             // A card without a colour still sends the key, with null as its value. Leaving the
             // key out would not equal the expected payload.
             plain.color.reset();
             plain.allDay = true;
             return s.sendEventCard(u"c1"_s, plain, u"m9"_s);
         },
         "send_event_card",
         {{u"p_conv"_s, u"c1"_s},
          {u"p_payload"_s, QJsonObject{{u"title"_s, u"회의"_s},
                                       {u"start"_s, u"2026-03-05T09:00:00"_s},
                                       {u"end"_s, u"2026-03-05T10:30:00"_s},
                                       {u"allDay"_s, true},
                                       {u"color"_s, QJsonValue::Null}}},
          {u"p_id"_s, u"m9"_s}}},
        {"deleteMessage",
         [](ChatService &s) { return s.deleteMessage(u"m1"_s); },
         "delete_message",
         {{u"p_id"_s, u"m1"_s}}},
        {"pinMessage",
         [](ChatService &s) { return s.pinMessage(u"c1"_s, u"m1"_s); },
         "pin_message",
         {{u"p_conv"_s, u"c1"_s}, {u"p_message"_s, u"m1"_s}}},
        {"unpinMessage",
         [](ChatService &s) { return s.unpinMessage(u"c1"_s); },
         "unpin_message",
         {{u"p_conv"_s, u"c1"_s}}},
        {"markRead",
         [](ChatService &s) { return s.markRead(u"c1"_s); },
         "mark_conversation_read",
         {{u"p_conv"_s, u"c1"_s}}},
        {"createGroup without a title sends null",
         [](ChatService &s) {
             // A missing title travels as an explicit null, so the procedure receives both of its
             // parameters either way.
             return discarding(s.createGroup({u"a"_s, u"b"_s}, std::nullopt));
         },
         "create_group",
         {{u"p_title"_s, QJsonValue::Null}, {u"p_members"_s, QJsonArray{u"a"_s, u"b"_s}}}},
        {"createGroup with a title",
         [](ChatService &s) {
             // The members are given as b, a and expected as b, a, which shows that the list is
             // neither sorted nor otherwise rearranged. The case above, with a, b, could not tell
             // the difference.
             return discarding(s.createGroup({u"b"_s, u"a"_s}, u"모임"_s));
         },
         "create_group",
         {{u"p_title"_s, u"모임"_s}, {u"p_members"_s, QJsonArray{u"b"_s, u"a"_s}}}},
        {"leaveGroup", [](ChatService &s) { return s.leaveGroup(u"c1"_s); }, "leave_group", {{u"p_conv"_s, u"c1"_s}}},
        {"renameGroup",
         [](ChatService &s) { return s.renameGroup(u"c1"_s, u"새 이름"_s); },
         "rename_group",
         {{u"p_conv"_s, u"c1"_s}, {u"p_title"_s, u"새 이름"_s}}},
        {"renameGroup back to the members' names",
         [](ChatService &s) { return s.renameGroup(u"c1"_s, std::nullopt); },
         "rename_group",
         {{u"p_conv"_s, u"c1"_s}, {u"p_title"_s, QJsonValue::Null}}},
        {"addGroupMembers",
         [](ChatService &s) { return s.addGroupMembers(u"c1"_s, {u"d"_s}); },
         "add_group_members",
         {{u"p_conv"_s, u"c1"_s}, {u"p_members"_s, QJsonArray{u"d"_s}}}},
        {"sendPlan leaves the accepted list out and names its sending",
         [plan](ChatService &s) { return s.sendPlan(u"c1"_s, plan, u"m9"_s, u"s4"_s); },
         "send_plan",
         {{u"p_conv"_s, u"c1"_s},
          {u"p_payload"_s, QJsonObject{{u"title"_s, u"저녁"_s},
                                       {u"start"_s, u"2026-03-06T19:00:00"_s},
                                       {u"end"_s, u"2026-03-06T21:00:00"_s}}},
          {u"p_id"_s, u"m9"_s},
          {u"p_sending"_s, u"s4"_s}}},
        {"acceptPlan",
         [](ChatService &s) { return s.acceptPlan(u"m1"_s); },
         "accept_plan",
         {{u"p_message"_s, u"m1"_s}}},
        {"createPoll sends the option texts",
         [draft](ChatService &s) { return s.createPoll(u"c1"_s, draft, u"m9"_s); },
         "send_poll",
         {{u"p_conv"_s, u"c1"_s},
          {u"p_payload"_s, QJsonObject{{u"question"_s, u"어디서?"_s},
                                       {u"options"_s, QJsonArray{u"강남"_s, u"홍대"_s}},
                                       {u"multi"_s, true},
                                       {u"anonymous"_s, false}}},
          {u"p_id"_s, u"m9"_s}}},
        {"votePoll keeps the selection's order",
         [](ChatService &s) {
             // Chosen out of numeric order so that sorting the options on the way out would be
             // noticed.
             return s.votePoll(u"m1"_s, {u"o3"_s, u"o1"_s});
         },
         "vote_poll",
         {{u"p_message"_s, u"m1"_s}, {u"p_options"_s, QJsonArray{u"o3"_s, u"o1"_s}}}},
        {"votePoll with nothing chosen sends an empty list",
         [](ChatService &s) { return s.votePoll(u"m1"_s, {}); },
         "vote_poll",
         {{u"p_message"_s, u"m1"_s}, {u"p_options"_s, QJsonArray()}}},
        {"closePoll", [](ChatService &s) { return s.closePoll(u"m1"_s); }, "close_poll", {{u"p_message"_s, u"m1"_s}}},
        {"react by the kind's name",
         [](ChatService &s) { return s.react(u"c1"_s, u"m1"_s, ReactionKind(ReactionKind::heart)); },
         "react_message",
         {{u"p_message"_s, u"m1"_s}, {u"p_kind"_s, u"heart"_s}}},
    };
    // The wire is built inside the loop, so the count of requests below belongs to this case
    // alone.
    for (const Case &c : cases) {
        ChatWire wire;
        // Every procedure is answered with a text because openDm and createGroup must read a room
        // id from the reply and fail on anything else. The remaining cases do not look at what was
        // answered.
        wire.answerProcedure(c.procedure, u"room"_s);
        // Waits until the operation has finished, so its request is already recorded when the wire
        // is asked for it.
        test::waitForTask(c.call(*wire.service));
        // Requests are looked up by the expected path, so a call to a wrong procedure gives a
        // count of 0 and a repeated call gives 2.
        const QList<test::RecordedRequest> sent = wire.requestsTo("/rest/v1/rpc/" + c.procedure);
        // This has to be an ASSERT, since the next lines take the first element, which an empty
        // list does not have. It also ends the test, so the cases after a failing one do not run.
        ASSERT_EQ(sent.size(), 1) << c.name;
        EXPECT_EQ(sent.first().method, "POST") << c.name;
        // JSON objects compare without regard to the order of their keys, but a missing, extra or
        // differently typed value makes them unequal. The raw body is printed because it shows
        // what was really sent.
        EXPECT_EQ(bodyOf(sent.first()), c.params) << c.name << ": " << sent.first().body.toStdString();
    }
}

// A complete one-to-one row whose other fields follow from the id: for "ten" the other person is
// "u-ten". A default QJsonValue as lastAt is JSON null and stands for a room without messages.
QJsonObject dmRow(const QString &id, const QJsonValue &lastAt)
{
    return {{u"conversation_id"_s, id},
            {u"other_id"_s, u"u-"_s + id},
            {u"other_nickname"_s, u"상대 "_s + id},
            {u"can_send"_s, true},
            {u"unread"_s, 1},
            {u"last_body"_s, u"안녕"_s},
            {u"last_kind"_s, u"text"_s},
            {u"last_at"_s, lastAt}};
}

// The two lists come from separate procedures and are merged by the time of the last message, so a
// group can stand between two one-to-one rooms.
TEST(ChatRooms, OneToOneRoomsThenGroupsLatestMessageFirstRoomsWithoutMessagesLast)
{
    ChatWire wire;
    // The rows are given out of order, with 01:00 first, then no time, then 02:00. The group at
    // 01:30 must end up between the two dated rooms, which gives 02:00, 01:30, 01:00 and then the
    // undated ones.
    wire.answerProcedure("my_conversations",
                         QJsonArray{dmRow(u"ten"_s, u"2026-03-05T01:00:00+00:00"_s), dmRow(u"none"_s, QJsonValue()),
                                    dmRow(u"eleven"_s, u"2026-03-05T02:00:00Z"_s)});
    // The empty group lacks the last_at key altogether, while the one-to-one room "none" has it as
    // null. Both must count as having no messages.
    wire.answerProcedure("my_group_conversations", QJsonArray{QJsonObject{{u"conversation_id"_s, u"group-empty"_s}},
                                                              QJsonObject{{u"conversation_id"_s, u"group-half"_s},
                                                                          {u"last_at"_s, u"2026-03-05T01:30:00"_s}}});
    const QList<Conversation> rooms = test::waitForTask(wire.service->conversations());
    const QStringList ids = test::idsOf(rooms);
    // The checks below take slices and an index from the list, so a wrong size stops the test
    // here.
    ASSERT_EQ(ids.size(), 5);
    EXPECT_EQ(ids.mid(0, 3), (QStringList{u"eleven"_s, u"group-half"_s, u"ten"_s}));
    // Compared as a set, because the test leaves open how two rooms without messages are ordered
    // between themselves.
    EXPECT_EQ(QSet<QString>(ids.begin() + 3, ids.end()), (QSet<QString>{u"none"_s, u"group-empty"_s}));
    // Stamps without a zone are UTC.
    EXPECT_EQ(rooms[1].lastAt, MicroDateTime(QDateTime(QDate(2026, 3, 5), QTime(1, 30), Qt::UTC)));
}

// One row gives the keys values that differ from their fallbacks, the other has little more than
// its id. Together they separate a value that was read from one that was filled in.
TEST(ChatRooms, OneToOneRowsReadEachKeyWithItsFallback)
{
    ChatWire wire;
    // The count arrives as 3.0 and the time carries an offset of nine hours, so both need
    // converting. In the second row some keys are null and others absent, and both forms must lead
    // to the fallback.
    wire.answerProcedure("my_conversations", QJsonArray{QJsonObject{{u"conversation_id"_s, u"full"_s},
                                                                    {u"other_id"_s, u"u2"_s},
                                                                    {u"other_nickname"_s, u"민지"_s},
                                                                    {u"can_send"_s, true},
                                                                    {u"unread"_s, 3.0},
                                                                    {u"last_body"_s, u"<b>안녕</b>"_s},
                                                                    {u"last_kind"_s, u"plan"_s},
                                                                    {u"last_at"_s, u"2026-03-05T09:00:00+09:00"_s},
                                                                    {u"last_sender_id"_s, u"u2"_s},
                                                                    {u"last_deleted"_s, true}},
                                                        QJsonObject{{u"conversation_id"_s, u"bare"_s},
                                                                    {u"other_id"_s, QJsonValue::Null},
                                                                    {u"can_send"_s, QJsonValue::Null}}});
    wire.answerProcedure("my_group_conversations", QJsonArray());
    const QList<Conversation> rooms = test::waitForTask(wire.service->conversations());
    ASSERT_EQ(rooms.size(), 2);
    // The index relies on the order of the list: this row has a last message, so it comes before
    // the bare one, which has none.
    const Conversation &full = rooms[0];
    EXPECT_EQ(full.kind, u"dm"_s);
    EXPECT_EQ(full.otherId, u"u2"_s);
    EXPECT_EQ(full.name, u"민지"_s);
    EXPECT_TRUE(full.canSend);
    EXPECT_EQ(full.unread, 3);
    // The tags come through untouched: the body is neither stripped nor escaped when it is read.
    EXPECT_EQ(full.lastBody, u"<b>안녕</b>"_s);
    EXPECT_EQ(full.lastKind, u"plan"_s);
    // 09:00 at +09:00 is 00:00 UTC on the same day.
    EXPECT_EQ(full.lastAt, MicroDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0), Qt::UTC)));
    // QDateTime compares instants, so a UTC value and a local one can be equal. The time spec
    // therefore needs a check of its own.
    EXPECT_EQ(full.lastAt->dateTime().timeSpec(), Qt::LocalTime);
    EXPECT_EQ(full.lastSenderId, u"u2"_s);
    EXPECT_TRUE(full.lastDeleted);
    // These three are filled for groups. In a one-to-one room they must be unset, which is not the
    // same as being set to an empty text or list.
    EXPECT_FALSE(full.title || full.memberIds || full.memberNicknames);
    const Conversation &bare = rooms[1];
    EXPECT_EQ(bare.otherId, QString());
    EXPECT_EQ(bare.name, QString());
    EXPECT_FALSE(bare.canSend) << "a room without can_send takes no messages";
    EXPECT_EQ(bare.unread, 0);
    EXPECT_EQ(bare.lastKind, u"text"_s);
    EXPECT_FALSE(bare.lastAt || bare.lastSenderId);
    EXPECT_FALSE(bare.lastDeleted);
}

// Group rows have no can_send key here, yet the room takes messages. In a one-to-one row a missing
// permission would mean the opposite.
TEST(ChatRooms, GroupRowsNameUntitledRoomsAfterTheirMembersAndAlwaysTakeMessages)
{
    ChatWire wire;
    wire.answerProcedure("my_conversations", QJsonArray());
    // Four members are one more than the name spells out: the first three nicknames are joined by
    // a middle dot, and the remaining 4 - 3 = 1 is given as a count, "외 1명".
    wire.answerProcedure("my_group_conversations",
                         QJsonArray{QJsonObject{{u"conversation_id"_s, u"untitled"_s},
                                                {u"member_ids"_s, QJsonArray{u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
                                                {u"member_nicknames"_s, QJsonArray{u"가"_s, u"나"_s, u"다"_s, u"라"_s}},
                                                {u"title"_s, QJsonValue::Null}},
                                    QJsonObject{{u"conversation_id"_s, u"titled"_s}, {u"title"_s, u"동아리"_s}}});
    const QList<Conversation> rooms = test::waitForTask(wire.service->conversations());
    // Neither row has a last message, and the indexes below expect them in the order in which the
    // server listed them.
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(rooms[0].kind, u"group"_s);
    EXPECT_EQ(rooms[0].name, u"가·나·다 외 1명"_s);
    // The made-up name goes into name alone. Keeping title unset lets a caller tell it from a name
    // that somebody gave the room.
    EXPECT_FALSE(rooms[0].title) << "no stored title";
    EXPECT_EQ(rooms[0].memberIds, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_TRUE(rooms[0].canSend);
    EXPECT_EQ(rooms[0].otherId, QString());
    EXPECT_EQ(rooms[1].name, u"동아리"_s);
    EXPECT_EQ(rooms[1].title, u"동아리"_s);
    // With the member keys absent, a group still gets lists that are set and empty, unlike a
    // one-to-one room, where they are unset.
    EXPECT_EQ(rooms[1].memberIds, QStringList());
    EXPECT_EQ(rooms[1].memberNicknames, QStringList());
}

// An error status with a refusal body costs only the groups, and that holds for 500 as well as
// 403. A broken connection or a reply of the wrong shape fails the whole call, even though the
// one-to-one rooms had arrived.
TEST(ChatRooms, AGroupListTheServerRefusesLeavesTheOneToOneRoomsAndAnyOtherFailureFailsTheList)
{
    // The last two cases are successful replies that cannot be read: an object in place of the
    // list, and a row that lacks conversation_id. Neither may pass for an empty group list.
    const struct {
        const char *name;
        test::FakeResponse groups;
        std::optional<QString> failure; // none: the one-to-one rooms come back
    } cases[] = {
        {"refused by the server", test::refusalReply(u"permission denied"_s, 403), std::nullopt},
        {"server error", test::refusalReply(u"boom"_s, 500), std::nullopt},
        {"lost connection", test::FakeResponse{.hangUp = true}, u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {"not a list", test::jsonReply(QJsonObject()), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {"a row without its id", test::jsonReply(QJsonArray{QJsonObject{{u"title"_s, u"x"_s}}}),
         u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
    };
    for (const auto &c : cases) {
        ChatWire wire;
        // The one-to-one list succeeds in each case, so the outcome depends on the group reply
        // alone.
        wire.answerProcedure("my_conversations", QJsonArray{dmRow(u"dm"_s, QJsonValue())});
        // Set by its full path, because these replies need their own status or a dropped
        // connection, not just a JSON value.
        wire.answer("/rest/v1/rpc/my_group_conversations", c.groups);
        if (c.failure) {
            EXPECT_EQ(test::failureMessageOf(wire.service->conversations()), *c.failure) << c.name;
        } else {
            EXPECT_EQ(test::idsOf(test::waitForTask(wire.service->conversations())), QStringList{u"dm"_s}) << c.name;
        }
    }
}

// The server's text is searched for known fragments in a fixed order and the first match decides
// the message. A text without a match is quoted in the general message, and the status is looked
// at before the text.
TEST(ChatFailures, ServerRefusalsMapByTheirFirstMatchingTextServerTroubleReadsAsNetworkTrouble)
{
    // The first text contains "group limit", "blocked" and "not friends", and must give the group
    // limit message; the next three also hold "blocked" or "not friends" next to a more specific
    // phrase. Moving a general fragment ahead of a specific one would break these. "Blocked by
    // Group Limit" matches nothing because letter case counts. The 500 reply contains "not
    // friends" and is still reported as network trouble.
    const struct {
        test::FakeResponse reply;
        QString message;
    } cases[] = {
        {test::refusalReply(u"group limit reached: at most 20 members; blocked; not friends"_s),
         u"단체방은 최대 20명까지예요"_s},
        {test::refusalReply(u"need at least 2 friends for a group, not friends"_s), u"친구를 2명 이상 골라 주세요"_s},
        {test::refusalReply(u"blocked: no messages can be sent in this room (not friends)"_s),
         u"이 대화방에는 메시지를 보낼 수 없어요"_s},
        {test::refusalReply(u"blocked: the proposer and you are parted by a block"_s),
         u"이 약속에는 참석할 수 없어요"_s},
        {test::refusalReply(u"not friends"_s), u"친구가 아니라서 메시지를 보낼 수 없어요"_s},
        {test::refusalReply(u"Blocked by Group Limit"_s), u"처리하지 못했어요 (Blocked by Group Limit)"_s},
        {test::refusalReply(u"conversation not found"_s, 404), u"처리하지 못했어요 (conversation not found)"_s},
        {test::FakeResponse{.hangUp = true}, u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {test::FakeResponse{.status = 200, .body = "{not json"}, u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {test::refusalReply(u"injected failure"_s, 503), u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {test::refusalReply(u"not friends, said the broken server"_s, 500),
         u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
        {test::FakeResponse{.status = 504, .body = "<html>Gateway Timeout</html>"},
         u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s},
    };
    // All the replies go through send, including those about groups and plans, so the choice of
    // message is seen to depend on the reply and not on the operation that failed.
    for (const auto &c : cases) {
        ChatWire wire;
        // The full path is used so that each case can set its status, a raw body that is no JSON,
        // or a hang-up.
        wire.answer("/rest/v1/rpc/send_message", c.reply);
        EXPECT_EQ(test::failureMessageOf(wire.service->send(u"c1"_s, u"hi"_s, u"m1"_s)), c.message)
            << c.reply.body.data();
    }
}

// The reply is well-formed JSON that arrives without an error, but it cannot serve as a room id.
// Both operations that return an id must fail instead of handing on an empty or converted one,
// such as "42".
TEST(ChatFailures, ARoomIdThatIsNoTextReadsAsNetworkTrouble)
{
    // A number, a null and an object: three kinds of JSON value that are not text.
    for (const QJsonValue &reply : {QJsonValue(42), QJsonValue(QJsonValue::Null), QJsonValue(QJsonObject())}) {
        ChatWire wire;
        wire.answerProcedure("get_or_create_dm", reply);
        wire.answerProcedure("create_group", reply);
        EXPECT_EQ(test::failureMessageOf(wire.service->openDm(u"u2"_s)),
                  u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
        EXPECT_EQ(test::failureMessageOf(wire.service->createGroup({u"a"_s, u"b"_s}, std::nullopt)),
                  u"저장하지 못했어요. 인터넷 연결을 확인해 주세요"_s);
    }
}

// The payload is taken as any JSON value, so that a test decides what stands in it; the other keys
// are fixed and always readable.
QJsonObject planRow(const QString &id, const QJsonValue &payload)
{
    return {{u"id"_s, id}, {u"conversation_id"_s, u"c1"_s}, {u"sender_id"_s, u"u1"_s}, {u"payload"_s, payload}};
}

// Leaving out the last argument gives an empty accepted list, which is a readable plan nobody has
// accepted yet.
QJsonObject planPayload(const QString &start, const QString &end, const QJsonValue &accepted = QJsonArray())
{
    QJsonObject payload{{u"title"_s, u"약속"_s}, {u"start"_s, start}, {u"end"_s, end}};
    // Undefined means that the key is left out of the payload, which is not the same as a key
    // holding null.
    if (!accepted.isUndefined())
        payload.insert(u"accepted"_s, accepted);
    return payload;
}

// Covers the query that is sent as well as the reading of its rows. A plan that cannot be read is
// left out without failing the others.
TEST(ChatPlans, UpcomingPlansAskForLivePlansFromTheStartAndSkipUnreadablePayloads)
{
    ChatWire wire;
    // Two of the four rows survive. "no-accepted" lacks its list and "bad-start" has a word for a
    // time, while "late" loses only the 7 in its list. "late" is sent before "early", so the
    // result must have been sorted by start.
    wire.answer("/rest/v1/messages",
                test::jsonReply(QJsonArray{
                    planRow(u"late"_s, planPayload(u"2026-03-06T10:00:00"_s, u"2026-03-06T11:00:00"_s,
                                                   QJsonArray{u"u2"_s, 7, u"u3"_s})),
                    planRow(u"no-accepted"_s,
                            planPayload(u"2026-03-05T10:00:00"_s, u"2026-03-05T11:00:00"_s, QJsonValue::Undefined)),
                    planRow(u"bad-start"_s, planPayload(u"내일"_s, u"2026-03-05T11:00:00"_s)),
                    planRow(u"early"_s, planPayload(u"2026-03-05T00:00:00"_s, u"2026-03-05T01:00:00"_s)),
                }));
    // The moment passed here comes back as the lower limit of the start time in the query below,
    // written as 2026-03-05T00:00:00.
    const QList<UpcomingPlan> plans = test::waitForTask(wire.service->upcomingPlans(test::at(2026, 3, 5)));
    ASSERT_EQ(plans.size(), 2);
    EXPECT_EQ(plans[0].id, u"early"_s);
    EXPECT_EQ(plans[1].id, u"late"_s);
    EXPECT_EQ(plans[1].conversationId, u"c1"_s);
    EXPECT_EQ(plans[1].senderId, u"u1"_s);
    EXPECT_EQ(plans[1].title, u"약속"_s);
    EXPECT_EQ(plans[1].start, test::at(2026, 3, 6, 10));
    EXPECT_EQ(plans[1].acceptedIds, (QStringList{u"u2"_s, u"u3"_s}));
    const QList<test::RecordedRequest> sent = wire.requestsTo("/rest/v1/messages");
    // A reply as short as this one must not lead to a request for a further page.
    ASSERT_EQ(sent.size(), 1);
    // Decoded first, so the comparison does not depend on which characters, such as the arrow or
    // the colons, were escaped. The order asked for is by id; the order by start is made after
    // reading.
    EXPECT_EQ(QUrl::fromPercentEncoding(sent.first().query()),
              u"select=id,conversation_id,sender_id,payload&kind=eq.plan&deleted_at=is.null"
              "&payload->>start=gte.2026-03-05T00:00:00&order=id.asc"_s)
        << "ordered by its key, so that a read past the server's row cap can go on page by page";
}

// The same option comes twice with different values in every field, which shows how rows for one
// option are combined.
TEST(ChatPolls, ResultsKeyOptionsByIdAndTakeTheLastVoterTotal)
{
    ChatWire wire;
    // The totals arrive as 3, null and 4, and the last one stands. The text "true" and the number
    // 1 try out values for mine that are close to true without being it.
    wire.answerProcedure("poll_results", QJsonArray{QJsonObject{{u"option_id"_s, u"o1"_s},
                                                                {u"vote_count"_s, 2.9},
                                                                {u"mine"_s, true},
                                                                {u"voters"_s, QJsonArray{u"u1"_s, u"u2"_s}},
                                                                {u"voter_total"_s, 3}},
                                                    QJsonObject{{u"option_id"_s, u"o2"_s},
                                                                {u"vote_count"_s, QJsonValue::Null},
                                                                {u"mine"_s, u"true"_s},
                                                                {u"voters"_s, QJsonValue::Null},
                                                                {u"voter_total"_s, QJsonValue::Null}},
                                                    QJsonObject{{u"option_id"_s, u"o1"_s},
                                                                {u"vote_count"_s, 1},
                                                                {u"mine"_s, 1},
                                                                {u"voters"_s, QJsonArray{u"u3"_s}},
                                                                {u"voter_total"_s, 4}}});
    const PollResults results = test::waitForTask(wire.service->pollResults(u"m1"_s));
    EXPECT_EQ(results.results.keys(), (QList<QString>{u"o1"_s, u"o2"_s}));
    // The later row replaces the earlier one whole. The votes are not added up, mine does not stay
    // true from the first row, and u1 and u2 are gone from the voters.
    const PollOptionResult first = results.results.value(u"o1"_s);
    EXPECT_EQ(first.voteCount, 1) << "a repeated option keeps the later row";
    EXPECT_FALSE(first.mine) << "only exactly true counts";
    EXPECT_EQ(first.voters, QStringList{u"u3"_s});
    const PollOptionResult second = results.results.value(u"o2"_s);
    EXPECT_EQ(second.voteCount, 0);
    EXPECT_FALSE(second.mine);
    EXPECT_FALSE(second.voters) << "null is no voter list";
    EXPECT_EQ(results.voterTotal, 4);

    // A row with nothing but its option id is enough to be read, and the missing total becomes 0.
    ChatWire untotalled;
    untotalled.answerProcedure("poll_results", QJsonArray{QJsonObject{{u"option_id"_s, u"o1"_s}}});
    EXPECT_EQ(test::waitForTask(untotalled.service->pollResults(u"m1"_s)).voterTotal, 0);
}

// Names are matched to voters by position within one row and then collected over all rows in a
// single map keyed by voter id.
TEST(ChatPolls, ResultsKeepTheNamesTheServerGivesEachVoter)
{
    ChatWire wire;
    // Each row breaks the pairing differently: u3 has no name at its position, u4 has a plain text
    // where a list is needed, and the last name has no voters to belong to.
    wire.answerProcedure(
        "poll_results",
        QJsonArray{
            QJsonObject{{u"option_id"_s, u"o1"_s},
                        {u"voters"_s, QJsonArray{u"u1"_s, u"u2"_s, u"u3"_s}},
                        {u"voter_names"_s, QJsonArray{u"아나"_s, QJsonValue::Null}}},
            QJsonObject{{u"option_id"_s, u"o2"_s}, {u"voters"_s, QJsonArray{u"u4"_s}}, {u"voter_names"_s, u"클레오"_s}},
            QJsonObject{
                {u"option_id"_s, u"o3"_s}, {u"voters"_s, QJsonValue::Null}, {u"voter_names"_s, QJsonArray{u"벤"_s}}}});
    const PollResults results = test::waitForTask(wire.service->pollResults(u"m1"_s));
    EXPECT_EQ(results.voterNames.keys(), (QList<QString>{u"u1"_s, u"u2"_s}))
        << "names line up with the voters; a voter past the names, or names of no list, name nobody";
    EXPECT_EQ(results.voterNames.value(u"u1"_s), u"아나"_s);
    // Looking up an absent key also gives an empty text, so it is the check of the keys above that
    // proves u2 was entered.
    EXPECT_EQ(results.voterNames.value(u"u2"_s), QString()) << "null: the server keeps no name";
}

} // namespace
} // namespace velto
