#pragma once

#include "bench_sizes.h"
#include "stopwatch.h"

#include <QString>

#include <functional>

namespace velto::bench {

// One part of one side of a case: runs it and gives the counted milliseconds. Setup, checks and
// cleanup around the counted work are not timed. Throws when the side did not do the work.
using Side = std::function<double(Stopwatch &, int part)>;

// What the layer's median should reach; a case without an aim has an empty text.
struct Aim {
    QString text;
    std::function<bool(double layerMs, double rawMs)> met;
};

// The same work done by the local store and by hand-written sqlite3 calls.
struct BenchCase {
    QString label;
    Side layer;
    Side raw;
    Aim aim;
    // A run's work split in parts, 0 to parts - 1; the sides take turns part by part, so that both
    // meet the same moments of a noisy disk. A run's figure is the sum of its parts.
    int parts = 1;
};

// (a) single saves, each awaited; no watcher.
[[nodiscard]] BenchCase savesCase(const BenchSizes &sizes, const QString &root);
// (b) a repeated event saved at once over the stored events, until a watcher holds the new list.
[[nodiscard]] BenchCase batchCase(const BenchSizes &sizes, const QString &root);
// (c) the first open of a version-1 file, upgraded to the current version.
[[nodiscard]] BenchCase upgradeCase(const BenchSizes &sizes, const QString &root);

// A QTemporaryDir template for a fresh folder under `root`.
[[nodiscard]] QString scratchTemplate(const QString &root);
// Throws when a side's result is not what the work should have left.
void require(bool holds, const char *what);

} // namespace velto::bench
