/*
 * Opens a transaction on construction and, unless a commit succeeded, rolls it back on
 * destruction; role and claims are switched inside it by settings that end with it.
 */
#include "pg_transaction.h"

#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

PgStatement actingAs(const Identity &identity)
{
    // Both settings are local to the transaction, so the next one starts clean.
    return {"select set_config('role', $1, true), set_config('request.jwt.claims', $2, true)"_ba,
            {dbRoleName(identity.role), QJsonDocument(identity.claims).toJson(QJsonDocument::Compact)}};
}

void rollBack(PgConnection &connection)
{
    if (!connection.isOpen()) {
        return;
    }
    // The destructor of PgTransaction calls this, and an exception leaving a destructor would end
    // the process.
    try {
        connection.exec("rollback"_ba);
    } catch (const PgException &) {
        // Lost during the rollback: ended all the same.
    }
}

PgTransaction::PgTransaction(PgConnection &connection) : m_connection(connection)
{
    m_connection.exec("begin"_ba);
}

PgTransaction::~PgTransaction()
{
    if (m_open) {
        rollBack(m_connection);
    }
}

void PgTransaction::actAs(const Identity &identity)
{
    const PgStatement statement = actingAs(identity);
    m_connection.exec(statement.sql, statement.values);
}

void PgTransaction::actAsOwner()
{
    // Replaces what actAs set; with the role 'none' the session's own user is in force again.
    m_connection.exec("select set_config('role', 'none', true), set_config('request.jwt.claims', '', true)"_ba);
}

PgResult PgTransaction::exec(const QByteArray &sql, const QList<PgValue> &values)
{
    return m_connection.exec(sql, values);
}

void PgTransaction::commit()
{
    // If this throws, m_open stays true and the destructor still tries the rollback.
    m_connection.exec("commit"_ba);
    m_open = false;
}

} // namespace velto::gateway
