/*
 * Checks TableRows, a list of JSON rows that reset() loads whole and apply() then keeps current,
 * one PostgresChange at a time. Its constructor takes an optional order column, the key columns
 * and an optional equality filter, and the tests read the outcome through rows(), order() and
 * revision(). Many tests build the same list with roomRows(), feed it rows made by row() and
 * compare the ids joined by idsOf() with an expected string. One test runs random changes against
 * a plain model that is sorted afresh after each step.
 */
#include "data/backend/table_rows.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

// Joins the ids with spaces, so one comparison checks both which rows are there and their order.
// Going through filterText lets numeric ids work as well as text ones.
QString idsOf(const QList<QJsonObject> &rows)
{
    QStringList ids;
    for (const QJsonObject &row : rows)
        ids.append(filterText(row.value("id"_L1)));
    return ids.join(u' ');
}

// A row of a room's list, ordered by `at` with the largest first.
QJsonObject row(const QString &id, int at, const QString &room = u"r"_s)
{
    return {{"id"_L1, id}, {"at"_L1, at}, {"room"_L1, room}};
}

// Largest `at` first, ties by ascending id, and only rows whose room is "r". row() fills in that
// room by default, so a test has to name another room to fail the filter.
TableRows roomRows()
{
    return TableRows(RowOrder{u"at"_s, false}, {u"id"_s}, EqFilter{u"room"_s, u"r"_s});
}

TEST(TableRows, FilterTextOfColumnValues)
{
    EXPECT_EQ(filterText(QJsonValue(u"abc"_s)), u"abc"_s);
    EXPECT_EQ(filterText(QJsonValue(42)), u"42"_s);
    // 4294967295 does not fit a signed 32-bit int and must not turn into exponent notation either.
    EXPECT_EQ(filterText(QJsonValue(4294967295.0)), u"4294967295"_s);
    EXPECT_EQ(filterText(QJsonValue(1.5)), u"1.5"_s);
    EXPECT_EQ(filterText(QJsonValue(true)), u"true"_s);
    // QString() compares equal to any empty string, so this does not tell a null text from an
    // empty one.
    EXPECT_EQ(filterText(QJsonValue(QJsonValue::Null)), QString());
}

// The key columns follow the stream's column in the order given and ascend even when that column
// descends. Without a stream order the key alone decides.
TEST(TableRows, TheOrderIsTheStreamsColumnThenTheKey)
{
    const TableRows ordered(RowOrder{u"start_at"_s, false}, {u"user_id"_s, u"id"_s}, std::nullopt);
    ASSERT_EQ(ordered.order().size(), 3);
    EXPECT_EQ(ordered.order()[0].column, u"start_at"_s);
    EXPECT_FALSE(ordered.order()[0].ascending);
    EXPECT_EQ(ordered.order()[1].column, u"user_id"_s);
    EXPECT_EQ(ordered.order()[2].column, u"id"_s);
    EXPECT_TRUE(ordered.order()[1].ascending && ordered.order()[2].ascending);
    const TableRows unordered(std::nullopt, {u"user_id"_s, u"day"_s}, std::nullopt);
    ASSERT_EQ(unordered.order().size(), 2);
    EXPECT_EQ(unordered.order()[1].column, u"day"_s);
}

// Nulls count as larger than any value, as PostgreSQL sorts by default: last when ascending, first
// when descending. x and z tie on 2 and stay in id order both ways, because the direction applies
// to the stream's column alone.
TEST(TableRows, AReadOutOfOrderIsSortedWithNullsWhereTheDatabasePutsThem)
{
    const QJsonArray read{QJsonObject{{"k"_L1, 2}, {"id"_L1, "x"_L1}},
                          QJsonObject{{"k"_L1, QJsonValue::Null}, {"id"_L1, "n"_L1}},
                          QJsonObject{{"k"_L1, 1}, {"id"_L1, "y"_L1}}, QJsonObject{{"k"_L1, 2}, {"id"_L1, "z"_L1}}};
    TableRows ascending(RowOrder{u"k"_s, true}, {u"id"_s}, std::nullopt);
    ASSERT_TRUE(ascending.reset(read));
    EXPECT_EQ(idsOf(ascending.rows()), u"y x z n"_s);
    TableRows descending(RowOrder{u"k"_s, false}, {u"id"_s}, std::nullopt);
    ASSERT_TRUE(descending.reset(read));
    EXPECT_EQ(idsOf(descending.rows()), u"n x z y"_s);
}

// b and c tie on 5 and already stand in id order, so nothing has to move. The delete carries only
// the key, which shows that rows can be found by id even when the read needed no sorting.
TEST(TableRows, AReadInOrderIsKeptAsItCame)
{
    TableRows rows = roomRows();
    const QJsonArray read{row(u"a"_s, 9), row(u"b"_s, 5), row(u"c"_s, 5)};
    ASSERT_TRUE(rows.reset(read));
    EXPECT_EQ(idsOf(rows.rows()), u"a b c"_s);
    // A later change finds every row by its key.
    EXPECT_TRUE(rows.apply({.type = u"DELETE"_s, .oldRecord = {{"id"_L1, "c"_L1}}}));
    EXPECT_EQ(idsOf(rows.rows()), u"a b"_s);
}

