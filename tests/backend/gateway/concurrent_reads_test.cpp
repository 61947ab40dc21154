/*
 * Checks that the gateway runs reads from different connections at the same time, yet answers the
 * requests of one connection in order. To make overlap visible without relying on speed, a test
 * locks the events table from its own database session, sends reads that then get stuck, and
 * counts the gateway's sessions waiting for a lock before letting them go. Other tests send reads
 * and writes in one piece, or end the pool's sessions and read on. Each test has its own user,
 * with events e1 and e2 at the start.
 */
#include "gateway_calls.h"
#include "pg_connection.h"
#include "pg_read_pool.h"
#include "raw_connection.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {
namespace {

using gateway::PgConnection;
using gateway::PgReadPool;

// The longest comeToWait() waits, in milliseconds; it returns as soon as the count is reached, so
// only a failing test takes this long.
constexpr int waitMs = 10'000;

// Only the id varies, because answers are compared by their ids.
QJsonObject eventRow(const QString &id)
{
    return {{u"id"_s, id},
            {u"title"_s, u"t"_s},
            {u"start_at"_s, u"2025-03-05T09:00:00"_s},
            {u"end_at"_s, u"2025-03-05T10:00:00"_s}};
}

// Reads on different connections run side by side on the gateway's pool of database
// connections, while each connection's requests keep their order.
class ConcurrentReadsTest : public ::testing::Test
{
protected:
    void SetUp() override { upsert(m_user, u"events"_s, {eventRow(u"e1"_s), eventRow(u"e2"_s)}); }

    // A failed assertion leaves the test before unlock(). The rollback then ends the open
    // transaction and with it the lock, which would hold up other readers of the table.
    void TearDown() override
    {
        if (m_locked) {
            m_owner.exec("rollback"_ba);
        }
    }

    // Writes the request out as raw bytes, so that several can be joined and sent at once on one
    // connection.
    [[nodiscard]] QByteArray request(const QByteArray &method, const QByteArray &target,
                                     const QByteArray &body = {}) const
    {
        QList<QByteArray> headers{"apikey: " + LocalBackend::shared().anonKey(),
                                  "Authorization: Bearer " + m_user.accessToken};
        if (!body.isEmpty()) {
            // The length tells the gateway where this body ends and the next request on the
            // connection begins.
            headers += {"Content-Type: application/json", "Content-Length: " + QByteArray::number(body.size())};
        }
        return requestHead(method + " /rest/v1/" + target + " HTTP/1.1", headers) + body;
    }

    // Sorted by id, so that the answers can be compared as lists.
    [[nodiscard]] QByteArray readEvents() const { return request("GET", "events?select=id&order=id"); }

    // Holds every read of the events back until unlock().
    void lockEvents()
    {
        // A table lock lasts until its transaction ends, so the transaction stays open until
        // unlock().
        m_owner.exec("begin"_ba);
        // The one lock mode that also holds back a plain select.
        m_owner.exec("lock table public.events in access exclusive mode"_ba);
        m_locked = true;
    }

    void unlock()
    {
        m_owner.exec("commit"_ba);
        m_locked = false;
    }

    // The gateway's database sessions waiting for a lock right now.
    [[nodiscard]] int waitingForTheLock()
    {
        // Asked on a session of its own, outside the transaction that holds the lock: within one
        // transaction, repeated looks at pg_stat_activity would keep showing the first result.
        return m_watcher
            .exec("select count(*) from pg_stat_activity where application_name like 'velto-localbase%' "
                  "and wait_event_type = 'Lock'"_ba)
            .value(0, 0)
            .toInt();
    }

    // Whether `count` of the gateway's sessions come to wait for the lock at the same time.
    [[nodiscard]] bool comeToWait(int count)
    {
        const QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired()) {
            // More than `count` is accepted too, so the result means "at least this many".
            if (waitingForTheLock() >= count) {
                return true;
            }
            QThread::msleep(5);
        }
        return false;
    }

    // The ids of the events in an answer.
    [[nodiscard]] static QStringList ids(const std::optional<RawResponse> &answer)
    {
        // A missing answer becomes a list that matches no expected ids, so the comparison fails
        // with a readable text and the empty optional is not touched.
        return answer ? columnValues(QJsonDocument::fromJson(answer->body).array()) : QStringList{u"no answer"_s};
    }

    BackendUser m_user = LocalBackend::shared().createUser();
    PgConnection m_owner{LocalBackend::shared().databaseUrl()};
    PgConnection m_watcher{LocalBackend::shared().databaseUrl()};
    bool m_locked = false;
};

// If the gateway ran one read after the other, only the first would reach the database and wait
// for the lock; the count would stay at 1 and comeToWait(2) would run out of time.
TEST_F(ConcurrentReadsTest, ReadsOnTwoConnectionsWaitSideBySideAndBothAnswer)
{
    lockEvents();
    RawConnection first(LocalBackend::shared().url());
    RawConnection second(LocalBackend::shared().url());
    ASSERT_TRUE(first.send(readEvents()));
    ASSERT_TRUE(second.send(readEvents()));
    // An expectation, not an assertion, so that the lock is still released and the answers are
    // still read.
    EXPECT_TRUE(comeToWait(2));
    unlock();
    for (RawConnection *connection : {&first, &second}) {
        const std::optional<RawResponse> answer = connection->read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(ids(answer), (QStringList{u"e1"_s, u"e2"_s}));
    }
}

