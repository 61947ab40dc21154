/*
 * Checks that table streams follow changes made elsewhere, using separately signed-in clients of
 * one user against the shared local backend. Client A writes rows to the events table and waits
 * for each write to finish; client B's stream delivers whole lists to a recorder, which the tests
 * wait on with a predicate. The tests open the stream and confirm its first read before making
 * further changes, so that a later list can be put down to a change. The cases cover plain writes,
 * filter values with reserved characters, a dropped socket and tokens that expire while the stream
 * is open.
 */
#include "data/backend/supabase_client.h"
#include "support/backend_test_support.h"
#include "support/event_rows.h"
#include "support/list_recorder.h"
#include "support/local_backend.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;
using velto::test::BackendUser;
using velto::test::LocalBackend;

namespace velto::backend {
namespace {

using Rows = QList<QJsonObject>;

QStringList sortedIds(const Rows &rows)
{
    QStringList ids;
    for (const QJsonObject &row : rows)
        ids.append(row.value("id"_L1).toString());
    ids.sort();
    return ids;
}

// Both sides are sorted, so order is ignored, but the ids must match exactly: an extra, missing or
// repeated row fails. Tests that care about order look at the rows themselves.
test::ListRecorder<QJsonObject>::Predicate withIds(QStringList ids)
{
    ids.sort();
    return [ids](const Rows &rows) { return sortedIds(rows) == ids; };
}

// Accepts other rows beside the wanted one, for lists that keep growing during a test.
test::ListRecorder<QJsonObject>::Predicate holding(const QString &id)
{
    return [id](const Rows &rows) { return sortedIds(rows).contains(id); };
}

// One user on two computers: client A writes through the tables while client B watches them,
// both over the same wire as to a real project.
class ClientGatewayRealtime : public ::testing::Test
{
protected:
    // The backend instance is shared, so a setting such as the three-second token lifetime must
    // not reach the next test.
    void TearDown() override { LocalBackend::shared().control(u"reset"_s); }

    // A client with a session folder of its own, signed in as the user.
    std::unique_ptr<SupabaseClient> signedIn(const BackendUser &user)
    {
        // Separate folders keep the two clients from sharing a stored session. The fixture owns
        // them, so they outlive the clients, which are locals of the test body.
        const auto &folder = m_folders.emplace_back(std::make_unique<QTemporaryDir>());
        auto client = std::make_unique<SupabaseClient>(
            LocalBackend::shared().url(), QString::fromUtf8(LocalBackend::shared().anonKey()),
            SupabaseOptions{.sessionFolder = folder->path(), .sessionBacking = SessionStore::Backing::fileOnly});
        test::waitForTask(client->initialize());
        test::waitForTask(client->auth().signInWithPassword(user.email, user.password));
        return client;
    }

    // The false in the order asks for descending start times, which puts the latest event at index
    // 0.
    static ListStream<QJsonObject> watchEvents(SupabaseClient &client, const EqFilter &filter)
    {
        return client.watchTable(TableStreamSpec{.table = u"events"_s,
                                                 .keyColumns = {u"user_id"_s, u"id"_s},
                                                 .filter = filter,
                                                 .order = RowOrder{u"start_at"_s, false}});
    }

    static void write(SupabaseClient &client, const QJsonObject &row)
    {
        test::waitForTask(client.from(u"events"_s).upsert({row}));
    }

    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};

TEST_F(ClientGatewayRealtime, WritesOfOneClientReachTheOtherClientsStream)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const auto a = signedIn(user);
    const auto b = signedIn(user);
    // Written before the stream opens, so the first read has to bring it.
    write(*a, test::eventRow(user.id, u"early"_s));
    test::ListRecorder<QJsonObject> stream(watchEvents(*b, EqFilter{u"user_id"_s, user.id}));
    ASSERT_TRUE(stream.next("the first read holds the early event", withIds({u"early"_s})));

