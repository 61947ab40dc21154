/*
 * Builds what() as UTF-8 "path: reason", filling both in one pass.
 */
#include "file_error.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

FileError::FileError(const QString &path, const QString &reason)
    : std::runtime_error(u"%1: %2"_s.arg(path, reason).toStdString())
{
}

} // namespace velto
