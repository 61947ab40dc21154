#include "storage_error.h"

#include <sqlite3.h>

namespace velto {

namespace {

std::string describe(int code, const QString &message)
{
    return QStringLiteral("%1 (SQLite code %2)").arg(message).arg(code).toStdString();
}

} // namespace

StorageError::StorageError(int code, const QString &message)
    : std::runtime_error(describe(code, message)), m_code(code), m_message(message)
{
}

StorageError StorageError::invalidData(const QString &what)
{
    return StorageError(SQLITE_MISMATCH, QStringLiteral("invalid data: %1").arg(what));
}

StorageError StorageError::closed()
{
    return StorageError(SQLITE_MISUSE, QStringLiteral("the local database is closed"));
}

} // namespace velto
