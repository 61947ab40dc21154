#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <compare>
#include <cstddef>

struct sqlite3_stmt;

namespace velto {

// One column value as SQLite stored it, ordered as ORDER BY orders it with the BINARY
// collation: NULL first, then numbers by value, then texts and then blobs byte by byte.
class SqlValue
{
public:
    SqlValue() = default;
    // The value in `column` of the row `statement` stands on.
    [[nodiscard]] static SqlValue read(sqlite3_stmt *statement, int column);

    friend std::weak_ordering operator<=>(const SqlValue &a, const SqlValue &b);
    friend bool operator==(const SqlValue &a, const SqlValue &b) { return (a <=> b) == std::weak_ordering::equivalent; }
    // Equal values hash alike: a real that holds a whole number hashes as that integer.
    friend std::size_t qHash(const SqlValue &value, std::size_t seed);

private:
    // In the order the kinds sort among each other; integers and reals share their rank.
    enum class Kind { null, integer, real, text, blob };

    Kind m_kind = Kind::null;
    qint64 m_integer = 0;
    double m_real = 0;
    QByteArray m_bytes;
};

} // namespace velto
