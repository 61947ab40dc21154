#pragma once

#include "bench_run.h"

#include <QTextStream>

namespace velto::bench {

// The column heads of the result table.
void printTableHead(QTextStream &out);
// One case: the medians with their range, the layer's median over the raw one, and the aim.
void printTableRow(QTextStream &out, const CaseResult &result);

} // namespace velto::bench
