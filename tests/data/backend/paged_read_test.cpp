#include "data/backend/paged_read.h"
#include "paged_table.h"
#include "support/backend_test_support.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {
namespace {

// Rows "r00", "r01", … in the order of their ids.
QJsonArray numberedRows(int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(QJsonObject{{"id"_L1, u"r%1"_s.arg(i, 2, 10, QLatin1Char('0'))}, {"title"_L1, "t"_L1}});
    return rows;
}

const QList<RowOrder> byId{RowOrder{u"id"_s, true}};

// A capped server over a table that may change while it is read: `between(n)` runs before the
// server answers the n-th request (0 for the first).
struct PagingFixture {
    test::FakeBackendServer server;
    BackendClient client{server.url(), u"k"_s};
    test::PagedTable table;
    std::function<void(qsizetype)> between = [](qsizetype) {};

    PagingFixture()
    {
        server.setHandler([this](const test::RecordedRequest &request) {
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
    ASSERT_EQ(f.server.requests().size(), 2);
    for (const test::RecordedRequest &request : f.server.requests()) {
        EXPECT_EQ(request.header("prefer"), "count=exact");
        const QUrlQuery query(QString::fromLatin1(request.query()));
        EXPECT_EQ(query.queryItemValue(u"order"_s, QUrl::FullyDecoded), u"start_at.desc,user_id.asc,id.asc"_s);
        EXPECT_FALSE(query.hasQueryItem(u"limit"_s));
    }
    EXPECT_EQ(f.server.requests().first().query(), "select=%2A&order=start_at.desc%2Cuser_id.asc%2Cid.asc");
}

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
        EXPECT_EQ(test::offsetsOf(f.server.requests()), c.offsets) << c.what;
    }
}

TEST(PagedRead, AServerThatDoesNotPageIsReadOnce)
{
    PagingFixture f;
    const QJsonArray rows = numberedRows(20);
    f.server.setHandler([&rows](const test::RecordedRequest &) {
        return test::FakeResponse{.body = QJsonDocument(rows).toJson(QJsonDocument::Compact)};
    });
    EXPECT_EQ(test::waitForTask(f.read()), rows);
    EXPECT_EQ(f.server.requests().size(), 1);
}

TEST(PagedRead, RowsThatMoveBeforeTheNextPageNeverLetOneSlipBy)
{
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
    f.between = [&f](qsizetype) { f.table.rows.removeFirst(); };
    const BackendError error = test::failureOf(f.read());
    EXPECT_EQ(error.failure, BackendFailure::badReply);
    EXPECT_EQ(f.server.requests().size(), 8);
}

TEST(PagedRead, AFailedPageFailsTheRead)
{
    PagingFixture f;
    f.table.rows = numberedRows(20);
    f.server.setHandler([&f](const test::RecordedRequest &request) {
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
    EXPECT_EQ(test::offsetsOf(f.server.requests()), (QList<qint64>{0, 6, 12}));
    for (const test::RecordedRequest &request : f.server.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path(), "/rest/v1/rpc/my_rows");
        EXPECT_EQ(request.header("prefer"), "count=exact");
        EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), params);
    }
}

} // namespace
} // namespace velto::backend
