#include "pg_connection.h"

#include <libpq-fe.h>

#include <vector>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

QString errorField(const PGresult *result, int field)
{
    const char *value = PQresultErrorField(result, field);
    return value == nullptr ? QString() : QString::fromUtf8(value);
}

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

} // namespace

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

QByteArray PgResult::value(int row, int column) const
{
    return QByteArray(PQgetvalue(m_result.get(), row, column), PQgetlength(m_result.get(), row, column));
}

int PgResult::affectedRows() const
{
    return QByteArray(PQcmdTuples(m_result.get())).toInt();
}

pg_conn *openPgConnection(const QByteArray &conninfo, const QByteArray &applicationName)
{
    // Timestamps must come back in UTC whatever the server's default is.
    const char *keywords[] = {"dbname", "application_name", "client_encoding", "options", nullptr};
    const char *values[] = {conninfo.constData(), applicationName.constData(), "UTF8", "-c TimeZone=UTC", nullptr};
    return PQconnectdbParams(keywords, values, 1);
}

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

PgResult PgConnection::exec(const QByteArray &sql, const QList<PgValue> &values)
{
    if (!isOpen()) {
        PQreset(m_connection);
        if (!isOpen()) {
            throw PgException(connectionError(m_connection));
        }
    }
    std::vector<const char *> texts;
    std::vector<int> lengths;
    texts.reserve(values.size());
    lengths.reserve(values.size());
    for (const PgValue &value : values) {
        if (value && value->contains('\0')) {
            throw PgException(nulInText());
        }
        texts.push_back(value ? value->constData() : nullptr);
        lengths.push_back(value ? int(value->size()) : 0);
    }
    PgResult result(PQexecParams(m_connection, sql.constData(), int(values.size()), nullptr, texts.data(),
                                 lengths.data(), nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.m_result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        const PGresult *raw = result.m_result.get();
        if (raw == nullptr || errorField(raw, PG_DIAG_SQLSTATE).isEmpty()) {
            throw PgException(connectionError(m_connection));
        }
        throw PgException(PgError{.sqlState = errorField(raw, PG_DIAG_SQLSTATE).toLatin1(),
                                  .message = errorField(raw, PG_DIAG_MESSAGE_PRIMARY),
                                  .detail = errorField(raw, PG_DIAG_MESSAGE_DETAIL),
                                  .hint = errorField(raw, PG_DIAG_MESSAGE_HINT)});
    }
    return result;
}

} // namespace velto::gateway
