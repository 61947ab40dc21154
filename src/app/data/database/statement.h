#pragma once

#include "sql_value.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

struct sqlite3_stmt;

namespace velto {

class Connection;

// One result row; valid until its statement steps again. Columns count from 0.
class Row
{
public:
    explicit Row(sqlite3_stmt *statement) : m_statement(statement) {}

    [[nodiscard]] bool isNull(int column) const;
    // The reads without `optional` refuse NULL with an invalid-data StorageError.
    [[nodiscard]] QString text(int column) const;
    [[nodiscard]] std::optional<QString> optionalText(int column) const;
    [[nodiscard]] qint64 integer(int column) const;
    // 0 is false, any other number true.
    [[nodiscard]] bool boolean(int column) const;
    // Whole Unix seconds, read back as local time.
    [[nodiscard]] QDateTime dateTime(int column) const;
    [[nodiscard]] std::optional<QDateTime> optionalDateTime(int column) const;
    [[nodiscard]] SqlValue value(int column) const { return SqlValue::read(m_statement, column); }

private:
    void requireValue(int column) const;

    sqlite3_stmt *m_statement;
};

// A compiled statement kept by its connection, with the tables it writes to.
struct PreparedStatement {
    sqlite3_stmt *handle = nullptr;
    QStringList writes;
    bool inUse = false;
};

// A prepared statement in use. Values are only ever bound, never written into the SQL text.
// Hands the compiled statement back to its connection when destroyed.
class Statement
{
public:
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&) = delete;
    ~Statement();

    // Positions count from 1, as ?1 does in the SQL.
    Statement &bind(int index, std::nullopt_t);
    Statement &bind(int index, const QString &value);
    Statement &bind(int index, bool value);
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Statement &bind(int index, Integer value)
    {
        static_assert(sizeof(Integer) < sizeof(qint64) || std::is_signed_v<Integer>, "would not fit in 64 bits");
        return bindInteger(index, static_cast<qint64>(value));
    }
    // Whole seconds since 1970 UTC; the fraction is dropped toward zero. An invalid date-time is
    // refused with an invalid-data StorageError before the statement runs.
    Statement &bind(int index, const QDateTime &value);
    template <typename Value>
    Statement &bind(int index, const std::optional<Value> &value)
    {
        return value.has_value() ? bind(index, *value) : bind(index, std::nullopt);
    }

    // Binds the values to ?1, ?2, … in order.
    template <typename... Values>
    Statement &bindAll(const Values &...values)
    {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // Steps once; true when a row is ready to read.
    [[nodiscard]] bool step();
    // Steps to the end; the number of rows a write changed (0 for a read).
    qint64 run();
    [[nodiscard]] Row row() const { return Row(m_prepared->handle); }

    template <typename Convert>
    [[nodiscard]] auto readAll(Convert &&convert) -> QList<std::decay_t<std::invoke_result_t<Convert &, const Row &>>>
    {
        QList<std::decay_t<std::invoke_result_t<Convert &, const Row &>>> rows;
        while (step())
            rows.append(convert(row()));
        return rows;
    }

private:
    friend class Connection;
    Statement(Connection &connection, PreparedStatement *prepared, std::unique_ptr<PreparedStatement> owned);

    Statement &bindInteger(int index, qint64 value);
    Statement &check(int resultCode);

    Connection *m_connection;
    PreparedStatement *m_prepared;
    // Set when the cached statement of the same text was busy and this one is private.
    std::unique_ptr<PreparedStatement> m_owned;
};

} // namespace velto
