#pragma once

#include "data/backend/backend_error.h"
#include "sync_exception.h"

#include <QString>

#include <exception>
#include <functional>

namespace velto {

// The one rule for what a user is told of a failed backend request. A refusal that `api` phrased
// itself (BackendError::isRefusal) reaches the screen through `refused`, with the server's words;
// a SyncException passes unchanged; everything else (a server error, a gateway between, a lost
// connection, a time-out, an answer that cannot be read) reads as the network message, and what
// happened goes to the log only.
[[nodiscard]] SyncException syncFailure(const std::exception_ptr &failure, backend::BackendApi api,
                                        const std::function<SyncException(const QString &)> &refused);

} // namespace velto
