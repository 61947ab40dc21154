#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

namespace velto::gateway {

// What PostgreSQL said about a failed statement.
struct PgError {
    QByteArray sqlState;
    QString message;
    QString detail;
    QString hint;
};

class PgException : public std::exception
{
public:
    explicit PgException(PgError error);

    [[nodiscard]] const PgError &error() const { return m_error; }
    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

private:
    PgError m_error;
    QByteArray m_what;
};

// A statement parameter: its text form, or SQL null.
using PgValue = std::optional<QByteArray>;

// One statement with its values, for a pipeline.
struct PgStatement {
    QByteArray sql;
    QList<PgValue> values;
    // Whether its plan is kept for the next run on the connection; texts from outside that vary
    // without bound are planned anew each time instead.
    bool keepPlan = true;
};

// The rows of one statement, every value in text form.
class PgResult
{
public:
    explicit PgResult(pg_result *result);

    [[nodiscard]] int rowCount() const;
    [[nodiscard]] bool isNull(int row, int column) const;
    [[nodiscard]] QByteArray value(int row, int column) const;
    // The same bytes where the result holds them, for as long as it lives.
    [[nodiscard]] QByteArrayView valueView(int row, int column) const;
    [[nodiscard]] QString text(int row, int column) const { return QString::fromUtf8(value(row, column)); }
    // Rows changed by an insert, update or delete.
    [[nodiscard]] int affectedRows() const;

private:
    friend class PgConnection;

    struct Clear {
        void operator()(pg_result *result) const;
    };
    std::unique_ptr<pg_result, Clear> m_result;
};

// Opens a libpq connection with the gateway's session settings under this application name,
// which tells the gateway's connections apart in pg_stat_activity.
[[nodiscard]] pg_conn *openPgConnection(const QByteArray &conninfo, const QByteArray &applicationName);

// One libpq connection. Statements always travel with their values as separate parameters.
class PgConnection
{
public:
    static constexpr const char *defaultApplicationName = "velto-localbase";

    // conninfo: a libpq connection string or URL.
    explicit PgConnection(const QByteArray &conninfo, const QByteArray &applicationName = defaultApplicationName);
    ~PgConnection();
    PgConnection(const PgConnection &) = delete;
    PgConnection &operator=(const PgConnection &) = delete;

    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] QString errorMessage() const;

    // Runs one statement; throws PgException when it fails, or when a value holds a NUL byte,
    // which no text value may. Reconnects first when the connection was lost.
    PgResult exec(const QByteArray &sql, const QList<PgValue> &values = {});
    // Runs the statements in order, sent together and answered together: one round trip to the
    // server instead of one each. Each statement text that keeps its plan is prepared on its first
    // run on this connection and its plan kept, so callers pass a bounded set of such texts. Throws PgException for the
    // first that fails; those after it are not run. An explicit transaction a failed statement was in is left failed,
    // for the caller to roll back.
    std::vector<PgResult> execAll(const QList<PgStatement> &statements);

private:
    void reset();
    void reopenIfLost();
    [[nodiscard]] PgException failure(const PgResult &result) const;

    pg_conn *m_connection = nullptr;
    QHash<QByteArray, QByteArray> m_prepared; // statement names by their texts
    quint64 m_lastPrepared = 0;
};

} // namespace velto::gateway
