/*
 * Tests readAllRows and readAllProcedureRows, which gather a whole result from a server that caps
 * each answer, here at 7 rows. A later page starts at the last row already read, so the repeated
 * row proves that nothing slid across the edge; if it is missing, the read starts over from offset
 * 0. The first page's count tells which later pages to ask for, and these go out together.
 * PagingFixture can change the table between answers, while HeldPagesFixture delays answers on
 * virtual time to set the order in which they arrive. The offsets the server recorded show how a
 * read went.
 */
#include "data/backend/paged_read.h"
#include "paged_table.h"
#include "support/backend_test_support.h"
#include "support/settle.h"
#include "support/virtual_scheduler.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

// Rows "r00", "r01", … in the order of their ids.
QJsonArray numberedRows(int count)
{
    QJsonArray rows;
    // Two digits keep the ids in text order up to r99. The title marks a row as untouched for the
    // test that changes rows.
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"id"_L1, u"r%1"_s.arg(i, 2, 10, QLatin1Char('0'))}, {"title"_L1, "t"_L1}});
    return rows;
}

const QList<RowOrder> byId{RowOrder{u"id"_s, true}};

// A capped server over a table that may change while it is read: `between(n)` runs before the
// server answers the n-th request (0 for the first).
struct PagingFixture {
    test::FakeBackendServer server;
    // Takes its address from the server, so it must be declared after it.
    BackendClient client{server.url(), u"k"_s};
    test::PagedTable table;
    std::function<void(qsizetype)> between = [](qsizetype) {};

    PagingFixture()
    {
        server.setHandler([this](const test::RecordedRequest &request) {
            // The request is already in the list when its handler runs, so the size less one is
            // its own number. The change comes before the answer is built and therefore shows in
            // it.
            between(server.requests().size() - 1);
            return table.answer(request);
        });
    }

    [[nodiscard]] QCoro::Task<QJsonArray> read(QList<RowOrder> order = byId)
    {
        return readAllRows(PostgrestQuery(client, u"events"_s).select(u"*"_s), std::move(order));
    }
};

TEST(PagedRead, AsksForCountedPagesInTheGivenOrder)
{
    PagingFixture f;
    f.table.rows = numberedRows(9);
    test::waitForTask(f.read({RowOrder{u"start_at"_s, false}, RowOrder{u"user_id"_s, true}, RowOrder{u"id"_s, true}}));
    // Nine rows take two pages, rows 0 to 6 and then 6 to 8. With no page between them, both ask
    // for a count: one is the first and the other the last.
    ASSERT_EQ(f.server.requests().size(), 2);
    for (const test::RecordedRequest &request : f.server.requests()) {
        EXPECT_EQ(request.header("prefer"), "count=exact");
        const QUrlQuery query(QString::fromLatin1(request.query()));
        EXPECT_EQ(query.queryItemValue(u"order"_s, QUrl::FullyDecoded), u"start_at.desc,user_id.asc,id.asc"_s);
        EXPECT_FALSE(query.hasQueryItem(u"limit"_s));
    }
    EXPECT_EQ(f.server.requests().first().query(), "select=%2A&order=start_at.desc%2Cuser_id.asc%2Cid.asc");
}

// Pages overlap by one row, so a full later page adds six new ones. Fifteen rows are read as 0 to
// 6, 6 to 12 and 12 to 14, and the total says when to stop. Without a total the read of 14 rows
// goes on to offset 13, gets back only the row it already has, and ends there.
TEST(PagedRead, EveryRowOnceAtEveryPageEdge)
{
    const struct {
        const char *what;
        int rows;
        bool counted;
        QList<qint64> offsets; // each page starts at the last row of the one before
    } cases[] = {
        {"an empty table", 0, true, {0}},
        {"less than a page", 3, true, {0}},
        {"exactly a page", 7, true, {0}},
        {"a page and one row", 8, true, {0, 6}},
        {"exactly two pages", 14, true, {0, 6, 12}},
        {"two pages and one row", 15, true, {0, 6, 12}},
        {"uncounted, it reads until a page brings nothing new", 14, false, {0, 6, 12, 13}},
        {"uncounted and empty", 0, false, {0}},
    };
    for (const auto &c : cases) {
        PagingFixture f;
        f.table.rows = numberedRows(c.rows);
        f.table.counted = c.counted;
        EXPECT_EQ(test::waitForTask(f.read()), f.table.rows) << c.what;
        // Later pages are asked for together and may reach the server in any order.
        QList<qint64> offsets = test::offsetsOf(f.server.requests());
        std::sort(offsets.begin(), offsets.end());
        EXPECT_EQ(offsets, c.offsets) << c.what;
    }
}

