/*
 * Feeds single JSON rows and payloads to the readers and checks the structs that come out, with no
 * service or network involved. Rows are strict about their ids and throw RowFormatError without
 * them, while other keys fall back to a default. Payloads never fail a message: one that cannot be
 * read leaves the card, plan or poll unset. Most tests start from a complete constant and change
 * one or two keys through with(), so a differing result can be traced to that change.
 */
#include "data/remote/row_fields.h"
#include "models/time_range.h"
#include "services/chat/chat_rows.h"
#include "services/chat/message_payloads.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Reading the chat tables' rows and the payloads of card, plan and poll messages.
namespace velto {
namespace {

using namespace chat_rows;
using namespace message_payloads;

// A time on 5 March 2026, the day that the stamps in this file mostly use.
QDateTime utc(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 5), QTime(hour, minute), Qt::UTC);
}

// The result is always in local time, whatever zone the stamp had. Anything that is not a readable
// text gives nothing and does not throw.
TEST(ChatTime, ReadsZoneLessStampsAsUtcAndHonoursAZone)
{
    // The fraction .123456 is split into 123 milliseconds, held by the QDateTime, and 456
    // microseconds next to it. A stamp of 09:00 at +09:00 is 00:00 UTC, with or without the colon
    // in the offset.
    const struct {
        QJsonValue value;
        std::optional<MicroDateTime> expected;
    } cases[] = {
        {u"2026-03-05T09:00:00"_s, MicroDateTime(utc(9))},
        {u"2026-03-05 09:00:00.123456"_s,
         MicroDateTime(QDateTime(QDate(2026, 3, 5), QTime(9, 0, 0, 123), Qt::UTC), 456)},
        {u"2026-03-05T09:00:00+09:00"_s, MicroDateTime(utc(0))},
        {u"2026-03-05T09:00:00+0900"_s, MicroDateTime(utc(0))},
        {u"2026-03-05T09:00:00Z"_s, MicroDateTime(utc(9))},
        {QJsonValue::Null, std::nullopt},
        {QJsonValue::Undefined, std::nullopt},
        {u"어제"_s, std::nullopt},
        {20260305, std::nullopt},
        {QJsonObject(), std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<MicroDateTime> read = chatTime(c.value);
        EXPECT_EQ(read, c.expected) << c.value.toVariant().toString().toStdString();
        if (read) {
            // Checked apart from the value, since QDateTime treats equal instants in different
            // zones as equal.
            EXPECT_EQ(read->dateTime().timeSpec(), Qt::LocalTime);
        }
    }
}

// Works on its own copy, so the shared constants stay as they are, and calls can be nested to
// change several keys. Undefined removes the key, while null is stored as a value.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

// A readable text message that is not deleted and has no payload. Its time ends in .000001, so
// losing the microseconds would be noticed.
const QJsonObject kMessageRow{{u"id"_s, u"m1"_s},
                              {u"conversation_id"_s, u"c1"_s},
                              {u"sender_id"_s, u"u1"_s},
                              {u"body"_s, u"안녕"_s},
                              {u"kind"_s, u"text"_s},
                              {u"created_at"_s, u"2026-03-05T09:00:00.000001+00:00"_s},
                              {u"deleted_at"_s, QJsonValue::Null},
                              {u"payload"_s, QJsonValue::Null}};

TEST(MessageRows, ReadEveryKeyWithItsFallback)
{
    const ChatMessage full = messageOf(kMessageRow);
    EXPECT_EQ(full.id, u"m1"_s);
    EXPECT_EQ(full.senderId, u"u1"_s);
    EXPECT_EQ(full.body, u"안녕"_s);
    EXPECT_EQ(full.kind, u"text"_s);
    EXPECT_EQ(full.createdAt, MicroDateTime(utc(9), 1));
    EXPECT_FALSE(full.deleted);
    EXPECT_FALSE(full.card || full.plan || full.poll);

    // Null stands for missing in both keys: the body becomes empty and the kind becomes text.
    const ChatMessage bare =
        messageOf(with(with(kMessageRow, u"body"_s, QJsonValue::Null), u"kind"_s, QJsonValue::Null));
    EXPECT_EQ(bare.body, QString());
    EXPECT_EQ(bare.kind, u"text"_s);
}

TEST(MessageRows, ADeletedMessageKeepsItsBody)
{
    // Deletion is known only from deleted_at holding a time. The reader keeps the body, so whoever
    // shows the message has to look at the flag.
    const ChatMessage deleted = messageOf(with(kMessageRow, u"deleted_at"_s, u"2026-03-05T10:00:00Z"_s));
    EXPECT_TRUE(deleted.deleted);
    EXPECT_EQ(deleted.body, u"안녕"_s);
}

TEST(MessageRows, AMessageWithoutAReadableTimeIsFromNow)
{
    const QDateTime now = test::at(2026, 3, 5, 12, 34);
    // The clock is a replaceable function shared by the whole program, so the current one is kept
    // and put back after the loop.
    const auto clock = veltoNow;
    veltoNow = [now] { return now; };
    // A missing key, a null and a text that is no time all take the clock's value. These are
    // EXPECTs so that a mismatch does not leave the test before the clock is restored.
    for (const QJsonValue &createdAt :
         {QJsonValue(QJsonValue::Undefined), QJsonValue(QJsonValue::Null), QJsonValue(u"언젠가"_s)})
        EXPECT_EQ(messageOf(with(kMessageRow, u"created_at"_s, createdAt)).createdAt, MicroDateTime(now));
    veltoNow = clock;
}

TEST(MessageRows, ARowWithoutItsIdsCannotBeRead)
{
    // Each id is tried both absent and as the number 7: a number is not turned into text.
    for (const char *key : {"id", "sender_id", "conversation_id"}) {
        EXPECT_THROW((void)messageOf(with(kMessageRow, QString::fromLatin1(key), QJsonValue::Undefined)),
                     RowFormatError)
            << key;
        EXPECT_THROW((void)messageOf(with(kMessageRow, QString::fromLatin1(key), 7)), RowFormatError) << key;
    }
}

// The 3 and the null among the accepted ids are there to be skipped, which leaves u2 and u3.
const QJsonObject kPlanPayload{{u"title"_s, u"저녁"_s},
                               {u"start"_s, u"2026-03-06T19:00:00"_s},
                               {u"end"_s, u"2026-03-06T21:00:00"_s},
                               {u"accepted"_s, QJsonArray{u"u2"_s, 3, QJsonValue::Null, u"u3"_s}}};

// Only o1 and o3 are complete options; o2 has no text and one entry is a bare text. The flags
// "true" and 1 resemble true without being it, and rev has a fraction.
const QJsonObject kPollPayload{
    {u"question"_s, u"어디서?"_s},
    {u"options"_s, QJsonArray{QJsonObject{{u"id"_s, u"o1"_s}, {u"text"_s, u"강남"_s}}, QJsonObject{{u"id"_s, u"o2"_s}},
                              u"홍대"_s, QJsonObject{{u"id"_s, u"o3"_s}, {u"text"_s, u"홍대"_s}}}},
    {u"multi"_s, true},
    {u"anonymous"_s, u"true"_s},
    {u"closed"_s, 1},
    {u"rev"_s, 4.7}};

TEST(MessageRows, CardsAndPlansAreReadFromAnyPayloadPollsOnlyFromPollMessages)
{
    const ChatMessage plan = messageOf(with(with(kMessageRow, u"kind"_s, u"plan"_s), u"payload"_s, kPlanPayload));
    ASSERT_TRUE(plan.plan);
    EXPECT_EQ(plan.plan->acceptedBy, (QStringList{u"u2"_s, u"u3"_s}));
    EXPECT_TRUE(plan.card) << "a plan's payload also reads as a card";
    EXPECT_FALSE(plan.poll);

    const ChatMessage poll = messageOf(with(with(kMessageRow, u"kind"_s, u"poll"_s), u"payload"_s, kPollPayload));
    ASSERT_TRUE(poll.poll);
    // The same payload in a message of kind text gives no poll, so it is the kind and not the
    // shape that decides.
    const ChatMessage notPoll = messageOf(with(kMessageRow, u"payload"_s, kPollPayload));
    EXPECT_FALSE(notPoll.poll);
}

const QJsonObject kCardPayload{{u"title"_s, u"회의"_s},
                               {u"start"_s, u"2026-03-05T09:00:00"_s},
                               {u"end"_s, u"2026-03-05T10:00:00"_s},
                               {u"allDay"_s, true},
                               {u"color"_s, 4291322426.0}};

// Titles and times have to be right for a card to exist at all, whereas a wrong colour or all-day
// flag only falls back.
TEST(MessagePayloads, CardsReadTheirTimesAsWallClocksAndKeepNumericColoursOnly)
{
    const std::optional<EventCard> card = cardOf(kCardPayload);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title, u"회의"_s);
    EXPECT_EQ(card->start, test::at(2026, 3, 5, 9));
    EXPECT_EQ(card->end, test::at(2026, 3, 5, 10));
    EXPECT_TRUE(card->allDay);
    // The same number as 4291322426 in the payload, written in hexadecimal; it passes through a
    // double without loss.
    EXPECT_EQ(card->color, 0xFFC8623A);

    const std::optional<EventCard> loose =
        cardOf(with(with(kCardPayload, u"color"_s, u"4291322426"_s), u"allDay"_s, u"true"_s));
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->color, std::nullopt) << "a colour given as text";
    EXPECT_FALSE(loose->allDay) << "only exactly true is all-day";
}

