/*
 * Runs SQL as a signed-in user in a transaction that stays open from the constructor until commit,
 * so that two sessions can be made to collide on a lock. runWhileHeldBy sends one session's
 * statement from a second thread, watches pg_stat_activity over a third connection, then commits
 * the holder. The watcher finds the session by the application name given to the constructor, so
 * that name must differ between sessions.
 */
#include "user_session.h"

#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

using gateway::PgConnection;
using gateway::PgException;
using gateway::PgValue;

// The last argument of set_config makes both settings local to the transaction, so they need the
// begin before them and are gone after commit.
UserSession::UserSession(const BackendUser &user, const QByteArray &name)
    : m_name(name), m_connection(LocalBackend::shared().databaseUrl(), name)
{
    (void)m_connection.exec("begin"_ba);
    (void)m_connection.exec("select set_config('request.jwt.claims', json_build_object('sub', $1::text, 'role', "
                            "'authenticated')::text, true), set_config('role', 'authenticated', true)"_ba,
                            {user.id.toUtf8()});
}

std::optional<QString> UserSession::run(const QByteArray &sql, const QList<PgValue> &values)
{
    try {
        (void)m_connection.exec(sql, values);
        return std::nullopt;
    } catch (const PgException &failure) {
        return failure.error().message;
    }
}

std::optional<QString> UserSession::runWhileHeldBy(UserSession &holder, const QByteArray &sql,
                                                   const QList<PgValue> &values)
{
    std::optional<QString> failure;
    std::atomic<bool> done = false;
    std::thread call([&] {
        failure = run(sql, values);
        done = true;
    });
    // This session's own connection is busy with the blocked call, so the watching needs another.
    PgConnection owner(LocalBackend::shared().databaseUrl());
    QElapsedTimer waited;
    waited.start();
    // Generous for a loaded machine: the call either waits for the holder at once or never does.
    while (!done && !waitsForALock(owner, m_name) && waited.elapsed() < 10'000)
        QThread::msleep(10);
    // Commits even after a timeout: a call blocked on the holder's lock would otherwise keep join
    // waiting forever.
    holder.commit();
    call.join();
    return failure;
}

void UserSession::commit()
{
    (void)m_connection.exec("commit"_ba);
}

bool waitsForALock(PgConnection &owner, const QByteArray &applicationName)
{
    return owner
               .exec("select count(*) from pg_stat_activity where application_name = $1 and datname = "
                     "current_database() and wait_event_type = 'Lock'"_ba,
                     {applicationName})
               .value(0, 0) != "0";
}

} // namespace velto::test
