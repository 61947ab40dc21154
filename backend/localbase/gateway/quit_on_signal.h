#pragma once

namespace velto::gateway {

// Ends the event loop on SIGINT and SIGTERM, so the gateway cleans up as at a normal exit.
void quitOnTerminationSignals();

} // namespace velto::gateway
