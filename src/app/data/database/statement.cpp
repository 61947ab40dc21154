/*
 * Carries values between Qt types and SQLite: parameters go in through the binds, column values
 * come out through Row. A caller binds first and then steps; a step that returns true leaves a row
 * to read until the next one. The step that ends a write tells the connection which tables
 * changed.
 */
#include "statement.h"

#include "connection.h"
#include "storage_error.h"

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

bool Row::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

// SQLite reads a NULL as integer 0, which a caller could not tell from a stored 0, so the plain
// reads check here first.
void Row::requireValue(int column) const
{
    if (isNull(column)) {
        throw StorageError::invalidData(
            u"NULL in column \"%1\""_s.arg(QString::fromUtf8(sqlite3_column_name(m_statement, column))));
    }
}

QString Row::text(int column) const
{
    requireValue(column);
    // Fetched before its length: this call may convert the value to UTF-8, and
    // sqlite3_column_bytes then counts the converted bytes.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

std::optional<QString> Row::optionalText(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(text(column));
}

qint64 Row::integer(int column) const
{
    requireValue(column);
    return sqlite3_column_int64(m_statement, column);
}

bool Row::boolean(int column) const
{
    return integer(column) != 0;
}

QDateTime Row::dateTime(int column) const
{
    return QDateTime::fromSecsSinceEpoch(integer(column), Qt::LocalTime);
}

std::optional<QDateTime> Row::optionalDateTime(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(dateTime(column));
}

Statement::Statement(Connection &connection, PreparedStatement *prepared, std::unique_ptr<PreparedStatement> owned)
    : m_connection(&connection), m_prepared(prepared), m_owned(std::move(owned))
{
}

// Leaves the source without a statement, so its destructor returns early and the handle is given
// back once.
Statement::Statement(Statement &&other) noexcept
    : m_connection(other.m_connection), m_prepared(std::exchange(other.m_prepared, nullptr)),
      m_owned(std::move(other.m_owned))
{
}

Statement::~Statement()
{
    if (m_prepared == nullptr)
        return;
    if (m_owned) {
        sqlite3_finalize(m_owned->handle);
        return;
    }
    // A reset keeps the bound values, so they are cleared separately; the next user would
    // otherwise inherit them for any parameter it leaves unbound.
    sqlite3_reset(m_prepared->handle);
    sqlite3_clear_bindings(m_prepared->handle);
    m_prepared->inUse = false;
}

Statement &Statement::check(int resultCode)
{
    if (resultCode != SQLITE_OK)
        m_connection->fail(u"bind"_s);
    return *this;
}

Statement &Statement::bind(int index, std::nullopt_t)
{
    return check(sqlite3_bind_null(m_prepared->handle, index));
}

Statement &Statement::bind(int index, const QString &value)
{
    // toUtf8() of an empty text still points at a terminator, so it binds '' and never NULL.
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone before the statement steps.
    return check(sqlite3_bind_text64(m_prepared->handle, index, utf8.constData(),
                                     static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Statement &Statement::bind(int index, bool value)
{
    return bindInteger(index, value ? 1 : 0);
}

Statement &Statement::bindInteger(int index, qint64 value)
{
    return check(sqlite3_bind_int64(m_prepared->handle, index, value));
}

Statement &Statement::bind(int index, const QDateTime &value)
{
    if (!value.isValid())
        throw StorageError::invalidData(u"an invalid date-time for parameter %1"_s.arg(index));
    return bindInteger(index, value.toSecsSinceEpoch());
}

bool Statement::step()
{
    const int result = sqlite3_step(m_prepared->handle);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE) {
        // The statement's own changes are undone with it.
        m_connection->forgetStatementRows();
        m_connection->fail(QString::fromUtf8(sqlite3_sql(m_prepared->handle)));
    }
    // The count stays that of the last completed write, so after a read it would be an older
    // statement's; testing `writes` first rules that out. A write that matched no row notes
    // nothing.
    if (!m_prepared->writes.isEmpty() && sqlite3_changes64(m_connection->handle()) > 0)
        m_connection->noteChanges(m_prepared->writes);
    return false;
}

qint64 Statement::run()
{
    // Any rows returned are passed over unread, because the changes are noted only at the end.
    while (step()) {
    }
    return m_prepared->writes.isEmpty() ? 0 : sqlite3_changes64(m_connection->handle());
}

} // namespace velto
