#pragma once

#include "samples.h"

namespace velto::test {
class LocalBackend;
} // namespace velto::test

namespace velto::bench {

struct AttachFigures {
    int pictures = 0;
    Samples onBackend; // records in the backend's table, files in its bucket
    Samples onDevice;  // the same attach with nobody signed in
};

// Attaches the same camera pictures again and again through the photo service, into the
// program's data folder and the backend, removing them
// between runs (not counted).
[[nodiscard]] AttachFigures measureAttach(test::LocalBackend &backend, int pictures, int repetitions);

} // namespace velto::bench
