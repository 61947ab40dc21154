#pragma once

#include <cstdint>
#include <ctime>

class QWidget;

namespace velto {

// Set to anything, it makes a program print kFirstFramePrefix and the clock below, in nanoseconds,
// on a line of its own once its window's first frame is drawn. The start-up benchmark reads it.
inline constexpr char kFirstFrameVariable[] = "VELTO_REPORT_FIRST_FRAME";
inline constexpr char kFirstFramePrefix[] = "first-frame ";

// CLOCK_MONOTONIC, which a launching process reads the same way.
[[nodiscard]] inline std::int64_t monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Watches the window for its first paint when the variable is set; does nothing otherwise. Needs
// the application object.
void reportFirstFrame(QWidget &window);

} // namespace velto