TEST(PagedRead, AServerThatDoesNotPageIsReadOnce)
{
    PagingFixture f;
    const QJsonArray rows = numberedRows(20);
    // Replaces the paging handler with one that sends no Content-Range, so the rows of the one
    // answer count as all there is.
    f.server.setHandler([&rows](const test::RecordedRequest &) {
        return test::FakeResponse{.body = QJsonDocument(rows).toJson(QJsonDocument::Compact)};
    });
    EXPECT_EQ(test::waitForTask(f.read()), rows);
    EXPECT_EQ(f.server.requests().size(), 1);
}

TEST(PagedRead, RowsThatMoveBeforeTheNextPageNeverLetOneSlipBy)
{
    // Thirteen rows need pages at 0 and 6, and the second must contain r06. After the delete it
    // starts at r07, so r06 is missing and the read starts over. After the insert it starts at r05
    // and has r06 in second place; the table now has 14 rows, so one more page at 12 fetches the
    // last.
    const struct {
        const char *what;
        std::function<void(QJsonArray &)> change; // before the second answer
        QList<qint64> offsets;
    } cases[] = {
        // r07 would slide into the first page's part and be missed: the read starts over.
        {"a delete before the page", [](QJsonArray &rows) { rows.removeAt(2); }, {0, 6, 0, 6}},
        {"a row moved from before the page to after it",
         [](QJsonArray &rows) {
             QJsonObject moved = rows.takeAt(1).toObject();
             moved.insert("id"_L1, "r99"_L1);
             rows.append(moved);
         },
         {0, 6, 0, 6}},
        {"so many deletes that the page lies past the end",
         [](QJsonArray &rows) {
             // Four rows are left, so the request at 6 is answered with 416, and the second read
             // needs one page.
             while (rows.size() > 4)
                 rows.removeLast();
         },
         {0, 6, 0}},
        // The page finds its start one row further on and goes on from there.
        {"an insert before the page",
         [](QJsonArray &rows) {
             rows.insert(0, QJsonObject{{"id"_L1, "r"_L1}});
         },
         {0, 6, 12}},
        {"a change that moves no row",
         [](QJsonArray &rows) {
             // The id stays while the title goes, which shows that the edge is recognised by the
             // order column and not by the whole row.
             rows[6] = QJsonObject{{"id"_L1, "r06"_L1}};
         },
         {0, 6}},
    };
    for (const auto &c : cases) {
        PagingFixture f;
        f.table.rows = numberedRows(13);
        f.between = [&f, &c](qsizetype request) {
            if (request == 1)
                c.change(f.table.rows);
        };
        const QJsonArray read = test::waitForTask(f.read());
        EXPECT_EQ(test::offsetsOf(f.server.requests()), c.offsets) << c.what;
        // Every row that stood still is there once; rows that changed are the caller's to
        // merge from the changes reported meanwhile.
        QStringList ids;
        for (const QJsonValue &row : read)
            ids.append(row["id"_L1].toString());
        QStringList unchanged;
        for (const QJsonValue &row : std::as_const(f.table.rows)) {
            // Inserted and rewritten rows have no title and are left out. The moved row keeps its
            // title, so the read that started over must have it under its new id.
            if (row["title"_L1] == u"t"_s)
                unchanged.append(row["id"_L1].toString());
        }
        for (const QString &id : std::as_const(unchanged))
            EXPECT_EQ(ids.count(id), 1) << c.what << ": " << id.toStdString();
        EXPECT_EQ(ids.removeDuplicates(), 0) << c.what;
    }
}

TEST(PagedRead, RowsThatKeepMovingEndInAnError)
{
    PagingFixture f;
    f.table.rows = numberedRows(20);
    // One row fewer at each request pushes the edge row out of the page that should repeat it, so
    // no read can finish. The fourth is the last one tried.
    f.between = [&f](qsizetype) { f.table.rows.removeFirst(); };
    const BackendError error = test::failureOf(f.read());
    EXPECT_EQ(error.failure, BackendFailure::badReply);
    // Each read starts at the first page.
    EXPECT_EQ(test::offsetsOf(f.server.requests()).count(0), 4);
}

