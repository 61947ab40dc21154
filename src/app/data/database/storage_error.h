#pragma once

#include "base/user_facing_error.h"

#include <QString>

namespace velto {

// The local store's failure. `code` is SQLite's extended result code (for causes outside SQLite,
// the closest one); `detail` says what went wrong in words a developer can act on, and `what()`
// gives it with the code. Screens meet it on the user's writes (reads reach them as stream errors),
// so its message, the one people see, tells that nothing was saved and what to look at.
class StorageError : public UserFacingError
{
public:
    StorageError(int code, const QString &detail);

    [[nodiscard]] int code() const { return m_code; }
    // The primary result code (SQLITE_CONSTRAINT for SQLITE_CONSTRAINT_PRIMARYKEY and so on).
    [[nodiscard]] int primaryCode() const { return m_code & 0xff; }
    [[nodiscard]] QString detail() const { return m_detail; }

    // A value that cannot be stored (an invalid date-time for a column that needs one).
    [[nodiscard]] static StorageError invalidData(const QString &what);
    [[nodiscard]] static StorageError closed();

private:
    int m_code;
    QString m_detail;
};

} // namespace velto
