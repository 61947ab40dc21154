/*
 * Tests RowRange by itself, first how a Range header, the query's limit and offset and the
 * server's cap combine into one offset and limit, then how the result is described. Several limits
 * at once mean their overlap: the latest start and the earliest end. An overlap without rows
 * throws a RestError, except for a limit of zero. The last test covers the Content-Range text and
 * the status that go with the rows found.
 */
#include "rest_error.h"
#include "rest_range.h"

#include <gtest/gtest.h>

namespace velto::gateway {
namespace {

using namespace Qt::Literals::StringLiterals;

RestQuery query(const QByteArray &text)
{
    return RestQuery::parse(text);
}

TEST(RowRangeTest, MeetsTheRangeHeaderWithLimitAndOffsetUnderTheCap)
{
    // Range 20-29 with offset 25 leaves rows 25 to 29, so the limit is 5. A limit of zero wins
    // over the range and the offset and gives 0 and 0. In the last case offset plus limit would
    // overflow a qint64, yet the offset must come out unchanged and the limit capped at 1000.
    const struct {
        const char *what;
        QByteArray header;
        QByteArray query;
        qint64 maxRows;
        qint64 offset;
        qint64 limit;
    } cases[] = {
        {"nothing asked", {}, {}, 1000, 0, 1000},
        {"a limit under the cap", {}, "limit=5", 1000, 0, 5},
        {"a limit over the cap", {}, "limit=5000", 1000, 0, 1000},
        {"an offset", {}, "offset=40", 1000, 40, 1000},
        {"a limit and an offset", {}, "limit=10&offset=40", 1000, 40, 10},
        {"a range", "20-29", {}, 1000, 20, 10},
        {"an open range", "20-", {}, 1000, 20, 1000},
        {"a range over the cap", "0-99", {}, 10, 0, 10},
        {"a range and a limit from its start", "20-", "limit=5&offset=20", 1000, 20, 5},
        {"a range and an offset inside it", "20-29", "offset=25", 1000, 25, 5},
        {"limit zero", "20-29", "limit=0&offset=7", 1000, 0, 0},
        {"a range with a unit", "items=0-1", {}, 1000, 0, 1000},
        {"a range with spaces", " 0-1", {}, 1000, 0, 1000},
        {"a huge offset and limit",
         {},
         "limit=9223372036854775807&offset=9223372036854775807",
         1000,
         9223372036854775807LL,
         1000},
    };
    for (const auto &entry : cases) {
        const RowRange range = RowRange::of(entry.header, query(entry.query), entry.maxRows);
        EXPECT_EQ(range.offset, entry.offset) << entry.what;
        EXPECT_EQ(range.limit, entry.limit) << entry.what;
    }
}

TEST(RowRangeTest, RefusesRangesThatHoldNoRows)
{
    // Limit 5 without an offset covers rows 0 to 4, so it ends before a range that starts at 20.
    // Offset 20 likewise lies behind the end of 0-9.
    const struct {
        const char *what;
        QByteArray header;
        QByteArray query;
    } cases[] = {
        {"a backwards range", "5-2", {}},
        {"an offset past the range", "0-9", "offset=20"},
        {"a limit that ends before the range starts", "20-", "limit=5"},
    };
    for (const auto &entry : cases) {
        try {
            (void)RowRange::of(entry.header, query(entry.query), 1000);
            ADD_FAILURE() << entry.what << " was taken";
        } catch (const RestError &error) {
            EXPECT_EQ(error.status, 416) << entry.what;
            EXPECT_EQ(error.code, u"PGRST103"_s) << entry.what;
        }
    }
}

TEST(RowRangeTest, DescribesTheAnswerAsPostgrestDoes)
{
    // Without a total the status stays 200. With one, fewer rows than the total give 206, even for
    // no rows at offset 25 of 25; only an offset beyond the total, such as 30 of 25, gives 416. An
    // answer without rows has a star in place of its range.
    const struct {
        qint64 offset;
        qint64 rows;
        std::optional<qint64> total;
        QByteArray contentRange;
        int status;
    } cases[] = {
        {0, 10, std::nullopt, "0-9/*", 200},
        {0, 0, std::nullopt, "*/*", 200},
        {20, 5, std::nullopt, "20-24/*", 200},
        {0, 10, 10, "0-9/10", 200},
        {0, 10, 25, "0-9/25", 206},
        {20, 5, 25, "20-24/25", 206},
        {0, 0, 0, "*/0", 200},
        {25, 0, 25, "*/25", 206},
        {30, 0, 25, "*/25", 416},
    };
    for (const auto &entry : cases) {
        const RowRange range{.offset = entry.offset, .limit = entry.rows};
        EXPECT_EQ(range.contentRange(entry.rows, entry.total), entry.contentRange) << entry.offset << '+' << entry.rows;
        EXPECT_EQ(range.status(entry.rows, entry.total), entry.status) << entry.offset << '+' << entry.rows;
    }
}

} // namespace
} // namespace velto::gateway
