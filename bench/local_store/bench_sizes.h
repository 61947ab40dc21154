#pragma once

namespace velto::bench {

// How much work each case does and how often it is counted.
struct BenchSizes {
    int saves = 10000;     // (a) single saves, each awaited
    int stored = 10000;    // (b) events already in the file
    int batch = 100;       // (b) dates of the repeated event saved at once
    int oldEvents = 10000; // (c) events in the version-1 file
    int runs = 5;          // counted runs of each side, after one warm-up

    // A short smoke run.
    [[nodiscard]] static BenchSizes quick()
    {
        return {.saves = 50, .stored = 500, .batch = 100, .oldEvents = 500, .runs = 1};
    }
};

} // namespace velto::bench
