#pragma once

namespace velto::test {

// Ends what the tests left under way, so that a leak check at exit finds only real leaks: routes
// ended as their windows went resume whoever awaits them, the last saves and the stores' closes
// (launched as a container goes) finish, and what was handed to deleteLater goes.
void endWhatIsUnderWay();

} // namespace velto::test
