#pragma once

#include "identity.h"
#include "pg_connection.h"

namespace velto::gateway {

// The statement that makes the rest of a transaction run with the identity's role and see its
// claims, as under PostgREST, so that row-level security applies.
[[nodiscard]] PgStatement actingAs(const Identity &identity);

// Ends the transaction open on the connection, if any; a lost connection has ended it already.
void rollBack(PgConnection &connection);

// One transaction on a connection: rolled back when it goes out of scope uncommitted, so a
// request that fails half-way changes nothing.
class PgTransaction
{
public:
    explicit PgTransaction(PgConnection &connection);
    ~PgTransaction();
    PgTransaction(const PgTransaction &) = delete;
    PgTransaction &operator=(const PgTransaction &) = delete;

    // From here on statements run as actingAs says. Until then they run as the connection's owner.
    void actAs(const Identity &identity);
    // Statements from here on run as the connection's owner again, past row-level security.
    void actAsOwner();
    PgResult exec(const QByteArray &sql, const QList<PgValue> &values = {});
    void commit();

private:
    PgConnection &m_connection;
    bool m_open = true;
};

} // namespace velto::gateway
