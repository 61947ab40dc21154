#include "data/backend/table_rows.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace velto::backend {
namespace {

TEST(TableRows, FilterTextOfColumnValues)
{
    EXPECT_EQ(filterText(QJsonValue(u"abc"_s)), u"abc"_s);
    EXPECT_EQ(filterText(QJsonValue(42)), u"42"_s);
    EXPECT_EQ(filterText(QJsonValue(4294967295.0)), u"4294967295"_s);
    EXPECT_EQ(filterText(QJsonValue(1.5)), u"1.5"_s);
    EXPECT_EQ(filterText(QJsonValue(true)), u"true"_s);
    EXPECT_EQ(filterText(QJsonValue(QJsonValue::Null)), QString());
}

TEST(TableRows, ColumnValuesCompareAsTheDatabaseOrdersThem)
{
    struct Case {
        QJsonValue a;
        QJsonValue b;
        int expected;
    };
    const QList<Case> cases{
        {2, 10, -1},
        {u"b"_s, u"a"_s, 1},
        {u"2025-03-05T09:00:00+00:00"_s, u"2025-03-05T09:00:00.5+00:00"_s, -1},
        {u"2025-03-05T10:00:00+01:00"_s, u"2025-03-05T09:30:00+00:00"_s, -1},
        {u"2025-03-05T09:00:00.123+00:00"_s, u"2025-03-05T09:00:00.123+00:00"_s, 0},
        {QJsonValue::Null, 5, 1},
        {u"x"_s, QJsonValue::Null, -1},
        {false, true, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(compareColumnValues(c.a, c.b), c.expected) << filterText(c.a).toStdString();
        EXPECT_EQ(compareColumnValues(c.b, c.a), -c.expected);
    }
}

TEST(TableRows, SortingKeepsEqualRowsInTheirOrderAndPutsNullsWhereTheDatabaseDoes)
{
    QList<QJsonObject> rows{{{"k"_L1, 2}, {"id"_L1, "x"_L1}},
                            {{"k"_L1, QJsonValue::Null}, {"id"_L1, "n"_L1}},
                            {{"k"_L1, 1}, {"id"_L1, "y"_L1}},
                            {{"k"_L1, 2}, {"id"_L1, "z"_L1}}};
    auto idsOf = [](const QList<QJsonObject> &list) {
        QString ids;
        for (const QJsonObject &row : list)
            ids += row.value("id"_L1).toString();
        return ids;
    };
    sortRows(rows, RowOrder{u"k"_s, true});
    EXPECT_EQ(idsOf(rows), u"yxzn"_s);
    sortRows(rows, RowOrder{u"k"_s, false});
    EXPECT_EQ(idsOf(rows), u"nxzy"_s);
}

TEST(TableRows, ChangesMergeByTheCompositeKey)
{
    const QStringList key{u"user_id"_s, u"id"_s};
    QList<QJsonObject> rows{{{"user_id"_L1, "u"_L1}, {"id"_L1, "a"_L1}, {"title"_L1, "old"_L1}}};
    const QJsonObject sameIdOtherUser{{"user_id"_L1, "v"_L1}, {"id"_L1, "a"_L1}, {"title"_L1, "other"_L1}};
    EXPECT_TRUE(applyChange(rows, {.type = u"INSERT"_s, .record = sameIdOtherUser}, key, std::nullopt));
    EXPECT_EQ(rows.size(), 2);
    const QJsonObject updated{{"user_id"_L1, "u"_L1}, {"id"_L1, "a"_L1}, {"title"_L1, "new"_L1}};
    EXPECT_TRUE(applyChange(rows, {.type = u"UPDATE"_s, .record = updated}, key, std::nullopt));
    EXPECT_EQ(rows.first().value("title"_L1).toString(), u"new"_s);
    EXPECT_TRUE(applyChange(rows, {.type = u"DELETE"_s, .oldRecord = {{"user_id"_L1, "v"_L1}, {"id"_L1, "a"_L1}}}, key,
                            std::nullopt));
    EXPECT_EQ(rows, QList<QJsonObject>{updated});
    // Without its whole key a change cannot be placed.
    EXPECT_FALSE(applyChange(rows, {.type = u"DELETE"_s, .oldRecord = {{"id"_L1, "a"_L1}}}, key, std::nullopt));
    EXPECT_EQ(rows, QList<QJsonObject>{updated});
}

TEST(TableRows, NumericFilterColumnsCompareByTheirText)
{
    QList<QJsonObject> rows;
    const std::optional<EqFilter> filter = EqFilter{u"sort_order"_s, u"3"_s};
    EXPECT_TRUE(
        applyChange(rows, {.type = u"INSERT"_s, .record = {{"id"_L1, 1}, {"sort_order"_L1, 3}}}, {u"id"_s}, filter));
    EXPECT_TRUE(
        applyChange(rows, {.type = u"INSERT"_s, .record = {{"id"_L1, 2}, {"sort_order"_L1, 4}}}, {u"id"_s}, filter));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("id"_L1).toInt(), 1);
}

} // namespace
} // namespace velto::backend
