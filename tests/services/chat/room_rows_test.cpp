/*
 * Checks that MessageRowsReader remembers what it read from one delivery to the next. A row
 * without created_at gets the current time when it is read, so the tests move the replaceable
 * clock veltoNow between two reads: a message still dated 9:00 was kept, one dated 10:00 was read
 * anew. The fixture holds one reader per test and puts the clock back afterwards.
 */
#include "data/remote/row_fields.h"
#include "models/time_range.h"
#include "services/chat/room_rows.h"
#include "support/record_ids.h"
#include "support/test_records.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Reading a room's rows again and again as its stream delivers them.
namespace velto {
namespace {

QJsonObject row(const QString &id, const QString &body, const QJsonValue &createdAt = QJsonValue::Null)
{
    return {{u"id"_s, id},
            {u"conversation_id"_s, u"c1"_s},
            {u"sender_id"_s, u"u1"_s},
            {u"body"_s, body},
            {u"created_at"_s, createdAt}};
}

class RowsReader : public ::testing::Test
{
protected:
    // TearDown runs even when an ASSERT ends the test early, so a fixed clock cannot leak into
    // later tests.
    void TearDown() override { veltoNow = m_clock; }

    void setNow(const QDateTime &now)
    {
        veltoNow = [now] { return now; };
    }

    MessageRowsReader reader;

private:
    // Filled while the fixture is built, before a test can call setNow, so it holds the original
    // clock.
    std::function<QDateTime()> m_clock = veltoNow;
};

TEST_F(RowsReader, AnUnchangedRowKeepsItsMessageAndAChangedOneIsReadAgain)
{
    setNow(test::at(2026, 3, 5, 9));
    const QJsonObject undated = row(u"a"_s, u"처음"_s);
    QList<QJsonObject> rows{undated, row(u"b"_s, u"둘째"_s, u"2026-03-07T01:00:00Z"_s)};
    (void)reader.read(rows);

    setNow(test::at(2026, 3, 5, 10));
    rows.append(row(u"c"_s, u"셋째"_s, u"2026-03-07T02:00:00Z"_s));
    QList<ChatMessage> messages = reader.read(rows);
    ASSERT_EQ(test::idsOf(messages), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(messages[0].createdAt, MicroDateTime(test::at(2026, 3, 5, 9))) << "read once, not again";

    // The same id with a new body counts as changed. The row still has no date, so reading it
    // again moves its time from 9:00 to 10:00.
    rows[0] = row(u"a"_s, u"고침"_s);
    messages = reader.read(rows);
    EXPECT_EQ(messages[0].body, u"고침"_s);
    EXPECT_EQ(messages[0].createdAt, MicroDateTime(test::at(2026, 3, 5, 10)));
}

TEST_F(RowsReader, RowsThatMoveToAnotherPlaceKeepTheirMessages)
{
    setNow(test::at(2026, 3, 5, 9));
    const QJsonObject undated = row(u"a"_s, u"처음"_s);
    const QJsonObject dated = row(u"b"_s, u"둘째"_s, u"2026-03-07T01:00:00Z"_s);
    (void)reader.read({undated, dated});

    setNow(test::at(2026, 3, 5, 10));
    // The new row pushes a from the first place to the second. The result is in time order, not
    // row order: a at 9:00, x at 10:00, then b two days later.
    const QList<ChatMessage> messages = reader.read({row(u"x"_s, u"새로"_s), undated, dated});
    ASSERT_EQ(test::idsOf(messages), (QStringList{u"a"_s, u"x"_s, u"b"_s}));
    EXPECT_EQ(messages[0].createdAt, MicroDateTime(test::at(2026, 3, 5, 9))) << "moved, and still read once";
    EXPECT_EQ(messages[1].createdAt, MicroDateTime(test::at(2026, 3, 5, 10)));
}

TEST_F(RowsReader, RowsThatLeftTheRoomAreForgotten)
{
    setNow(test::at(2026, 3, 5, 9));
    const QJsonObject undated = row(u"a"_s, u"처음"_s);
    const QJsonObject later = row(u"b"_s, u"둘째"_s, u"2026-03-06T00:00:00Z"_s);
    (void)reader.read({undated, later});
    // This delivery without a is what makes the reader drop it; otherwise a would still be dated
    // 9:00 below.
    EXPECT_EQ(test::idsOf(reader.read({later})), QStringList{u"b"_s});
    setNow(test::at(2026, 3, 5, 10));
    EXPECT_EQ(reader.read({undated, later}).first().createdAt, MicroDateTime(test::at(2026, 3, 5, 10)))
        << "a row back in the room is read afresh";
}

TEST_F(RowsReader, AnUnreadableRowFailsItsDeliveryAndTheNextIsReadAsUsual)
{
    QJsonObject broken = row(u"b"_s, u"둘째"_s);
    // A missing sender_id makes the whole read throw, although the row before it is fine.
    broken.remove(u"sender_id"_s);
    EXPECT_THROW((void)reader.read({row(u"a"_s, u"처음"_s), broken}), RowFormatError);
    EXPECT_EQ(test::idsOf(reader.read({row(u"a"_s, u"처음"_s)})), QStringList{u"a"_s});
}

} // namespace
} // namespace velto
