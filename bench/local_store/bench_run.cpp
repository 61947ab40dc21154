/*
 * Runs a case's two sides in turn and either times them or compares their SQL. measure discards
 * one warm-up run, then adds one sum of all parts per side for each counted run.
 * statementDifference instead gives the stopwatch a log, drops the times and reports the first
 * statement that differs.
 */
#include "bench_run.h"

#include "statement_log.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

struct RunFigures {
    double layer = 0;
    double raw = 0;
};

// One run of both sides, part by part; who goes first changes with every part and every run.
RunFigures runBoth(const BenchCase &benchCase, int run)
{
    Stopwatch stopwatch;
    RunFigures figures;
    for (int part = 0; part < benchCase.parts; ++part) {
        // Run 0 starts part 0 with the layer and part 1 with raw; run 1 reverses both, so neither
        // side always goes first.
        if ((run + part) % 2 == 0) {
            figures.layer += benchCase.layer(stopwatch, part);
            figures.raw += benchCase.raw(stopwatch, part);
        } else {
            figures.raw += benchCase.raw(stopwatch, part);
            figures.layer += benchCase.layer(stopwatch, part);
        }
    }
    return figures;
}

} // namespace

CaseResult measure(const BenchCase &benchCase, int runs)
{
    (void)runBoth(benchCase, 0);
    CaseResult result{.label = benchCase.label, .aim = benchCase.aim};
    for (int run = 0; run < runs; ++run) {
        const RunFigures figures = runBoth(benchCase, run);
        result.layer.add(figures.layer);
        result.raw.add(figures.raw);
    }
    return result;
}

std::optional<QString> statementDifference(const BenchCase &benchCase, StatementLog &log)
{
    Stopwatch stopwatch(&log);
    QStringList layer;
    QStringList raw;
    for (int part = 0; part < benchCase.parts; ++part) {
        (void)benchCase.layer(stopwatch, part);
        layer += log.take();
        (void)benchCase.raw(stopwatch, part);
        raw += log.take();
    }
    // Two empty lists would compare as equal, so a log that caught nothing must not pass.
    if (layer.isEmpty())
        return u"%1: no statement was recorded"_s.arg(benchCase.label);
    // Going to the longer length reports extra statements too: with 3 against 2, the third is
    // compared with "nothing".
    for (qsizetype line = 0; line < std::max(layer.size(), raw.size()); ++line) {
        const QString none = u"nothing"_s;
        if (layer.value(line, none) != raw.value(line, none)) {
            return u"%1, statement %2:\n  layer: %3\n  raw:   %4"_s.arg(benchCase.label)
                .arg(line + 1)
                .arg(layer.value(line, none), raw.value(line, none));
        }
    }
    return std::nullopt;
}

} // namespace velto::bench
