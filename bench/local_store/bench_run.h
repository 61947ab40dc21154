#pragma once

#include "bench_case.h"
#include "samples.h"

#include <optional>

namespace velto::bench {

class StatementLog;

struct CaseResult {
    QString label;
    Samples layer;
    Samples raw;
    Aim aim;
};

// One warm-up run of each side, then `runs` counted runs, the sides taking turns to go first.
[[nodiscard]] CaseResult measure(const BenchCase &benchCase, int runs);

// Runs each side once while `log` records; the first statement where they part, if they do.
[[nodiscard]] std::optional<QString> statementDifference(const BenchCase &benchCase, StatementLog &log);

} // namespace velto::bench