TEST(PagedRead, AFailedPageFailsTheRead)
{
    PagingFixture f;
    f.table.rows = numberedRows(20);
    f.server.setHandler([&f](const test::RecordedRequest &request) {
        // The second request is a later page, since the first has to be answered before others are
        // sent.
        if (f.server.requests().size() == 2)
            return test::FakeResponse{.status = 500, .body = R"({"message":"down"})"};
        return f.table.answer(request);
    });
    const BackendError error = test::failureOf(f.read());
    EXPECT_EQ(error.failure, BackendFailure::http);
    EXPECT_EQ(error.message, u"down"_s);
}

TEST(PagedRead, AProcedureIsCalledAgainFromTheLastRowWithTheSameArguments)
{
    PagingFixture f;
    // Rows alike but for their key, so that only the key tells where a page starts.
    for (int key = 0; key < 15; ++key)
        f.table.rows.append(QJsonObject{{"key"_L1, key}, {"title"_L1, "t"_L1}});
    const QJsonObject params{{"p_conv"_L1, "c1"_L1}};
    EXPECT_EQ(test::waitForTask(readAllProcedureRows(f.client, u"my_rows"_s, params, {u"key"_s})), f.table.rows);
    QList<qint64> offsets = test::offsetsOf(f.server.requests());
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(offsets, (QList<qint64>{0, 6, 12}));
    // Offsets go in the query, so the body can carry the same arguments for each page.
    for (const test::RecordedRequest &request : f.server.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path(), "/rest/v1/rpc/my_rows");
        // The first page counts the rows, the last whether rows were added meanwhile.
        const bool middle = test::offsetsOf({request}).first() == 6;
        EXPECT_EQ(request.header("prefer"), middle ? "" : "count=exact");
        EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), params);
    }
}

// A capped server on virtual time: the first page is answered at once, every later one after
// the delay `delayOf` gives its offset, so that answers can arrive in any order.
struct HeldPagesFixture {
    std::shared_ptr<test::VirtualScheduler> time = std::make_shared<test::VirtualScheduler>();
    test::FakeBackendServer server{time};
    BackendClient client{server.url(), u"k"_s};
    test::PagedTable table;
    // By default a page waits as many milliseconds as its offset, so the pages arrive in order,
    // with offset 24 last.
    std::function<std::chrono::milliseconds(qint64)> delayOf = [](qint64 offset) {
        return std::chrono::milliseconds(offset);
    };
    std::function<test::FakeResponse(const test::RecordedRequest &)> answer =
        [this](const test::RecordedRequest &request) { return table.answer(request); };

    HeldPagesFixture()
    {
        // Thirty rows make five pages, at 0, 6, 12, 18 and 24, the last with six rows.
        table.rows = numberedRows(30);
        server.setHandler([this](const test::RecordedRequest &request) {
            // The answer is built when the request arrives and only its delivery waits, so a
            // delayed page shows the table as it was at the request.
            test::FakeResponse response = answer(request);
            response.delay = delayOf(test::offsetsOf({request}).first());
            return response;
        });
    }

    // Lets virtual time run until the read is over.
    template <typename T>
    void finish(const QCoro::Task<T> &reading)
    {
        // ASSERT_TRUE needs a function that returns void, and its failure leaves this helper and
        // not the test that called it.
        ASSERT_TRUE(test::settleUntil([&] {
            time->advance(std::chrono::milliseconds(1));
            return reading.isReady();
        }));
    }
};

TEST(PagedReadAhead, LaterPagesAreAskedForTogetherOnceTheFirstTellsTheCount)
{
    HeldPagesFixture f;
    // Virtual time stands still until finish is called, which holds the later pages back while the
    // requests are counted.
    QCoro::Task<QJsonArray> reading = readAllRows(PostgrestQuery(f.client, u"events"_s).select(u"*"_s), byId);
    // No later page is answered yet, and all of them are asked for.
    ASSERT_TRUE(test::settleUntil([&] { return f.server.requests().size() == 5; }));
    QList<qint64> offsets = test::offsetsOf(f.server.requests());
    std::sort(offsets.begin(), offsets.end());
    EXPECT_EQ(offsets, (QList<qint64>{0, 6, 12, 18, 24}));
    for (const test::RecordedRequest &request : f.server.requests()) {
        const qint64 offset = test::offsetsOf({request}).first();
        EXPECT_EQ(request.header("prefer"), offset == 0 || offset == 24 ? "count=exact" : "") << offset;
    }
    f.finish(reading);
    EXPECT_EQ(test::waitForTask(std::move(reading)), f.table.rows);
    EXPECT_EQ(f.server.requests().size(), 5);
}