TEST(MessagePayloads, PayloadsWithoutTheirTextsOrWithUnreadableTimesGiveNothing)
{
    // The list covers values that are no object, a title that is no text, and times that are
    // absent or unreadable. 30 February has the right form but is no date, so it is refused and
    // not moved into March.
    const QJsonValue unreadable[] = {
        QJsonValue::Null,
        u"회의"_s,
        QJsonArray{kCardPayload},
        with(kCardPayload, u"title"_s, 5),
        with(kCardPayload, u"start"_s, QJsonValue::Undefined),
        with(kCardPayload, u"start"_s, u"다음 주"_s),
        with(kCardPayload, u"end"_s, u"2026-02-30T10:00:00"_s),
    };
    for (const QJsonValue &payload : unreadable) {
        EXPECT_FALSE(cardOf(payload));
        // A plan also needs its accepted list. It is added here so that the payload is refused for
        // the fault being tested and not for lacking that list.
        EXPECT_FALSE(planOf(payload.isObject() ? with(payload.toObject(), u"accepted"_s, QJsonArray()) : payload));
    }
}

TEST(MessagePayloads, PlansNeedTheirAcceptedListAndKeepItsTexts)
{
    const std::optional<PlanProposal> plan = planOf(kPlanPayload);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->title, u"저녁"_s);
    EXPECT_EQ(plan->start, test::at(2026, 3, 6, 19));
    EXPECT_EQ(plan->end, test::at(2026, 3, 6, 21));
    EXPECT_EQ(plan->acceptedBy, (QStringList{u"u2"_s, u"u3"_s}));
    // Without the list, or with a single text in its place, there is no plan. This is also what
    // separates a plan from a card, whose other keys are the same.
    EXPECT_FALSE(planOf(with(kPlanPayload, u"accepted"_s, QJsonValue::Undefined)));
    EXPECT_FALSE(planOf(with(kPlanPayload, u"accepted"_s, u"u2"_s)));
    EXPECT_FALSE(planOf(kCardPayload)) << "a card is no plan";
}

