#include "time_range.h"

namespace velto {

std::function<QDateTime()> veltoNow = [] { return QDateTime::currentDateTime(); };

} // namespace velto
