/*
 * Runs SQL over one libpq connection and turns failures into PgException. exec sends a single
 * statement and waits for it; execAll queues many in libpq's pipeline mode, then reads the answers
 * back in the order they were sent. Both first reconnect a lost connection and check the values
 * for NUL bytes before sending. The names of prepared statements are remembered per session, so
 * they are forgotten whenever the connection is reset.
 */
#include "pg_connection.h"

#include <libpq-fe.h>

#include <optional>
#include <vector>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// An absent field becomes an empty string, which failure relies on to notice a missing SQLSTATE.
QString errorField(const PGresult *result, int field)
{
    const char *value = PQresultErrorField(result, field);
    return value == nullptr ? QString() : QString::fromUtf8(value);
}

// Errors raised by libpq itself have no SQLSTATE, so they get 08006, PostgreSQL's code for a
// connection failure.
PgError connectionError(PGconn *connection)
{
    return PgError{.sqlState = "08006"_ba,
                   .message = QString::fromUtf8(PQerrorMessage(connection)).trimmed(),
                   .detail = {},
                   .hint = {}};
}

// What the server says of a NUL byte in a text value; libpq sends values as C strings, which
// would end at the NUL and run the statement with the value cut short.
PgError nulInText()
{
    return PgError{.sqlState = "22021"_ba,
                   .message = u"invalid byte sequence for encoding \"UTF8\": 0x00"_s,
                   .detail = {},
                   .hint = {}};
}

// The values as libpq takes them, pointing into `values`, which must outlive them.
struct ParameterTexts {
    std::vector<const char *> texts;
    std::vector<int> lengths;
};

ParameterTexts parameterTexts(const QList<PgValue> &values)
{
    ParameterTexts parameters;
    parameters.texts.reserve(values.size());
    parameters.lengths.reserve(values.size());
    for (const PgValue &value : values) {
        if (value && value->contains('\0')) {
            throw PgException(nulInText());
        }
        // A null pointer is SQL null to libpq, while an empty value still points at an empty
        // string, so the two stay distinct.
        parameters.texts.push_back(value ? value->constData() : nullptr);
        parameters.lengths.push_back(value ? int(value->size()) : 0);
    }
    return parameters;
}

// Anything else counts as failure, including a null result, an empty statement and one aborted in
// a pipeline.
bool succeeded(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

} // namespace

// m_what is built from the member, not the moved-from parameter, which works because m_error is
// declared first.
PgException::PgException(PgError error) : m_error(std::move(error)), m_what(m_error.message.toUtf8()) {}

PgResult::PgResult(pg_result *result) : m_result(result) {}

void PgResult::Clear::operator()(pg_result *result) const
{
    PQclear(result);
}

int PgResult::rowCount() const
{
    return PQntuples(m_result.get());
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result.get(), row, column) != 0;
}

// SQL null reads as an empty array too; isNull tells them apart.
QByteArray PgResult::value(int row, int column) const
{
    return valueView(row, column).toByteArray();
}

QByteArrayView PgResult::valueView(int row, int column) const
{
    return {PQgetvalue(m_result.get(), row, column), PQgetlength(m_result.get(), row, column)};
}

int PgResult::affectedRows() const
{
    // Commands that count no rows give an empty string here, which becomes 0.
    return QByteArray(PQcmdTuples(m_result.get())).toInt();
}

pg_conn *openPgConnection(const QByteArray &conninfo, const QByteArray &applicationName)
{
    // Timestamps must come back in UTC whatever the server's default is.
    const char *keywords[] = {"dbname", "application_name", "client_encoding", "options", nullptr};
    const char *values[] = {conninfo.constData(), applicationName.constData(), "UTF8", "-c TimeZone=UTC", nullptr};
    // The final 1 lets "dbname" hold a whole connection string or URL. Later keywords override
    // what it sets, so "dbname" must stay first for the session settings to win.
    return PQconnectdbParams(keywords, values, 1);
}

// Does not throw when connecting fails: isOpen tells, and the next statement tries again.
PgConnection::PgConnection(const QByteArray &conninfo, const QByteArray &applicationName)
    : m_connection(openPgConnection(conninfo, applicationName))
{
}

PgConnection::~PgConnection()
{
    PQfinish(m_connection);
}

bool PgConnection::isOpen() const
{
    return PQstatus(m_connection) == CONNECTION_OK;
}

QString PgConnection::errorMessage() const
{
    return QString::fromUtf8(PQerrorMessage(m_connection)).trimmed();
}

void PgConnection::reset()
{
    PQreset(m_connection);
    // The server forgets a session's prepared statements with the session.
    m_prepared.clear();
}

void PgConnection::reopenIfLost()
{
    // The status shows only a loss libpq has already met. If the server went away while the
    // connection was idle, the next statement fails, and the one after it reconnects.
    if (!isOpen()) {
        reset();
        if (!isOpen()) {
            throw PgException(connectionError(m_connection));
        }
    }
}