TEST(MessagePayloads, PollsKeepCompleteOptionObjectsAndExactFlags)
{
    const std::optional<Poll> poll = pollOf(kPollPayload);
    ASSERT_TRUE(poll);
    EXPECT_EQ(poll->question, u"어디서?"_s);
    // Incomplete options are dropped one by one and the rest keep their order, so the poll stays
    // readable.
    EXPECT_EQ(poll->options, (QList<PollOption>{{u"o1"_s, u"강남"_s}, {u"o3"_s, u"홍대"_s}}));
    EXPECT_TRUE(poll->multi);
    EXPECT_FALSE(poll->anonymous) << "text is not true";
    EXPECT_FALSE(poll->closed) << "1 is not true";
    // The fraction is cut off, not rounded: 4.7 gives 4. A revision given as text counts as 0.
    EXPECT_EQ(poll->rev, 4);
    EXPECT_EQ(pollOf(with(kPollPayload, u"rev"_s, u"5"_s))->rev, 0);
    // Without a single complete option the result is no poll at all, not a poll with an empty
    // list.
    EXPECT_FALSE(pollOf(with(kPollPayload, u"options"_s, QJsonArray{u"강남"_s, u"홍대"_s})))
        << "options as plain texts";
    EXPECT_FALSE(pollOf(with(kPollPayload, u"question"_s, QJsonValue::Null)));
}

