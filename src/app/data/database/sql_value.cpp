/*
 * Copies a column's value out of a SQLite statement, then orders and hashes such values without
 * the database. Integers and reals share one number line: 2 and 2.0 compare as equivalent and so
 * must hash alike, which ties operator<=> and qHash together. A change to one needs the matching
 * change in the other.
 */
#include "sql_value.h"

#include <QHashFunctions>

#include <sqlite3.h>

#include <cmath>

namespace velto {

namespace {

constexpr double kIntegerLimit = 9223372036854775808.0; // 2^63

// An integer against a real as SQLite compares them: by value, without losing the integer's
// low digits to a conversion.
std::weak_ordering compareNumbers(qint64 integer, double real)
{
    // Past these two tests the real lies within the range of qint64, without which the cast below
    // would be undefined. -2^63 itself still fits, hence the strict comparison there.
    if (real >= kIntegerLimit)
        return std::weak_ordering::less;
    if (real < -kIntegerLimit)
        return std::weak_ordering::greater;
    // Rounding down, not towards zero, keeps negatives right: -3 against -3.5 compares with -4 and
    // is greater. With equal whole parts, as in 3 against 3.5, a remaining fraction makes the
    // integer the lesser.
    const double whole = std::floor(real);
    const auto truncated = static_cast<qint64>(whole);
    if (integer != truncated)
        return integer <=> truncated;
    return whole == real ? std::weak_ordering::equivalent : std::weak_ordering::less;
}

} // namespace

SqlValue SqlValue::read(sqlite3_stmt *statement, int column)
{
    SqlValue value;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        value.m_kind = Kind::integer;
        value.m_integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        value.m_kind = Kind::real;
        value.m_real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT:
        value.m_kind = Kind::text;
        // Copied, because SQLite's pointer lasts only until the statement moves on.
        value.m_bytes = QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                   sqlite3_column_bytes(statement, column));
        break;
    case SQLITE_BLOB:
        value.m_kind = Kind::blob;
        value.m_bytes = QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column));
        break;
    default:
        break;
    }
    return value;
}

std::weak_ordering operator<=>(const SqlValue &a, const SqlValue &b)
{
    using Kind = SqlValue::Kind;
    // Gives reals the rank of integers, so that two numbers are compared by value and not by kind.
    const auto rank = [](Kind kind) {
        return kind == Kind::real ? static_cast<int>(Kind::integer) : static_cast<int>(kind);
    };
    if (rank(a.m_kind) != rank(b.m_kind))
        return rank(a.m_kind) <=> rank(b.m_kind);
    switch (a.m_kind) {
    case Kind::null:
        return std::weak_ordering::equivalent;
    case Kind::integer:
        return b.m_kind == Kind::integer ? a.m_integer <=> b.m_integer : compareNumbers(a.m_integer, b.m_real);
    case Kind::real:
        // Operands are swapped for the helper, and 0 <=> turns its answer round: 2.5 against 2
        // gets "less" for 2 and returns greater.
        if (b.m_kind == Kind::integer)
            return 0 <=> compareNumbers(b.m_integer, a.m_real);
        // A plain <=> on doubles yields a partial ordering, which does not convert to the weak one
        // returned here.
        return std::weak_order(a.m_real, b.m_real);
    case Kind::text:
    case Kind::blob:
        return a.m_bytes.compare(b.m_bytes) <=> 0;
    }
    return std::weak_ordering::equivalent;
}

std::size_t qHash(const SqlValue &value, std::size_t seed)
{
    using Kind = SqlValue::Kind;
    switch (value.m_kind) {
    case Kind::null:
        return seed;
    case Kind::integer:
        return ::qHash(value.m_integer, seed);
    case Kind::real:
        // Whole reals hash as the integer they equal. The range is tested first because the cast
        // is undefined outside it.
        if (value.m_real >= -kIntegerLimit && value.m_real < kIntegerLimit && std::floor(value.m_real) == value.m_real)
            return ::qHash(static_cast<qint64>(value.m_real), seed);
        return ::qHash(value.m_real, seed);
    case Kind::text:
    case Kind::blob:
        return ::qHash(value.m_bytes, seed);
    }
    return seed;
}

} // namespace velto
