#pragma once

#include "statement.h"
#include "table_changes.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <type_traits>
#include <unordered_map>

struct sqlite3;
class QThread;

namespace velto {

// One open SQLite connection with full syncs (and a write-ahead log once switched on). Used only by the thread that
// opened it. Keeps compiled statements, and the rows that committed writes changed, for the change hub.
class Connection
{
public:
    // Opens or creates the file without changing it. Throws StorageError.
    [[nodiscard]] static std::unique_ptr<Connection> open(const QString &path);
    // Changes the file's header: done only once the schema is known to be ours.
    void useWriteAheadLog();

    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    // One statement; compiled once and kept for the next use of the same text.
    [[nodiscard]] Statement prepare(const QString &sql);

    // Runs one statement with its values bound to ?1, ?2, …; the number of rows it changed.
    template <typename... Values>
    qint64 execute(const QString &sql, const Values &...values)
    {
        return prepare(sql).bindAll(values...).run();
    }

    // The first column of the first row (a pragma, a count).
    template <typename... Values>
    [[nodiscard]] qint64 queryInteger(const QString &sql, const Values &...values)
    {
        Statement statement = prepare(sql);
        statement.bindAll(values...);
        if (!statement.step())
            failNoRow(sql);
        return statement.row().integer(0);
    }

    template <typename Convert, typename... Values>
    [[nodiscard]] auto select(const QString &sql, Convert &&convert, const Values &...values)
    {
        Statement statement = prepare(sql);
        statement.bindAll(values...);
        return statement.readAll(std::forward<Convert>(convert));
    }

    // Runs `work` as one transaction: committed when it returns, rolled back when it throws.
    // Inside another transaction it simply becomes part of that one.
    template <typename Work>
    auto transaction(Work &&work) -> std::invoke_result_t<Work &>
    {
        using Result = std::invoke_result_t<Work &>;
        if (m_inTransaction)
            return work();
        begin();
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                commit();
            } else {
                Result result = work();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    [[nodiscard]] bool inTransaction() const { return m_inTransaction; }

    // The rows committed writes changed since the last call.
    [[nodiscard]] TableChanges takeCommittedChanges();

    // Throws StorageError with the connection's last error.
    [[noreturn]] void fail(const QString &context) const;

    [[nodiscard]] sqlite3 *handle() const { return m_db; }

private:
    friend class Statement;
    explicit Connection(sqlite3 *db);

    [[nodiscard]] std::unique_ptr<PreparedStatement> compile(const QString &sql);
    [[noreturn]] static void failNoRow(const QString &sql);
    // After a statement that changed rows: what it wrote becomes part of the transaction's changes.
    void noteChanges(const QStringList &tables);
    void forgetStatementRows() { m_statementRows.clear(); }
    void begin();
    void commit();
    void rollback();
    static int authorize(void *self, int action, const char *first, const char *, const char *, const char *);
    static void noteRow(void *self, int operation, const char *database, const char *table, qint64 rowid);

    sqlite3 *m_db;
    QThread *m_thread;
    std::unordered_map<QString, std::unique_ptr<PreparedStatement>> m_cache;
    // While compiling, the tables the statement writes to are collected here.
    QStringList *m_collecting = nullptr;
    bool m_inTransaction = false;
    // The rows the running statement changed, then those of the open transaction, then the committed ones.
    TableChanges m_statementRows;
    TableChanges m_pending;
    TableChanges m_committed;
};

} // namespace velto
