#pragma once

#include "samples.h"

#include "support/local_backend.h"

namespace velto::bench {

// User A inserts a bulk of events in one request while three clients watch events (A twice,
// once filtered on A's rows, and user B), and B writes one event at a time until A's watchers
// have the whole bulk. Times are from the bulk's answer unless said.
struct BulkFigures {
    qsizetype rows = 0;
    Samples bulkWrite;   // from sending the bulk until its answer
    Samples otherWrite;  // each of B's one-row writes meanwhile, sent until answered
    Samples firstChange; // until one of A's watchers has the bulk's first change
    Samples lastChange;  // until one of A's watchers has the bulk's last change
};

// Throws std::runtime_error when the bulk does not arrive whole, or reaches B.
[[nodiscard]] BulkFigures measureBulk(test::LocalBackend &backend, qsizetype rows, int rounds);

} // namespace velto::bench
