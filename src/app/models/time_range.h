#pragma once

#include <QDateTime>

#include <functional>

namespace velto {

// The application's clock for all calendar logic. Only tests put another function in its place.
extern std::function<QDateTime()> veltoNow;

} // namespace velto