TEST_F(ConcurrentReadsTest, ReadsBeyondThePoolWaitForAFreeConnectionInsteadOfFailing)
{
    lockEvents();
    std::vector<std::unique_ptr<RawConnection>> connections;
    // Two reads more than the pool has connections. While the lock is held those two have nothing
    // to run on, and they must be answered later instead of being refused.
    for (int i = 0; i < PgReadPool::defaultSize + 2; ++i) {
        connections.push_back(std::make_unique<RawConnection>(LocalBackend::shared().url()));
        ASSERT_TRUE(connections.back()->send(readEvents()));
    }
    EXPECT_TRUE(comeToWait(PgReadPool::defaultSize));
    // The gateway still takes writes meanwhile.
    EXPECT_EQ(rpc(m_user, u"my_friendships"_s).status, 200);
    unlock();
    for (const std::unique_ptr<RawConnection> &connection : connections) {
        const std::optional<RawResponse> answer = connection->read();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(ids(answer), (QStringList{u"e1"_s, u"e2"_s}));
    }
}

TEST_F(ConcurrentReadsTest, RequestsSentTogetherOnOneConnectionAreAnsweredInTheirOrder)
{
    RawConnection connection(LocalBackend::shared().url());
    // All five requests leave in one piece, so the gateway may have the later ones before it has
    // answered the first. A read that overtook the insert would miss e3, and one that fell behind
    // the delete would miss e1.
    ASSERT_TRUE(connection.send(readEvents() + request("POST", "events", jsonText(eventRow(u"e3"_s))) + readEvents() +
                                request("DELETE", "events?id=eq.e1") + readEvents()));
    const std::optional<RawResponse> before = connection.read();
    const std::optional<RawResponse> inserted = connection.read();
    const std::optional<RawResponse> afterInsert = connection.read();
    const std::optional<RawResponse> deleted = connection.read();
    const std::optional<RawResponse> afterDelete = connection.read();
    // Only these two are read directly below; ids() copes with a missing answer.
    ASSERT_TRUE(inserted && deleted);
    // The ids trace the order: e1 and e2 at first, e3 added by the insert, then e1 gone after the
    // delete.
    EXPECT_EQ(ids(before), (QStringList{u"e1"_s, u"e2"_s}));
    EXPECT_EQ(inserted->status, 201);
    EXPECT_EQ(ids(afterInsert), (QStringList{u"e1"_s, u"e2"_s, u"e3"_s}));
    EXPECT_EQ(deleted->status, 204);
    EXPECT_EQ(ids(afterDelete), (QStringList{u"e2"_s, u"e3"_s}));
}

TEST_F(ConcurrentReadsTest, ALostPooledConnectionIsReplacedWithoutFailingARead)
{
    // Opens a new connection for every read, so none depends on the state of an earlier one.
    const auto readOnce = [this] {
        RawConnection connection(LocalBackend::shared().url());
        EXPECT_TRUE(connection.send(readEvents()));
        return connection.read();
    };
    // Makes sure that the pool has at least one open session to lose.
    ASSERT_EQ(ids(readOnce()), (QStringList{u"e1"_s, u"e2"_s}));
    // Notes the process ids of the pool's sessions as one text, such as "12,34", to tell old
    // sessions from new ones later.
    const QByteArray lost = m_watcher
                                .exec("select string_agg(pid::text, ',') from pg_stat_activity "
                                      "where application_name = $1"_ba,
                                      {QByteArray(PgReadPool::applicationName)})
                                .value(0, 0);
    // Without a session to end, the rest of the test would prove nothing.
    ASSERT_FALSE(lost.isEmpty());
    m_watcher.exec("select pg_terminate_backend(pid) from pg_stat_activity where application_name = $1"_ba,
                   {QByteArray(PgReadPool::applicationName)});
    // One read more than the pool's size, one after the other: even if each took a different
    // connection, every lost one would be met, and none of the reads may show it.
    for (int i = 0; i < PgReadPool::defaultSize + 1; ++i) {
        const std::optional<RawResponse> answer = readOnce();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200) << answer->body.toStdString();
        EXPECT_EQ(ids(answer), (QStringList{u"e1"_s, u"e2"_s}));
    }
    // Counts the pool's sessions whose process id is not in the noted list, which is split back
    // into numbers. One is enough, because reads that follow each other can share a single new
    // connection.
    const int replaced = m_watcher
                             .exec("select count(*) from pg_stat_activity where application_name = $1 "
                                   "and not pid = any(string_to_array($2, ',')::int[])"_ba,
                                   {QByteArray(PgReadPool::applicationName), lost})
                             .value(0, 0)
                             .toInt();
    EXPECT_GE(replaced, 1);
}

} // namespace
} // namespace velto::test
