#include "storage_error.h"

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// What people are told: a disk that is full or failing, or a file the program may not write,
// is theirs to look at; anything else may pass on another try.
[[nodiscard]] QString messageFor(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return u"저장하지 못했어요. 저장 공간을 확인해 주세요"_s;
    default:
        return u"저장하지 못했어요. 다시 시도해 주세요"_s;
    }
}

[[nodiscard]] QString describe(int code, const QString &detail)
{
    return u"%1 (SQLite code %2)"_s.arg(detail).arg(code);
}

} // namespace

StorageError::StorageError(int code, const QString &detail)
    : UserFacingError(messageFor(code), describe(code, detail)), m_code(code), m_detail(detail)
{
}

StorageError StorageError::invalidData(const QString &what)
{
    return StorageError(SQLITE_MISMATCH, u"invalid data: %1"_s.arg(what));
}

StorageError StorageError::closed()
{
    return StorageError(SQLITE_MISUSE, u"the local database is closed"_s);
}

} // namespace velto