PgException PgConnection::failure(const PgResult &result) const
{
    const PGresult *raw = result.m_result.get();
    if (raw == nullptr || errorField(raw, PG_DIAG_SQLSTATE).isEmpty()) {
        return PgException(connectionError(m_connection));
    }
    return PgException(PgError{.sqlState = errorField(raw, PG_DIAG_SQLSTATE).toLatin1(),
                               .message = errorField(raw, PG_DIAG_MESSAGE_PRIMARY),
                               .detail = errorField(raw, PG_DIAG_MESSAGE_DETAIL),
                               .hint = errorField(raw, PG_DIAG_MESSAGE_HINT)});
}

PgResult PgConnection::exec(const QByteArray &sql, const QList<PgValue> &values)
{
    reopenIfLost();
    const ParameterTexts parameters = parameterTexts(values);
    // The null types leave it to the server to infer them, and the last 0 asks for results as
    // text.
    PgResult result(PQexecParams(m_connection, sql.constData(), int(values.size()), nullptr, parameters.texts.data(),
                                 parameters.lengths.data(), nullptr, 0));
    if (!succeeded(result.m_result.get())) {
        throw failure(result);
    }
    return result;
}

std::vector<PgResult> PgConnection::execAll(const QList<PgStatement> &statements)
{
    reopenIfLost();
    // Every value is checked before anything is sent.
    std::vector<ParameterTexts> parameters;
    parameters.reserve(statements.size());
    for (const PgStatement &statement : statements) {
        parameters.push_back(parameterTexts(statement.values));
    }
    if (PQenterPipelineMode(m_connection) == 0) {
        throw PgException(connectionError(m_connection));
    }
    // What went out, in order: a statement's preparation (its first use on this connection) or its run.
    struct Sent {
        qsizetype statement;
        QByteArray preparedAs; // set for a preparation
    };
    std::vector<Sent> sent;
    QHash<QByteArray, QByteArray> preparing; // by statement text, the names prepared in this pipeline
    bool sending = true;
    // Stops at the first send that fails; what was queued before it is still collected below.
    for (qsizetype index = 0; sending && index < statements.size(); ++index) {
        const PgStatement &statement = statements[index];
        const ParameterTexts &values = parameters[std::size_t(index)];
        if (!statement.keepPlan) {
            sending = PQsendQueryParams(m_connection, statement.sql.constData(), int(statement.values.size()), nullptr,
                                        values.texts.data(), values.lengths.data(), nullptr, 0) == 1;
            if (sending) {
                sent.push_back(Sent{.statement = index, .preparedAs = {}});
            }
            continue;
        }
        // With texts A, A, B on a fresh connection, this sends prepare velto_1, run, run, prepare
        // velto_2, run: five entries in sent, three results.
        QByteArray name = m_prepared.value(statement.sql, preparing.value(statement.sql));
        if (name.isEmpty()) {
            // The counter is not set back on a reset or failure, so no name is used twice.
            name = "velto_" + QByteArray::number(++m_lastPrepared);
            preparing.insert(statement.sql, name);
            sending = PQsendPrepare(m_connection, name.constData(), statement.sql.constData(),
                                    int(statement.values.size()), nullptr) == 1;
            if (!sending) {
                break;
            }
            sent.push_back(Sent{.statement = index, .preparedAs = name});
        }
        sending = PQsendQueryPrepared(m_connection, name.constData(), int(statement.values.size()), values.texts.data(),
                                      values.lengths.data(), nullptr, 0) == 1;
        if (sending) {
            sent.push_back(Sent{.statement = index, .preparedAs = {}});
        }
    }
    // The sync makes the server answer everything queued. Without an explicit transaction the
    // statements up to it form one implicit transaction, so a failure also undoes those before it.
    const bool synced = PQpipelineSync(m_connection) == 1;
    std::vector<PgResult> results;
    std::optional<PgException> failed;
    if (!sending || !synced) {
        failed.emplace(connectionError(m_connection));
    }
    for (const Sent &item : sent) {
        PgResult result(PQgetResult(m_connection));
        // A null where an answer is due means there are no more to come, so the remaining entries
        // are not waited for.
        if (result.m_result == nullptr) {
            if (!failed) {
                failed.emplace(connectionError(m_connection));
            }
            break;
        }
        // Each answer ends with a null.
        while (PGresult *more = PQgetResult(m_connection)) {
            PQclear(more);
        }
        const bool done = succeeded(result.m_result.get());
        // After a failure the rest come back aborted; the first failure is the one to tell.
        if (!failed && !done) {
            failed = failure(result);
        }
        // Preparations add no result, so on success results has one entry per statement, in the
        // caller's order.
        if (item.preparedAs.isEmpty()) {
            results.push_back(std::move(result));
        } else if (done) {
            // A name is kept only once the server has confirmed the preparation; after a failed
            // one, the next call prepares the text again under a new name.
            m_prepared.insert(statements[item.statement].sql, item.preparedAs);
        }
    }
    if (synced) {
        // The sync has an answer of its own, and pipeline mode cannot be left until it is read.
        PQclear(PQgetResult(m_connection));
    }
    if (PQexitPipelineMode(m_connection) == 0) {
        // Answers are still due on a connection that broke half-way; a fresh one owes none.
        reset();
    }
    // Thrown only after leaving pipeline mode, so the caller can use the connection at once, for a
    // rollback say.
    if (failed) {
        throw *failed;
    }
    return results;
}

} // namespace velto::gateway
