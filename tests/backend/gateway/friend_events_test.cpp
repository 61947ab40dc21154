/*
 * Checks what the friend_events procedure shows a friend of another user's calendar, and how it
 * refuses callers and arguments it cannot accept. The fixture makes two new users friends and
 * stores four events of the owner, chosen so that visibility and date each rule one out. The tests
 * then call the procedure through the gateway as the friend or as a stranger and look at the rows
 * or the error it returns.
 */
#include "gateway_calls.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

// Title and memo are derived from the id, so a row that shows them can be traced to its event:
// "open" gives "title of open". The event runs from 09:00 to 10:00 on the given day.
QJsonObject event(const char *id, const char *visibility, const char *day)
{
    return {{u"id"_s, QString::fromLatin1(id)},
            {u"title"_s, u"title of "_s + QString::fromLatin1(id)},
            {u"memo"_s, u"memo of "_s + QString::fromLatin1(id)},
            {u"visibility"_s, QString::fromLatin1(visibility)},
            {u"start_at"_s, QString::fromLatin1(day) + u"T09:00:00"_s},
            {u"end_at"_s, QString::fromLatin1(day) + u"T10:00:00"_s}};
}

QJsonObject range(const BackendUser &friendUser, const char *from, const char *to)
{
    return {
        {u"p_friend"_s, friendUser.id}, {u"p_from"_s, QString::fromLatin1(from)}, {u"p_to"_s, QString::fromLatin1(to)}};
}

class FriendEventsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_owner = LocalBackend::shared().createUser();
        m_friend = LocalBackend::shared().createUser();
        befriend(m_friend, m_owner);
        QJsonArray rows;
        // event() leaves out the owner, so user_id is added to each row before the write.
        for (QJsonObject row : {event("open", "everyone", "2025-03-05"), event("busy", "busyOnly", "2025-03-06"),
                                event("secret", "private", "2025-03-05"), event("later", "everyone", "2025-04-20")}) {
            row.insert(u"user_id"_s, m_owner.id);
            rows.append(row);
        }
        upsert(m_owner, u"events"_s, rows);
    }

    BackendUser m_owner;
    BackendUser m_friend;
};

TEST_F(FriendEventsTest, AFriendReadsTheSharedEntriesOfTheDays)
{
    const HttpReply reply = rpc(m_friend, u"friend_events"_s, range(m_owner, "2025-03-01", "2025-03-31"));
    ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    const QJsonArray rows = reply.json().toArray();
    // Of the four stored events "secret" is private and "later" falls in April, outside the range,
    // which leaves "open" on the 5th and "busy" on the 6th, in that order.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][u"event_id"_s], u"open"_s);
    EXPECT_EQ(rows[0][u"title"_s], u"title of open"_s);
    EXPECT_EQ(rows[0][u"start_at"_s], u"2025-03-05T09:00:00"_s);
    EXPECT_EQ(rows[0][u"busy_only"_s], false);
    EXPECT_EQ(rows[1][u"event_id"_s], u"busy"_s);
    // A busyOnly entry keeps its times but not its words. Comparing with Null also asks that the
    // field be there, since a missing one would read as Undefined.
    EXPECT_EQ(rows[1][u"title"_s], QJsonValue::Null);
    EXPECT_EQ(rows[1][u"memo"_s], QJsonValue::Null);
    EXPECT_EQ(rows[1][u"busy_only"_s], true);
    EXPECT_EQ(rows[1][u"end_at"_s], u"2025-03-06T10:00:00"_s);
}

TEST_F(FriendEventsTest, OthersAndBadRangesAreRefusedWithTheProceduresMessage)
{
    const BackendUser stranger = LocalBackend::shared().createUser();
    const struct {
        const char *what;
        const BackendUser *caller;
        // Kept as plain JSON rather than built from a user and two days, so that a case can pass a
        // number where an id belongs.
        QJsonObject arguments;
        int status;
        const char *code;
        const char *message;
    } cases[] = {
        {"not a friend", &stranger, range(m_owner, "2025-03-01", "2025-03-31"), 400, "P0001", "not friends"},
        {"the range backwards", &m_friend, range(m_owner, "2025-03-31", "2025-03-01"), 400, "P0001",
         "invalid day range"},
        {"no such date", &m_friend, range(m_owner, "2025-02-30", "2025-03-31"), 400, "22008", "out of range"},
        {"not an id",
         &m_friend,
         {{u"p_friend"_s, 7}, {u"p_from"_s, u"2025-03-01"_s}, {u"p_to"_s, u"2025-03-31"_s}},
         400,
         "22P02",
         "uuid"},
    };
    for (const auto &entry : cases) {
        const HttpReply reply = rpc(*entry.caller, u"friend_events"_s, entry.arguments);
        EXPECT_EQ(reply.status, entry.status) << entry.what;
        EXPECT_EQ(reply.json()[u"code"_s], QString::fromLatin1(entry.code)) << entry.what;
        // Only a part of the message is compared, so the cases that end in a database error, such
        // as the 30th of February, need not repeat its full text.
        EXPECT_TRUE(reply.json()[u"message"_s].toString().contains(QString::fromLatin1(entry.message)))
            << entry.what << ": " << reply.body.toStdString();
    }
}

} // namespace
} // namespace velto::test
