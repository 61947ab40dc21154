/*
 * Owns one sqlite3 connection and turns failed calls into exceptions that carry sqlite's message.
 * Statements are handed out as owning pointers; callers bind their values and pass them to run or
 * step them themselves.
 */
#include "raw_connection.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace velto::bench {

void FinalizeStatement::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

RawConnection::RawConnection(const QString &path)
{
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    if (opened != SQLITE_OK) {
        // sqlite can hand back a handle even when opening fails, and the destructor does not run
        // for a constructor that throws.
        sqlite3_close_v2(m_db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    sqlite3_busy_timeout(m_db, 5000);
    exec("PRAGMA synchronous=FULL");
    // sqlite opens files lazily; this read makes it load the header now, so a file that is no
    // database fails here.
    exec("PRAGMA schema_version");
}

RawConnection::~RawConnection()
{
    sqlite3_close_v2(m_db);
}

void RawConnection::useWriteAheadLog()
{
    exec("PRAGMA journal_mode=WAL");
}

void RawConnection::exec(const char *sql)
{
    check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

RawStatement RawConnection::prepare(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    // The flag tells sqlite that the statement will be kept and reused. Only the first statement
    // in the text is compiled.
    check(sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return RawStatement(statement);
}

void RawConnection::run(sqlite3_stmt *statement)
{
    int result = SQLITE_ROW;
    while (result == SQLITE_ROW)
        result = sqlite3_step(statement);
    // Reset comes before the check so that the statement can be used again even after a failed
    // step.
    sqlite3_reset(statement);
    if (result != SQLITE_DONE)
        fail();
}

qint64 RawConnection::queryInteger(const char *sql)
{
    const RawStatement statement = prepare(sql);
    // A query without rows counts as a failure too.
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        fail();
    return sqlite3_column_int64(statement.get(), 0);
}

void RawConnection::check(int result) const
{
    if (result != SQLITE_OK)
        fail();
}

void RawConnection::fail() const
{
    throw std::runtime_error(std::string("sqlite3: ") + sqlite3_errmsg(m_db));
}

qint64 RawConnection::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(m_db);
}

} // namespace velto::bench
