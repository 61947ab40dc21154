/*
 * Runs RestQuery::parse on raw query strings, without a server, and compares the parts it returns.
 * Reserved names such as select, order, limit, offset, on_conflict and columns go to members of
 * their own, while other names become filters on a column or on a path into a JSON column. Text
 * that does not parse must throw a RestError, which the last test checks for its status and code.
 */
#include "rest_error.h"
#include "rest_query.h"

#include "support/test_values.h"

#include <gtest/gtest.h>

namespace velto::gateway {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(RestQueryTest, ReadsFiltersWithTheirOperatorsAndDecodedValues)
{
    // The expectations cover decoding as well as splitting: %26 becomes an ampersand, %2B a plus,
    // and a bare plus a space. A leading "not." sets negated and leaves the operator itself
    // unchanged. The operand of "is" comes out in lower case, so NULL is read as null.
    const struct {
        QByteArray query;
        QString column;
        QStringList keys;
        FilterOperator op;
        bool negated;
        QString value;
        // Filled by the "in" operator alone, which leaves value empty. Quotes let an element hold
        // a comma or an escaped quote, so the list "a,b","q\"",c gives three values and not four.
        // An empty pair of parentheses is accepted and gives an empty list.
        QStringList values;
    } cases[] = {
        {"id=eq.e1", u"id"_s, {}, FilterOperator::eq, false, u"e1"_s, {}},
        {"title=neq.a%26b%2Bc", u"title"_s, {}, FilterOperator::neq, false, u"a&b+c"_s, {}},
        {"title=eq.two+words", u"title"_s, {}, FilterOperator::eq, false, u"two words"_s, {}},
        {"day=gte.2025-03-01", u"day"_s, {}, FilterOperator::gte, false, u"2025-03-01"_s, {}},
        {"day=lte.2025-03-31", u"day"_s, {}, FilterOperator::lte, false, u"2025-03-31"_s, {}},
        {"day=gt.x", u"day"_s, {}, FilterOperator::gt, false, u"x"_s, {}},
        {"day=lt.x", u"day"_s, {}, FilterOperator::lt, false, u"x"_s, {}},
        {"ended_at=is.null", u"ended_at"_s, {}, FilterOperator::is, false, u"null"_s, {}},
        {"started_at=not.is.NULL", u"started_at"_s, {}, FilterOperator::is, true, u"null"_s, {}},
        {"done=is.true", u"done"_s, {}, FilterOperator::is, false, u"true"_s, {}},
        {"id=in.(a,b)", u"id"_s, {}, FilterOperator::in, false, {}, {u"a"_s, u"b"_s}},
        {"id=in.(%22a%2Cb%22,%22q%5C%22%22,c)",
         u"id"_s,
         {},
         FilterOperator::in,
         false,
         {},
         {u"a,b"_s, u"q\""_s, u"c"_s}},
        {"id=in.()", u"id"_s, {}, FilterOperator::in, false, {}, {}},
        {"id=not.eq.e1", u"id"_s, {}, FilterOperator::eq, true, u"e1"_s, {}},
        {"payload->>start=gte.2025-03-05T09:00:00",
         u"payload"_s,
         {u"start"_s},
         FilterOperator::gte,
         false,
         u"2025-03-05T09:00:00"_s,
         {}},
        {"payload-%3E%3Estart=eq.x", u"payload"_s, {u"start"_s}, FilterOperator::eq, false, u"x"_s, {}},
        {"payload->plan->>title=eq.x", u"payload"_s, {u"plan"_s, u"title"_s}, FilterOperator::eq, false, u"x"_s, {}},
    };
    for (const auto &entry : cases) {
        const RestQuery query = RestQuery::parse(entry.query);
        // Has to be an ASSERT, since first() on an empty list is not allowed.
        ASSERT_EQ(query.filters.size(), 1) << entry.query.toStdString();
        const RestFilter &filter = query.filters.first();
        EXPECT_EQ(filter.path.column, entry.column) << entry.query.toStdString();
        EXPECT_EQ(filter.path.keys, entry.keys) << entry.query.toStdString();
        // The cases with keys all end in ->>, which asks for text, so having keys is enough here
        // to expect the flag.
        EXPECT_EQ(filter.path.lastAsText, !entry.keys.isEmpty()) << entry.query.toStdString();
        EXPECT_EQ(filter.op, entry.op) << entry.query.toStdString();
        EXPECT_EQ(filter.negated, entry.negated) << entry.query.toStdString();
        EXPECT_EQ(filter.value, entry.value) << entry.query.toStdString();
        EXPECT_EQ(filter.values, entry.values) << entry.query.toStdString();
    }
}

TEST(RestQueryTest, ReadsSelectOrderLimitAndOffsetApartFromFilters)
{
    // The encoded space before "title" must be dropped from the column name, and the one real
    // filter stands last to show that the reserved names before it are not taken for filters.
    const RestQuery query = RestQuery::parse(
        "select=id,%20title&order=start_at.desc,id.asc.nullslast,title&limit=20&offset=5&on_conflict=user_id,id&"
        "user_id=eq.u1");
    EXPECT_EQ(query.select, QStringList({u"id"_s, u"title"_s}));
    ASSERT_EQ(query.order.size(), 3);
    EXPECT_EQ(query.order[0].path.column, u"start_at"_s);
    EXPECT_TRUE(query.order[0].descending);
    EXPECT_FALSE(query.order[1].descending);
    // An explicit nullslast is stored as false, which differs from an unset optional, where
    // nothing was said about nulls.
    EXPECT_EQ(query.order[1].nullsFirst, std::optional<bool>(false));
    EXPECT_EQ(query.order[2].path.column, u"title"_s);
    EXPECT_EQ(query.limit, std::optional<qint64>(20));
    EXPECT_EQ(query.offset, std::optional<qint64>(5));
    EXPECT_EQ(query.onConflict, QStringList({u"user_id"_s, u"id"_s}));
    ASSERT_EQ(query.filters.size(), 1);
    EXPECT_EQ(query.filters.first().path.column, u"user_id"_s);
    // A star means all columns and reads the same as no select at all: the optional stays empty.
    EXPECT_FALSE(RestQuery::parse("select=*").select.has_value());
    EXPECT_FALSE(query.columns.has_value());
}

TEST(RestQueryTest, ReadsTheColumnsOfAnInsertAsWrittenOrQuoted)
{
    EXPECT_EQ(RestQuery::parse("columns=%22id%22,%22start_at%22,title").columns,
              std::optional<QStringList>(QStringList({u"id"_s, u"start_at"_s, u"title"_s})));
    // Without its own handling, "columns" would look like a column name with a filter that lacks
    // an operator.
    EXPECT_TRUE(RestQuery::parse("columns=id").filters.isEmpty());
}

TEST(RestQueryTest, RefusesWhatDoesNotParse)
{
    // Among the causes are an operator that is not supported or missing, a list without
    // parentheses, a quote left open or followed by more text, and a path without a column or with
    // an empty key. A path that goes on after ->> fails too, because that step already yields
    // text. Limits must be whole and not negative.
    const QByteArray queries[] = {
        "id=like.e1",          "id=e1",
        "id=in.a,b",           "id=in.(%22a)",
        "id=in.(%22a%22b)",    "done=is.maybe",
        "->>x=eq.1",           "payload->>=eq.1",
        "payload->>a->b=eq.1", "limit=-1",
        "limit=ten",           "offset=1.5",
        "select=id,,title",    "order=start_at.sideways",
        "columns=%22id",       "columns=%22i%22d%22",
    };
    for (const QByteArray &query : queries) {
        try {
            (void)RestQuery::parse(query);
            // Reached only when parse() returns. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted " << query.toStdString();
        } catch (const RestError &error) {
            EXPECT_EQ(error.status, 400) << query.toStdString();
            EXPECT_EQ(error.code, u"PGRST100"_s) << query.toStdString();
        }
    }
}

} // namespace
} // namespace velto::gateway
