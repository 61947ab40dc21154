#pragma once

#include <QString>

namespace velto {

// Minutes of the day (0..1440) as Korean clock text: "오전 12시", "오후 7시 30분", 1440 and above "자정".
[[nodiscard]] QString koreanClock(int minuteOfDay);

} // namespace velto
