#pragma once

#include "samples.h"

#include <QString>
#include <QTextStream>

#include <functional>

namespace velto::bench {

// Runs one frame's work and lets Qt draw what it made dirty; gives the milliseconds it took.
[[nodiscard]] double timeFrame(const std::function<void()> &work);

// One row of a report: median, worst, and how many frames missed 16 ms.
void printFrames(QTextStream &out, const QString &name, const Samples &frames);
void printFrameHeader(QTextStream &out);

} // namespace velto::bench
