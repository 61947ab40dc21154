#pragma once

namespace velto::bench {

class RawConnection;

// Brings a version-1 file to version 8 by hand, in one transaction, with the statements the local
// store runs for that upgrade, in the same order; then switches the file to a write-ahead log.
void upgradeFromVersion1(RawConnection &connection);

} // namespace velto::bench
