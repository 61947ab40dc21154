#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace velto::bench {

struct FinalizeStatement {
    void operator()(sqlite3_stmt *statement) const;
};
using RawStatement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A plain sqlite3 connection opened as the local store opens its own: full syncs, a 5 s busy
// timeout, the header read once; the write-ahead log is switched on by the caller. Every failure
// throws std::runtime_error.
class RawConnection
{
public:
    explicit RawConnection(const QString &path);
    ~RawConnection();
    RawConnection(const RawConnection &) = delete;
    RawConnection &operator=(const RawConnection &) = delete;

    void useWriteAheadLog();
    // One statement without values and without rows worth reading.
    void exec(const char *sql);
    [[nodiscard]] RawStatement prepare(const char *sql);
    // Steps to the end and resets, keeping the bindings for the caller to replace.
    void run(sqlite3_stmt *statement);
    // The first column of the first row.
    [[nodiscard]] qint64 queryInteger(const char *sql);
    // Throws unless `result` is SQLITE_OK.
    void check(int result) const;
    [[nodiscard]] qint64 lastInsertRowid() const;

private:
    [[noreturn]] void fail() const;

    sqlite3 *m_db = nullptr;
};

} // namespace velto::bench
