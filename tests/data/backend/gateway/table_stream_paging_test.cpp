#include "data/backend/supabase_client.h"
#include "support/backend_test_support.h"
#include "support/event_rows.h"
#include "support/list_recorder.h"
#include "support/local_backend.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using velto::test::BackendUser;
using velto::test::LocalBackend;

namespace velto::backend {
namespace {

using Rows = QList<QJsonObject>;

// Event "e0000" and on, three to a minute, so that many rows tie on the time at page edges.
QJsonObject numberedEvent(const QString &userId, int number)
{
    const QDateTime start(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC);
    return test::eventRow(userId, u"e%1"_s.arg(number, 4, 10, QLatin1Char('0')), u"t"_s,
                          start.addSecs(60LL * (number / 3)).toString(u"yyyy-MM-ddTHH:mm:ss"_s));
}

// The ids of that many numbered events as the stream orders them: the latest first, ties by id.
QStringList expectedIds(int count)
{
    QStringList ids;
    for (int minute = (count - 1) / 3; minute >= 0; --minute) {
        for (int number = minute * 3; number < std::min(count, minute * 3 + 3); ++number)
            ids.append(u"e%1"_s.arg(number, 4, 10, QLatin1Char('0')));
    }
    return ids;
}

QStringList idsOf(const Rows &rows)
{
    QStringList ids;
    for (const QJsonObject &row : rows)
        ids.append(row.value("id"_L1).toString());
    return ids;
}

// One user's events past the cap that the server puts on every answer, as a hosted project does.
class TableStreamPaging : public ::testing::Test
{
protected:
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    static void setMaxRows(int rows)
    {
        const test::HttpReply reply = LocalBackend::shared().control(u"max-rows"_s, {{u"rows"_s, rows}});
        ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
    }

    // A client signed in as a new user who has that many numbered events.
    std::unique_ptr<SupabaseClient> userWithEvents(int count)
    {
        m_user = LocalBackend::shared().createUser();
        auto client = LocalBackend::shared().client(m_folder.path());
        test::waitForTask(client->initialize());
        test::waitForTask(client->auth().signInWithPassword(m_user.email, m_user.password));
        QJsonArray rows;
        for (int number = 0; number < count; ++number)
            rows.append(numberedEvent(m_user.id, number));
        if (!rows.isEmpty())
            test::waitForTask(client->from(u"events"_s).upsert(rows));
        return client;
    }

    [[nodiscard]] ListStream<QJsonObject> watchEvents(SupabaseClient &client) const
    {
        return client.watchTable(TableStreamSpec{.table = u"events"_s,
                                                 .keyColumns = {u"user_id"_s, u"id"_s},
                                                 .filter = EqFilter{u"user_id"_s, m_user.id},
                                                 .order = RowOrder{u"start_at"_s, false}});
    }

    QTemporaryDir m_folder;
    BackendUser m_user;
};

TEST_F(TableStreamPaging, TheListHoldsEveryRowPastAThousand)
{
    const auto client = userWithEvents(2'500);
    test::ListRecorder<QJsonObject> stream(watchEvents(*client));
    const std::optional<Rows> first = stream.next("every row was read");
    ASSERT_TRUE(first);
    EXPECT_EQ(idsOf(*first), expectedIds(2'500));

    test::waitForTask(client->from(u"events"_s).upsert({numberedEvent(m_user.id, 2'500)}));
    // The seed's own changes may still come in first, each with the whole list again.
    const std::optional<Rows> changed =
        stream.next("the next row arrived", [](const Rows &rows) { return rows.size() == 2'501; });
    ASSERT_TRUE(changed);
    EXPECT_EQ(idsOf(*changed), expectedIds(2'501));
    EXPECT_TRUE(stream.errors().isEmpty()) << stream.errors().join(u"; "_s).toStdString();
}

TEST_F(TableStreamPaging, EveryRowOnceAtThePageEdges)
{
    for (const int count : {0, 6, 7, 8, 14, 15}) {
        SCOPED_TRACE(count);
        const auto client = userWithEvents(count);
        setMaxRows(7);
        test::ListRecorder<QJsonObject> stream(watchEvents(*client));
        const std::optional<Rows> first = stream.next("every row was read");
        ASSERT_TRUE(first);
        EXPECT_EQ(idsOf(*first), expectedIds(count));
        EXPECT_TRUE(stream.errors().isEmpty()) << stream.errors().join(u"; "_s).toStdString();
        LocalBackend::shared().control(u"reset"_s);
    }
}

TEST_F(TableStreamPaging, TheReadAfterARejoinTakesEveryPage)
{
    const auto client = userWithEvents(20);
    setMaxRows(7);
    test::ListRecorder<QJsonObject> stream(watchEvents(*client));
    ASSERT_TRUE(stream.next("the first read", [](const Rows &rows) { return rows.size() == 20; }));

    ASSERT_EQ(LocalBackend::shared().control(u"realtime-drop"_s).status, 200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stream.errors().isEmpty(); }, 5'000)) << "the loss was not reported";
    // Written while the socket is down: only the read after the rejoin can bring it.
    test::waitForTask(client->from(u"events"_s).upsert({numberedEvent(m_user.id, 20)}));
    const std::optional<Rows> caughtUp =
        stream.next("the read after the rejoin", [](const Rows &rows) { return rows.size() == 21; });
    ASSERT_TRUE(caughtUp);
    EXPECT_EQ(idsOf(*caughtUp), expectedIds(21));
}

} // namespace
} // namespace velto::backend
