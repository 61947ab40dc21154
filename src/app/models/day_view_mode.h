#pragma once

namespace velto {

// What the day panel shows: the day's entries or its photos.
enum class DayViewMode { schedule, photos };

} // namespace velto