    write(*a, test::eventRow(user.id, u"late"_s, u"t"_s, u"2025-03-06T09:00:00"_s));
    const std::optional<Rows> inserted = stream.next("the insert arrived", withIds({u"early"_s, u"late"_s}));
    ASSERT_TRUE(inserted);
    // Newest first, as the stream orders them.
    EXPECT_EQ((*inserted)[0]["id"_L1], u"late"_s);

    test::waitForTask(
        a->from(u"events"_s).eq(u"user_id"_s, user.id).eq(u"id"_s, u"early"_s).update({{"title"_L1, "renamed"_L1}}));
    // The renamed row is the older one and therefore sits at index 1; the size check comes first
    // so that a shorter list is not indexed past its end.
    ASSERT_TRUE(stream.next("the update arrived",
                            [](const Rows &rows) { return rows.size() == 2 && rows[1]["title"_L1] == u"renamed"_s; }));

    test::waitForTask(a->from(u"events"_s).eq(u"user_id"_s, user.id).eq(u"id"_s, u"late"_s).delete_());
    ASSERT_TRUE(stream.next("the delete arrived", withIds({u"early"_s})));
    EXPECT_TRUE(stream.errors().isEmpty()) << stream.errors().join(u"; "_s).toStdString();
}

TEST_F(ClientGatewayRealtime, FilterValuesWithReservedCharactersRoundTripExactly)
{
    // Near misses sit next to each other: a value cut at a comma, a plus read as a space, a
    // percent escape undone, quotes or padding lost would each show a wrong row.
    const QStringList titles{u"a,b&c+d=e"_s,  u"a,b"_s,     u"a"_s,      u"a,b&c d=e"_s, u"say \"hi\", \\o/"_s,
                             u" padded, "_s,  u"padded,"_s, u"100%2C"_s, u"100,"_s,      u"(x),y"_s,
                             u"일정 & 메모"_s};
    const BackendUser user = LocalBackend::shared().createUser();
    const auto a = signedIn(user);
    const auto b = signedIn(user);
    for (qsizetype i = 0; i < titles.size(); ++i)
        write(*a, test::eventRow(user.id, u"first-%1"_s.arg(i), titles[i]));

    // One stream per title, all on client B. They are declared after the client and so are
    // destroyed before it.
    std::vector<std::unique_ptr<test::ListRecorder<QJsonObject>>> streams;
    for (const QString &title : titles)
        streams.push_back(
            std::make_unique<test::ListRecorder<QJsonObject>>(watchEvents(*b, EqFilter{u"title"_s, title})));
    // All first reads must be in before the second round of writes; otherwise a first read could
    // already hold two rows and the match on one id would fail. As an example, "100%2C" has index
    // 7 and must find first-7, while an undone escape would find first-8, the row titled "100,".
    for (qsizetype i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        ASSERT_TRUE(streams[i]->next("the first read holds the one row", withIds({u"first-%1"_s.arg(i)})));
    }

    // The second round checks that later changes are matched against the filter as exactly as the
    // first read was.
    for (qsizetype i = 0; i < titles.size(); ++i)
        write(*a, test::eventRow(user.id, u"second-%1"_s.arg(i), titles[i]));
    for (qsizetype i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        ASSERT_TRUE(streams[i]->next("the second row arrived", withIds({u"first-%1"_s.arg(i), u"second-%1"_s.arg(i)})));
        EXPECT_TRUE(streams[i]->errors().isEmpty()) << streams[i]->errors().join(u"; "_s).toStdString();
    }
}

TEST_F(ClientGatewayRealtime, ADroppedSocketRejoinsAndTheStreamCatchesUp)
{
    const BackendUser user = LocalBackend::shared().createUser();
    const auto a = signedIn(user);
    const auto b = signedIn(user);
    write(*a, test::eventRow(user.id, u"before"_s));
    test::ListRecorder<QJsonObject> stream(watchEvents(*b, EqFilter{u"user_id"_s, user.id}));
    ASSERT_TRUE(stream.next("the first read", withIds({u"before"_s})));

    const test::HttpReply dropped = LocalBackend::shared().control(u"realtime-drop"_s);
    ASSERT_EQ(dropped.status, 200) << dropped.body.toStdString();
    // Waiting for the reported error makes sure client B has noticed the loss before the next row
    // is written. The wait runs the event loop, which the client needs to notice it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stream.errors().isEmpty(); }, 5'000)) << "the loss was not reported";
    // Written while B has no socket: only the read after the rejoin can bring it.
    write(*a, test::eventRow(user.id, u"missed"_s));
    ASSERT_TRUE(stream.next("the read after the rejoin", withIds({u"before"_s, u"missed"_s})));
    EXPECT_TRUE(b->realtime().isConnected());

    // The previous list could come from the catch-up read alone; this row shows that changes flow
    // again over the rejoined channel.
    write(*a, test::eventRow(user.id, u"after"_s));
    ASSERT_TRUE(stream.next("a change after the rejoin", withIds({u"before"_s, u"missed"_s, u"after"_s})));
    EXPECT_EQ(stream.errors().size(), 1) << stream.errors().join(u"; "_s).toStdString();
}

// On the real wire and in real time; the renewal rules themselves are tested on virtual time
// against a fake server.
TEST_F(ClientGatewayRealtime, ShortTokensKeepBothClientsAndTheStreamWorking)
{
    const BackendUser user = LocalBackend::shared().createUser();
    // Set before either client signs in, so that their first tokens are already short-lived.
    ASSERT_EQ(LocalBackend::shared().control(u"token-lifetime"_s, {{u"seconds"_s, 3}}).status, 200);
    const auto a = signedIn(user);
    // A copy, kept to compare with the token held at the end of the test.
    const Session firstOfA = *a->auth().currentSession();
    EXPECT_EQ(firstOfA.user.id, user.id);
    const auto b = signedIn(user);
    int renewalsOfB = 0;
    // Context object for the connection: declared after the counter, it is destroyed first and
    // takes the connection with it, so the lambda cannot write to a counter that is gone.
    QObject counting;
    QObject::connect(&b->auth(), &AuthClient::authChanged, &counting, [&renewalsOfB](const AuthChange &change) {
        if (change.event == AuthEvent::tokenRefreshed)
            ++renewalsOfB;
    });
    test::ListRecorder<QJsonObject> stream(watchEvents(*b, EqFilter{u"user_id"_s, user.id}));
    // The user is new and has no events, so the first list is empty.
    ASSERT_TRUE(stream.next("the first read", withIds({})));

    QElapsedTimer clock;
    clock.start();
    int written = 0;
    // Twelve seconds span four token lifetimes of 3 s. Renewing every 1.5 s would give eight
    // renewals, and asking for at least six below leaves room for timing.
    while (clock.elapsed() < 12'000) {
        // Ids start at row-1 and are new in each round, so written is also the number of rows
        // expected at the end.
        const QString id = u"row-%1"_s.arg(++written);
        ASSERT_NO_THROW(write(*a, test::eventRow(user.id, id))) << "at " << clock.elapsed() << " ms";
        EXPECT_NO_THROW(test::waitForTask(a->from(u"events"_s).select(u"id"_s).eq(u"user_id"_s, user.id).get()))
            << "at " << clock.elapsed() << " ms";
        ASSERT_TRUE(stream.next("the new row arrived", holding(id), 5s)) << "at " << clock.elapsed() << " ms";
        // qWait keeps the event loop running, so timers and socket messages are still handled
        // during the pause; a plain sleep would hold them up.
        QTest::qWait(1'000);
    }
    // A renewal at least every 1.5 s; a channel whose token ran out would have been closed with an error.
    EXPECT_GE(renewalsOfB, 6);
    EXPECT_NE(a->auth().currentSession()->accessToken, firstOfA.accessToken);
    EXPECT_TRUE(stream.errors().isEmpty()) << stream.errors().join(u"; "_s).toStdString();
    // The last list must hold all rows written, which shows that none was lost across the
    // renewals.
    EXPECT_EQ(stream.lists().last().size(), written);
}

} // namespace
} // namespace velto::backend