// a comes first with 9 and again with 3. The copy with 3 wins and takes the last place, after 7
// and 5.
TEST(TableRows, ARowReadTwiceKeepsItsLaterCopy)
{
    TableRows rows = roomRows();
    // The row moved between two pages of the read, which then met it twice.
    ASSERT_TRUE(rows.reset({row(u"a"_s, 9), row(u"b"_s, 7), row(u"c"_s, 5), row(u"a"_s, 3)}));
    EXPECT_EQ(idsOf(rows.rows()), u"b c a"_s);
    EXPECT_EQ(rows.rows().last(), row(u"a"_s, 3));
    // With 8, a moves ahead of b's 7. A leftover of the earlier copy would show up as a second a.
    EXPECT_TRUE(rows.apply({.type = u"UPDATE"_s, .record = row(u"a"_s, 8)}));
    EXPECT_EQ(idsOf(rows.rows()), u"a b c"_s);
}

// One row lacks its key and one entry is no object. Each follows a good row b, so a reset that
// stored rows as it went would leave b behind.
TEST(TableRows, AReadWithABadRowLeavesTheRowsAsTheyWere)
{
    TableRows rows = roomRows();
    ASSERT_TRUE(rows.reset({row(u"a"_s, 9)}));
    EXPECT_FALSE(rows.reset({row(u"b"_s, 9), QJsonObject{{"at"_L1, 3}}}));
    EXPECT_FALSE(rows.reset({row(u"b"_s, 9), u"not a row"_s}));
    EXPECT_EQ(idsOf(rows.rows()), u"a"_s);
}

// Each case starts from a fresh list with a 9, b 7, c 5, d 5, e 3. An unknown key in an update
// adds the row, an unknown key in a delete changes nothing, and a row outside the filter is
// dropped or not added; apply() returns true for all of these.
TEST(TableRows, EachChangeMovesItsRowToItsPlace)
{
    const QJsonArray start{row(u"a"_s, 9), row(u"b"_s, 7), row(u"c"_s, 5), row(u"d"_s, 5), row(u"e"_s, 3)};
    struct Case {
        const char *what;
        PostgresChange change;
        QString expected;
    };
    // For example, b at 4 passes c and d at 5 and stops before e at 3, giving a c d b e. Ties go
    // by id as text: "cc" lands between c and d, and "0" before c.
    const QList<Case> cases{
        {"an update that keeps its place", {.type = u"UPDATE"_s, .record = row(u"c"_s, 5)}, u"a b c d e"_s},
        {"an update past its next neighbours", {.type = u"UPDATE"_s, .record = row(u"b"_s, 4)}, u"a c d b e"_s},
        {"an update to the front", {.type = u"UPDATE"_s, .record = row(u"e"_s, 10)}, u"e a b c d"_s},
        {"an update to the end", {.type = u"UPDATE"_s, .record = row(u"a"_s, 1)}, u"b c d e a"_s},
        {"an update onto an equal value, by key", {.type = u"UPDATE"_s, .record = row(u"a"_s, 5)}, u"b a c d e"_s},
        {"an update onto an equal value, in place", {.type = u"UPDATE"_s, .record = row(u"e"_s, 5)}, u"a b c d e"_s},
        {"an insert at the front", {.type = u"INSERT"_s, .record = row(u"f"_s, 11)}, u"f a b c d e"_s},
        {"an insert at the end", {.type = u"INSERT"_s, .record = row(u"f"_s, 1)}, u"a b c d e f"_s},
        {"an insert among equals, by key", {.type = u"INSERT"_s, .record = row(u"cc"_s, 5)}, u"a b c cc d e"_s},
        {"an insert before equals, by key", {.type = u"INSERT"_s, .record = row(u"0"_s, 5)}, u"a b 0 c d e"_s},
        {"an update of a row not there yet", {.type = u"UPDATE"_s, .record = row(u"f"_s, 6)}, u"a b f c d e"_s},
        {"a delete", {.type = u"DELETE"_s, .oldRecord = {{"id"_L1, "c"_L1}}}, u"a b d e"_s},
        {"a delete of a row not there", {.type = u"DELETE"_s, .oldRecord = {{"id"_L1, "z"_L1}}}, u"a b c d e"_s},
        {"an update that leaves the filter", {.type = u"UPDATE"_s, .record = row(u"b"_s, 7, u"s"_s)}, u"a c d e"_s},
        {"an insert that fails the filter", {.type = u"INSERT"_s, .record = row(u"f"_s, 6, u"s"_s)}, u"a b c d e"_s},
    };
    for (const Case &c : cases) {
        TableRows rows = roomRows();
        ASSERT_TRUE(rows.reset(start));
        const QList<QJsonObject> before = rows.rows();
        const quint64 revision = rows.revision();
        ASSERT_TRUE(rows.apply(c.change)) << c.what;
        EXPECT_EQ(idsOf(rows.rows()), c.expected) << c.what;
        // The revision tells a list that changed from one that stayed as it was.
        EXPECT_EQ(rows.revision() != revision, rows.rows() != before) << c.what;
        // The ids alone would not show whether the row's other columns were replaced, so the whole
        // record is looked up wherever the change leaves the row in the list.
        if (c.change.type != u"DELETE"_s && c.change.record.value("room"_L1) == u"r"_s) {
            const auto changed = std::find(rows.rows().begin(), rows.rows().end(), c.change.record);
            EXPECT_NE(changed, rows.rows().end()) << c.what << ": the row holds the change";
        }
    }
}

