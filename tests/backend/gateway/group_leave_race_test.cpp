#include "gateway_calls.h"
#include "pg_connection.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::Literals::StringLiterals;

// Two members leaving a group at the same moment, each in a transaction of its own on PostgreSQL,
// as two requests to a hosted project would.
namespace velto::test {
namespace {

using gateway::PgConnection;

// A database session acting as the user, the way the project's API runs a procedure.
class UserSession
{
public:
    UserSession(const BackendUser &user, const QByteArray &name)
        : m_connection(LocalBackend::shared().databaseUrl(), name)
    {
        (void)m_connection.exec("begin"_ba);
        (void)m_connection.exec("select set_config('request.jwt.claims', json_build_object('sub', $1::text, 'role', "
                                "'authenticated')::text, "
                                "true), set_config('role', 'authenticated', true)"_ba,
                                {user.id.toUtf8()});
    }

    void leave(const QString &room) { (void)m_connection.exec("select public.leave_group($1)"_ba, {room.toUtf8()}); }
    void commit() { (void)m_connection.exec("commit"_ba); }

private:
    PgConnection m_connection;
};

// Whether the session of this name waits for a lock.
bool waitsForALock(PgConnection &owner, const QByteArray &name)
{
    return owner
               .exec(
                   "select count(*) from pg_stat_activity where application_name = $1 and wait_event_type = 'Lock'"_ba,
                   {name})
               .value(0, 0) == "1";
}

TEST(GroupLeaveRace, TheLastTwoLeavingTogetherTakeTheRoomAndItsMessagesWithThem)
{
    const BackendUser ana = LocalBackend::shared().createUser();
    const BackendUser ben = LocalBackend::shared().createUser();
    const BackendUser cleo = LocalBackend::shared().createUser();
    befriend(ben, ana);
    befriend(cleo, ana);
    const QString room =
        rpc(ana, u"create_group"_s, {{u"p_title"_s, u"셋"_s}, {u"p_members"_s, QJsonArray{ben.id, cleo.id}}})
            .json()
            .toString();
    ASSERT_FALSE(room.isEmpty());
    ASSERT_EQ(rpc(ana, u"send_message"_s, {{u"p_conv"_s, room}, {u"p_body"_s, u"안녕"_s}}).status, 204);
    ASSERT_EQ(rpc(cleo, u"leave_group"_s, {{u"p_conv"_s, room}}).status, 204);

    UserSession anaLeaves(ana, "leave-race-ana"_ba);
    UserSession benLeaves(ben, "leave-race-ben"_ba);
    anaLeaves.leave(room);
    // Ben leaves while Ana's leave is not yet committed: he waits for it, or (as before the fix)
    // goes on seeing her member row.
    std::atomic<bool> benDone = false;
    std::thread benThread([&] {
        benLeaves.leave(room);
        benDone = true;
    });
    PgConnection owner(LocalBackend::shared().databaseUrl());
    QElapsedTimer waited;
    waited.start();
    while (!benDone && !waitsForALock(owner, "leave-race-ben"_ba) && waited.elapsed() < 10'000)
        QThread::msleep(10);
    anaLeaves.commit();
    benThread.join();
    benLeaves.commit();

    EXPECT_TRUE(storedRows(u"conversations?select=id&id=eq."_s + room).isEmpty()) << "the room went with its members";
    EXPECT_TRUE(storedRows(u"messages?select=id&conversation_id=eq."_s + room).isEmpty());
    EXPECT_TRUE(storedRows(u"conversation_members?select=user_id&conversation_id=eq."_s + room).isEmpty());
}

} // namespace
} // namespace velto::test