// For a card, reading and writing are exact opposites. Plans and polls are sent in a shorter form
// than they are read in.
TEST(MessagePayloads, SentFormsCarryWhatTheServerExpects)
{
    EXPECT_EQ(cardPayload(*cardOf(kCardPayload)), kCardPayload);
    // The accepted list is left out, so planOf could not read this form back.
    EXPECT_EQ(planPayload(*planOf(kPlanPayload)), with(kPlanPayload, u"accepted"_s, QJsonValue::Undefined));
    // Options go out as bare texts without ids, a form pollOf does not accept. The flag left unset
    // is sent as false.
    EXPECT_EQ(pollPayload(PollDraft{.question = u"언제?"_s, .options = {u"토"_s, u"일"_s}, .anonymous = true}),
              (QJsonObject{{u"question"_s, u"언제?"_s},
                           {u"options"_s, QJsonArray{u"토"_s, u"일"_s}},
                           {u"multi"_s, false},
                           {u"anonymous"_s, true}}));
}

// A kind that is not known, including one that differs only in case, gives an empty result, while
// a missing id throws.
TEST(ReactionRows, UnknownKindsAreDroppedAndIdsAreRequired)
{
    const auto row = [](const QJsonValue &kind) {
        return QJsonObject{{u"message_id"_s, u"m1"_s}, {u"user_id"_s, u"u1"_s}, {u"kind"_s, kind}};
    };
    const std::optional<MessageReaction> heart = reactionOf(row(u"heart"_s));
    ASSERT_TRUE(heart);
    EXPECT_EQ(heart->messageId, u"m1"_s);
    EXPECT_EQ(heart->userId, u"u1"_s);
    EXPECT_EQ(heart->kind, ReactionKind::heart);
    for (const QJsonValue &kind : {QJsonValue(u"Heart"_s), QJsonValue(u"wow"_s), QJsonValue(QJsonValue::Null)})
        EXPECT_FALSE(reactionOf(row(kind)));
    EXPECT_THROW((void)reactionOf(QJsonObject{{u"user_id"_s, u"u1"_s}, {u"kind"_s, u"like"_s}}), RowFormatError);
}

TEST(GroupMemberRows, ReadEachKeyWithItsFallback)
{
    const GroupMember full = groupMemberOf({{u"user_id"_s, u"u1"_s},
                                            {u"nickname"_s, u"민지"_s},
                                            {u"last_read_at"_s, u"2026-03-05T09:00:00"_s},
                                            {u"is_me"_s, true}});
    EXPECT_EQ(full.userId, u"u1"_s);
    EXPECT_EQ(full.nickname, u"민지"_s);
    EXPECT_EQ(full.readAt, MicroDateTime(utc(9)));
    EXPECT_TRUE(full.isMe);
    // A null nickname becomes an empty text, and a member without a read time has none, in
    // contrast to a message, which would take the current time.
    const GroupMember bare = groupMemberOf({{u"user_id"_s, u"u2"_s}, {u"nickname"_s, QJsonValue::Null}});
    EXPECT_EQ(bare.nickname, QString());
    EXPECT_FALSE(bare.readAt);
    EXPECT_FALSE(bare.isMe);
    EXPECT_THROW((void)groupMemberOf({{u"nickname"_s, u"x"_s}}), RowFormatError);
}

} // namespace
} // namespace velto
