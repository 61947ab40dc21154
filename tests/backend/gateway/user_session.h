#pragma once

#include "pg_connection.h"
#include "support/local_backend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velto::test {

// A database session acting as the user, the way the project's API runs a procedure: a
// transaction of its own on a connection of its own, as two requests to a hosted project would
// run, open until commit.
class UserSession
{
public:
    UserSession(const BackendUser &user, const QByteArray &name);

    // Runs the statement in the open transaction: the message it failed with, or none.
    std::optional<QString> run(const QByteArray &sql, const QList<gateway::PgValue> &values = {});
    // Runs the statement while `holder` keeps its transaction open, and lets `holder` commit once
    // this session waits for it (or is done without waiting).
    std::optional<QString> runWhileHeldBy(UserSession &holder, const QByteArray &sql,
                                          const QList<gateway::PgValue> &values = {});
    void commit();

private:
    QByteArray m_name;
    gateway::PgConnection m_connection;
};

// Whether the database connection of this application name waits for a lock.
[[nodiscard]] bool waitsForALock(gateway::PgConnection &owner, const QByteArray &applicationName);

} // namespace velto::test
