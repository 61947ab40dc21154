#pragma once

#include <QtGlobal>

#include <functional>

namespace velto::test {

// How far the process's resident memory rose above where it stood while `work` ran, in bytes:
// the peak is reset before, and read after.
[[nodiscard]] qint64 peakMemoryGrowth(const std::function<void()> &work);

inline constexpr qint64 kMegabyte = 1024 * 1024;

} // namespace velto::test
