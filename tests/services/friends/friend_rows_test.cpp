/*
 * Checks how single JSON rows from the server become a Friendship or an Event, and how the
 * invitation text is put together. Two builders return a complete valid row, and each test changes
 * just the fields it is about. The tests separate two outcomes: a required field that is missing
 * or unreadable makes the conversion throw, while an optional one falls back to an empty text, a
 * default or no value.
 */
#include "services/friends/friend_rows.h"
#include "services/friends/friend_service.h"
#include "support/test_values.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;

QJsonObject friendshipRow(const QJsonObject &changes = {})
{
    QJsonObject row{{u"id"_s, u"f1"_s},
                    {u"direction"_s, u"friend"_s},
                    {u"other_id"_s, u"u2"_s},
                    {u"nickname"_s, u"벤"_s},
                    {u"friend_code"_s, u"TOVAK-AB12"_s},
                    {u"created_at"_s, QJsonValue()},
                    {u"birth_month"_s, 4},
                    {u"birth_day"_s, 9}};
    // Inserting an existing key replaces its value. Passing QJsonValue() therefore sets a field to
    // null; to leave a key out altogether a test has to call remove() on the row.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

QJsonObject eventRow(const QJsonObject &changes = {})
{
    QJsonObject row{{u"event_id"_s, u"e1"_s},
                    {u"title"_s, u"점심"_s},
                    {u"start_at"_s, u"2026-03-07T12:00:00"_s},
                    {u"end_at"_s, u"2026-03-07T13:30:00"_s},
                    {u"all_day"_s, false},
                    {u"memo"_s, u"회사 앞"_s},
                    {u"busy_only"_s, false},
                    {u"done"_s, true},
                    {u"started_at"_s, QJsonValue()},
                    {u"ended_at"_s, QJsonValue()}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

TEST(FriendshipRow, ReadsEveryFieldAndLeavesTheColourToTheUser)
{
    // The trailing Z marks the time as UTC, so 03:00 is converted to local time. The expected
    // value is converted in the same way, which keeps the test independent of the machine's time
    // zone.
    const Friendship friendship = friendshipFromRow(friendshipRow({{u"created_at"_s, u"2026-03-07T03:00:00Z"_s}}));
    EXPECT_EQ(friendship.id, u"f1"_s);
    EXPECT_EQ(friendship.state, FriendshipState::friend_);
    EXPECT_EQ(friendship.otherId, u"u2"_s);
    EXPECT_EQ(friendship.nickname, u"벤"_s);
    EXPECT_EQ(friendship.friendCode, u"TOVAK-AB12"_s);
    EXPECT_EQ(friendship.createdAt, QDateTime(QDate(2026, 3, 7), QTime(3, 0), Qt::UTC).toLocalTime());
    EXPECT_EQ(friendship.birthday, (Birthday{.month = 4, .day = 9}));
    // The row has no colour, so the conversion must leave it unset and not fill in a default.
    EXPECT_FALSE(friendship.color);
}

TEST(FriendshipRow, AnyOtherDirectionThanFriendOrIncomingIsARequestSent)
{
    // The comparison is exact, so "Friend" with a capital is not a friendship. An unknown or empty
    // direction counts as a request sent and does not fail the row.
    const std::pair<QString, FriendshipState> cases[] = {
        {u"friend"_s, FriendshipState::friend_},    {u"incoming"_s, FriendshipState::incoming},
        {u"outgoing"_s, FriendshipState::outgoing}, {u"pending"_s, FriendshipState::outgoing},
        {u"Friend"_s, FriendshipState::outgoing},   {u""_s, FriendshipState::outgoing},
    };
    for (const auto &[direction, state] : cases)
        EXPECT_EQ(friendshipFromRow(friendshipRow({{u"direction"_s, direction}})).state, state)
            << direction.toStdString();
}

TEST(FriendshipRow, MissingNamesAreEmptyAndAnUnreadableTimeIsNone)
{
    const Friendship bare =
        friendshipFromRow(friendshipRow({{u"nickname"_s, QJsonValue()}, {u"friend_code"_s, QJsonValue()}}));
    EXPECT_EQ(bare.nickname, QString());
    EXPECT_EQ(bare.friendCode, QString());

    // A time without an offset is taken as it stands, 09:15. With +09:00 the same digits mean
    // 00:15 UTC and are then converted to local time. Text that is no time, null and a number give
    // no value, and the row is still read.
    const std::pair<QJsonValue, std::optional<QDateTime>> times[] = {
        {u"2026-03-07T09:15:00"_s, at(2026, 3, 7, 9, 15)},
        {u"2026-03-07T09:15:00+09:00"_s, QDateTime(QDate(2026, 3, 7), QTime(0, 15), Qt::UTC).toLocalTime()},
        {QJsonValue(), std::nullopt},
        {u"어제"_s, std::nullopt},
        {12345, std::nullopt},
    };
    for (const auto &[value, expected] : times)
        EXPECT_EQ(friendshipFromRow(friendshipRow({{u"created_at"_s, value}})).createdAt, expected);
}

TEST(FriendshipRow, ABirthdayNeedsTwoNumbersFormingARealDay)
{
    // No year is involved, so 29 February is a real day while 30 February is not. JSON has one
    // number type, so 4.0 reads as 4, but the text "4" is no number. If either half is unusable,
    // the whole birthday is dropped.
    const struct {
        QJsonValue month;
        QJsonValue day;
        std::optional<Birthday> expected;
    } cases[] = {
        {4.0, 9, Birthday{.month = 4, .day = 9}}, {2, 29, Birthday{.month = 2, .day = 29}}, {2, 30, std::nullopt},
        {4, QJsonValue(), std::nullopt},          {QJsonValue(), 9, std::nullopt},          {u"4"_s, 9, std::nullopt},
    };
    for (const auto &c : cases) {
        QJsonObject row = friendshipRow({{u"birth_month"_s, c.month}, {u"birth_day"_s, c.day}});
        EXPECT_EQ(friendshipFromRow(row).birthday, c.expected);
    }
    QJsonObject withoutDay = friendshipRow();
    // A key that is absent must act like the null tested above.
    withoutDay.remove(u"birth_day"_s);
    EXPECT_FALSE(friendshipFromRow(withoutDay).birthday);
}

TEST(FriendshipRow, ARequiredKeyThatIsMissingOrNoTextFailsTheRow)
{
    for (const QString &key : {u"id"_s, u"direction"_s, u"other_id"_s}) {
        QJsonObject missing = friendshipRow();
        missing.remove(key);
        EXPECT_ANY_THROW((void)friendshipFromRow(missing)) << key.toStdString();
        // The number 7 is not converted to text: a value of the wrong type fails the row just as a
        // missing one does.
        EXPECT_ANY_THROW((void)friendshipFromRow(friendshipRow({{key, 7}}))) << key.toStdString();
    }
}

TEST(FriendEventRow, ReadsAnEntrySharedWithEveryone)
{
    const Event event = friendEventFromRow(eventRow());
    EXPECT_EQ(event.id, u"e1"_s);
    EXPECT_EQ(event.title, u"점심"_s);
    EXPECT_EQ(event.startAt, at(2026, 3, 7, 12));
    EXPECT_EQ(event.endAt, at(2026, 3, 7, 13, 30));
    EXPECT_FALSE(event.allDay);
    EXPECT_EQ(event.memo, u"회사 앞"_s);
    EXPECT_EQ(event.visibility, EventVisibility::everyone);
    // The row says true, which differs from the default of false checked in the test of nulls, so
    // the field is known to be read.
    EXPECT_TRUE(event.done);
    // The row holds no theme or series, so both stay unset for a friend's entry.
    EXPECT_FALSE(event.themeId);
    EXPECT_FALSE(event.seriesId);
    EXPECT_FALSE(event.startedAt);
    EXPECT_FALSE(event.endedAt);
}

TEST(FriendEventRow, ABusyOnlyEntryNeverCarriesTitleOrMemoWhateverTheServerSent)
{
    // The row still contains a title and a memo. The conversion itself has to drop them, so the
    // friend's text stays hidden even if the server sends it along.
    const Event event = friendEventFromRow(eventRow({{u"busy_only"_s, true}}));
    EXPECT_EQ(event.visibility, EventVisibility::busyOnly);
    EXPECT_EQ(event.title, QString());
    EXPECT_EQ(event.memo, QString());
    EXPECT_EQ(event.startAt, at(2026, 3, 7, 12)) << "its time still shows when the friend is busy";
}

TEST(FriendEventRow, NullsReadAsTheDefaults)
{
    // A null busy_only counts as false, which makes the entry visible to everyone. started_at is
    // given while ended_at stays null, so the two are read independently.
    const Event event = friendEventFromRow(eventRow({{u"title"_s, QJsonValue()},
                                                     {u"memo"_s, QJsonValue()},
                                                     {u"all_day"_s, QJsonValue()},
                                                     {u"busy_only"_s, QJsonValue()},
                                                     {u"done"_s, QJsonValue()},
                                                     {u"started_at"_s, u"2026-03-07T12:05:00"_s}}));
    EXPECT_EQ(event.title, QString());
    EXPECT_EQ(event.memo, QString());
    EXPECT_FALSE(event.allDay);
    EXPECT_EQ(event.visibility, EventVisibility::everyone);
    EXPECT_FALSE(event.done);
    EXPECT_EQ(event.startedAt, at(2026, 3, 7, 12, 5));
    EXPECT_FALSE(event.endedAt) << "started and not yet ended";
}

TEST(FriendEventRow, AMissingIdOrTimeOrATimeThatCannotBeReadFailsTheRow)
{
    for (const QString &key : {u"event_id"_s, u"start_at"_s, u"end_at"_s}) {
        QJsonObject missing = eventRow();
        missing.remove(key);
        EXPECT_ANY_THROW((void)friendEventFromRow(missing)) << key.toStdString();
    }
    EXPECT_ANY_THROW((void)friendEventFromRow(eventRow({{u"end_at"_s, u"곧"_s}})));
    // Null is fine for ended_at, as the rows above show, but text that is no time fails the row.
    // This is stricter than created_at of a friendship, where such text just gives no value.
    EXPECT_ANY_THROW((void)friendEventFromRow(eventRow({{u"ended_at"_s, u"곧"_s}})));
}

TEST(InviteMessage, EndsWithTheCodeAsGiven)
{
    EXPECT_EQ(inviteMessage(u"TOVAK-AB12"_s), u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: TOVAK-AB12"_s);
    // An empty code is accepted: the text then ends after the colon and the space.
    EXPECT_EQ(inviteMessage(QString()), u"벨토에서 같이 하루를 겹쳐 봐요! 친구 코드: "_s);
}

} // namespace
} // namespace velto
