#pragma once

#include "samples.h"

#include "support/local_backend.h"

namespace velto::bench {

// One user on two computers, client A writing events and client B watching them, over the
// local test backend. Every figure is from the start of its write; each round has one of each,
// in the order below.
struct SmallTableFigures {
    Samples toStream;        // until B's stream emits the list with the new row
    Samples writeWithStream; // until A has the answer to its write, while B watches
    Samples writeAlone;      // the same write through the client, of a user nobody watches
    Samples bareWrite;       // that write as a bare HTTP request
    qsizetype tableRows = 0; // rows in the watched table at the end
};

struct OneChangeFigures {
    qsizetype rows = 0;
    Samples firstList; // from subscribing until the first whole list
    Samples reEmit;    // from A's change of one row until B's stream emits the changed list
};

// Throw std::runtime_error when a list does not come or a write fails.
[[nodiscard]] SmallTableFigures measureSmallTable(test::LocalBackend &backend, int repetitions);
// A table of that many rows, one of them changing at a time.
[[nodiscard]] OneChangeFigures measureOneChange(test::LocalBackend &backend, qsizetype rows, int repetitions);

} // namespace velto::bench