TEST(TableRows, AnyRunOfChangesKeepsTheListSorted)
{
    // The fixed seed gives the same run every time, so a failing step can be reproduced.
    std::mt19937 random(11);
    const QStringList ids{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s};
    TableRows rows = roomRows();
    ASSERT_TRUE(rows.reset({}));
    QHash<QString, QJsonObject> expected;
    for (int step = 0; step < 2'000; ++step) {
        const QString id = ids[int(random() % ids.size())];
        const QList<QJsonObject> before = rows.rows();
        const quint64 revision = rows.revision();
        // About one step in four deletes. With only eight ids, deletes and updates meet both
        // present and absent rows.
        if (random() % 4 == 0) {
            ASSERT_TRUE(rows.apply({.type = u"DELETE"_s, .oldRecord = {{"id"_L1, id}}}));
            expected.remove(id);
        } else {
            // Few distinct values, so that ties are common.
            const QJsonObject changed = row(id, int(random() % 4));
            ASSERT_TRUE(rows.apply({.type = u"UPDATE"_s, .record = changed}));
            expected.insert(id, changed);
        }
        QList<QJsonObject> sorted = expected.values();
        // Repeats the order of roomRows(): `at` descending, then id ascending. The ids are unique
        // as hash keys, so no two rows compare equal and the unstable sort still has one result.
        std::sort(sorted.begin(), sorted.end(), [](const QJsonObject &x, const QJsonObject &y) {
            const int xAt = x.value("at"_L1).toInt();
            const int yAt = y.value("at"_L1).toInt();
            return xAt != yAt ? xAt > yAt : x.value("id"_L1).toString() < y.value("id"_L1).toString();
        });
        ASSERT_EQ(rows.rows(), sorted) << "after step " << step;
        // Writing a row back with the value it already has is common here and must leave the
        // revision alone.
        ASSERT_EQ(rows.revision() != revision, rows.rows() != before) << "after step " << step;
    }
}

// Two rows share the id "a" and differ only in user_id, so matching on id alone would overwrite or
// delete the wrong one.
TEST(TableRows, ChangesMergeByTheCompositeKey)
{
    const QStringList key{u"user_id"_s, u"id"_s};
    TableRows rows(std::nullopt, key, std::nullopt);
    const QJsonObject original{{"user_id"_L1, "u"_L1}, {"id"_L1, "a"_L1}, {"title"_L1, "old"_L1}};
    ASSERT_TRUE(rows.reset({original}));
    const QJsonObject sameIdOtherUser{{"user_id"_L1, "v"_L1}, {"id"_L1, "a"_L1}, {"title"_L1, "other"_L1}};
    EXPECT_TRUE(rows.apply({.type = u"INSERT"_s, .record = sameIdOtherUser}));
    EXPECT_EQ(rows.rows().size(), 2);
    const QJsonObject updated{{"user_id"_L1, "u"_L1}, {"id"_L1, "a"_L1}, {"title"_L1, "new"_L1}};
    EXPECT_TRUE(rows.apply({.type = u"UPDATE"_s, .record = updated}));
    // Without a stream order the rows sort by key, so user "u" comes before "v".
    EXPECT_EQ(rows.rows().first().value("title"_L1).toString(), u"new"_s);
    EXPECT_TRUE(rows.apply({.type = u"DELETE"_s, .oldRecord = {{"user_id"_L1, "v"_L1}, {"id"_L1, "a"_L1}}}));
    EXPECT_EQ(rows.rows(), QList<QJsonObject>{updated});
    // Without its whole key a change cannot be placed.
    EXPECT_FALSE(rows.apply({.type = u"DELETE"_s, .oldRecord = {{"id"_L1, "a"_L1}}}));
    EXPECT_EQ(rows.rows(), QList<QJsonObject>{updated});
}

TEST(TableRows, NumericFilterColumnsCompareByTheirText)
{
    // The filter holds the text "3" while the rows hold JSON numbers: 3 becomes "3" and passes, 4
    // does not. The changes are applied without any reset() before them.
    TableRows rows(std::nullopt, {u"id"_s}, EqFilter{u"sort_order"_s, u"3"_s});
    EXPECT_TRUE(rows.apply({.type = u"INSERT"_s, .record = {{"id"_L1, 1}, {"sort_order"_L1, 3}}}));
    EXPECT_TRUE(rows.apply({.type = u"INSERT"_s, .record = {{"id"_L1, 2}, {"sort_order"_L1, 4}}}));
    ASSERT_EQ(rows.rows().size(), 1);
    EXPECT_EQ(rows.rows().first().value("id"_L1).toInt(), 1);
}

} // namespace
} // namespace velto::backend
