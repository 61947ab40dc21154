#include "file_error.h"

namespace velto {

FileError::FileError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString())
{
}

} // namespace velto