TEST(PagedReadAhead, PagesAnsweredOutOfOrderGiveTheRowsInOrder)
{
    // In the first case page 24 comes after 76 ms and page 6 after 94, so the later pages arrive
    // in reverse and must be put back in order.
    const struct {
        const char *what;
        std::function<std::chrono::milliseconds(qint64)> delayOf;
    } cases[] = {
        {"the last page first",
         [](qint64 offset) { return std::chrono::milliseconds(offset == 0 ? 0 : 100 - offset); }},
        {"the middle page last", [](qint64 offset) { return std::chrono::milliseconds(offset == 12 ? 50 : 0); }},
        {"all at the same moment", [](qint64 offset) { return std::chrono::milliseconds(offset == 0 ? 0 : 10); }},
    };
    for (const auto &c : cases) {
        HeldPagesFixture f;
        f.delayOf = c.delayOf;
        QCoro::Task<QJsonArray> reading = readAllRows(PostgrestQuery(f.client, u"events"_s).select(u"*"_s), byId);
        f.finish(reading);
        EXPECT_EQ(test::waitForTask(std::move(reading)), f.table.rows) << c.what;
        EXPECT_EQ(f.server.requests().size(), 5) << c.what;
    }
}

TEST(PagedReadAhead, AFailedPageFailsTheReadWhicheverArrivesFirst)
{
    // With the other pages due at their offsets in milliseconds, a delay of 1 puts the failure
    // ahead of page 6 and 90 puts it behind page 24.
    const struct {
        const char *what;
        qint64 failing;
        std::function<std::chrono::milliseconds(qint64)> delayOf;
    } cases[] = {
        {"a middle page, answered before the pages around it", 12,
         [](qint64 offset) { return std::chrono::milliseconds(offset == 12 ? 1 : offset); }},
        {"a middle page, answered after the later ones", 12,
         [](qint64 offset) { return std::chrono::milliseconds(offset == 12 ? 90 : offset); }},
        {"the last page, answered first", 24,
         [](qint64 offset) { return std::chrono::milliseconds(offset == 24 ? 1 : offset); }},
    };
    for (const auto &c : cases) {
        HeldPagesFixture f;
        f.delayOf = c.delayOf;
        f.answer = [&f, &c](const test::RecordedRequest &request) {
            if (test::offsetsOf({request}).first() == c.failing)
                return test::FakeResponse{.status = 500, .body = R"({"message":"down"})"};
            return f.table.answer(request);
        };
        QCoro::Task<QJsonArray> reading = readAllRows(PostgrestQuery(f.client, u"events"_s).select(u"*"_s), byId);
        f.finish(reading);
        const BackendError error = test::failureOf(std::move(reading));
        EXPECT_EQ(error.failure, BackendFailure::http) << c.what;
        EXPECT_EQ(error.message, u"down"_s) << c.what;
        // The read is not tried again.
        EXPECT_EQ(test::offsetsOf(f.server.requests()).count(0), 1) << c.what;
    }
}

TEST(PagedReadAhead, ARowDeletedWhileLaterPagesWaitStartsTheReadOver)
{
    HeldPagesFixture f;
    // The delete comes after the first page and the page at 6, before those after it.
    f.answer = [&f](const test::RecordedRequest &request) {
        // The row count lets this delete happen once, so the read that starts over finds a table
        // at rest. Page 12 now begins with r13 where r12 was expected, which is what reveals the
        // delete.
        if (test::offsetsOf({request}).first() == 12 && f.table.rows.size() == 30)
            f.table.rows.removeAt(3);
        return f.table.answer(request);
    };
    QCoro::Task<QJsonArray> reading = readAllRows(PostgrestQuery(f.client, u"events"_s).select(u"*"_s), byId);
    f.finish(reading);
    EXPECT_EQ(test::waitForTask(std::move(reading)), f.table.rows);
    EXPECT_EQ(test::offsetsOf(f.server.requests()).count(0), 2);
}

} // namespace
} // namespace velto::backend
