#include "connection.h"

#include "storage_error.h"

#include <QThread>

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The schema tables change with every CREATE and ALTER; nobody watches them.
bool isSchemaTable(const char *table)
{
    return qstrncmp(table, "sqlite_", 7) == 0;
}

} // namespace

std::unique_ptr<Connection> Connection::open(const QString &path)
{
    sqlite3 *db = nullptr;
    const int result = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
    if (result != SQLITE_OK) {
        const QString reason = QString::fromUtf8(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result));
        sqlite3_close_v2(db);
        throw StorageError(result, u"cannot open %1: %2"_s.arg(path, reason));
    }
    std::unique_ptr<Connection> connection(new Connection(db));
    // Another copy of the program may hold the file for a moment; wait rather than fail at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_set_authorizer(db, &Connection::authorize, connection.get());
    sqlite3_update_hook(db, &Connection::noteRow, connection.get());
    connection->prepare(u"PRAGMA synchronous=FULL"_s).run();
    // Reads the header without changing it: a file that is no database fails here.
    connection->prepare(u"PRAGMA schema_version"_s).run();
    return connection;
}

void Connection::useWriteAheadLog()
{
    prepare(u"PRAGMA journal_mode=WAL"_s).run();
}

Connection::Connection(sqlite3 *db) : m_db(db), m_thread(QThread::currentThread()) {}

Connection::~Connection()
{
    for (auto &[sql, prepared] : m_cache)
        sqlite3_finalize(prepared->handle);
    sqlite3_close_v2(m_db);
}

Statement Connection::prepare(const QString &sql)
{
    Q_ASSERT(QThread::currentThread() == m_thread);
    const auto found = m_cache.find(sql);
    if (found != m_cache.end() && !found->second->inUse) {
        found->second->inUse = true;
        return Statement(*this, found->second.get(), nullptr);
    }
    std::unique_ptr<PreparedStatement> prepared = compile(sql);
    if (found != m_cache.end()) {
        // The kept one is busy (a statement run while the same text is still being read).
        PreparedStatement *raw = prepared.get();
        return Statement(*this, raw, std::move(prepared));
    }
    PreparedStatement *raw = prepared.get();
    raw->inUse = true;
    m_cache.emplace(sql, std::move(prepared));
    return Statement(*this, raw, nullptr);
}

std::unique_ptr<PreparedStatement> Connection::compile(const QString &sql)
{
    auto prepared = std::make_unique<PreparedStatement>();
    const QByteArray utf8 = sql.toUtf8();
    const char *tail = nullptr;
    m_collecting = &prepared->writes;
    const int result = sqlite3_prepare_v3(m_db, utf8.constData(), static_cast<int>(utf8.size()),
                                          SQLITE_PREPARE_PERSISTENT, &prepared->handle, &tail);
    m_collecting = nullptr;
    if (result != SQLITE_OK)
        fail(sql);
    const QByteArray rest = QByteArray(tail).trimmed();
    if (prepared->handle == nullptr || !rest.isEmpty()) {
        sqlite3_finalize(prepared->handle);
        throw StorageError(SQLITE_MISUSE, u"not exactly one statement: %1"_s.arg(sql));
    }
    return prepared;
}

int Connection::authorize(void *self, int action, const char *first, const char *, const char *, const char *)
{
    auto *connection = static_cast<Connection *>(self);
    const bool writes = action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE;
    if (!writes || first == nullptr || isSchemaTable(first))
        return SQLITE_OK;
    const QString table = QString::fromUtf8(first);
    if (connection->m_collecting != nullptr && !connection->m_collecting->contains(table))
        connection->m_collecting->append(table);
    // A DELETE of every row would otherwise empty the table at once, unseen by the update hook;
    // this makes it delete row by row, so every row is noted.
    return action == SQLITE_DELETE ? SQLITE_IGNORE : SQLITE_OK;
}

void Connection::noteRow(void *self, int, const char *, const char *table, qint64 rowid)
{
    if (!isSchemaTable(table))
        static_cast<Connection *>(self)->m_statementRows.addRow(QString::fromUtf8(table), rowid);
}

void Connection::failNoRow(const QString &sql)
{
    throw StorageError(SQLITE_ERROR, u"no row from: %1"_s.arg(sql));
}

void Connection::noteChanges(const QStringList &tables)
{
    TableChanges changes = std::exchange(m_statementRows, {});
    // Rows the update hook does not see (a table without rowids) leave the table to be read again.
    for (const QString &table : tables) {
        if (!changes.contains(table))
            changes.addTable(table);
    }
    (m_inTransaction ? m_pending : m_committed).merge(changes);
}

TableChanges Connection::takeCommittedChanges()
{
    return std::exchange(m_committed, {});
}

void Connection::fail(const QString &context) const
{
    throw StorageError(sqlite3_extended_errcode(m_db),
                       u"%1 — %2"_s.arg(QString::fromUtf8(sqlite3_errmsg(m_db)), context));
}

void Connection::begin()
{
    // IMMEDIATE takes the write lock up front, so a transaction never fails halfway for a lock.
    prepare(u"BEGIN IMMEDIATE"_s).run();
    m_inTransaction = true;
}

void Connection::commit()
{
    prepare(u"COMMIT"_s).run();
    m_inTransaction = false;
    m_committed.merge(std::exchange(m_pending, {}));
}

void Connection::rollback()
{
    m_inTransaction = false;
    m_pending.clear();
    m_statementRows.clear();
    // Some errors (a full disk, an I/O error) have rolled back already.
    if (sqlite3_get_autocommit(m_db) == 0)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace velto
