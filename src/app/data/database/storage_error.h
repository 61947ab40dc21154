#pragma once

#include <QString>

#include <stdexcept>

namespace velto {

// The local store's failure. `code` is SQLite's extended result code (for causes outside SQLite,
// the closest one); the message says what went wrong in words a developer can act on.
class StorageError : public std::runtime_error
{
public:
    StorageError(int code, const QString &message);

    [[nodiscard]] int code() const { return m_code; }
    // The primary result code (SQLITE_CONSTRAINT for SQLITE_CONSTRAINT_PRIMARYKEY and so on).
    [[nodiscard]] int primaryCode() const { return m_code & 0xff; }
    [[nodiscard]] QString message() const { return m_message; }

    // A value that cannot be stored (an invalid date-time for a column that needs one).
    [[nodiscard]] static StorageError invalidData(const QString &what);
    [[nodiscard]] static StorageError closed();

private:
    int m_code;
    QString m_message;
};

} // namespace velto
