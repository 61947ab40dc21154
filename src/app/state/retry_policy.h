#pragma once

#include <chrono>
#include <exception>
#include <optional>

namespace velto::state {

// The wait before retry number `retriesSoFar + 1` of a failed provider: 200 ms, doubled each time
// up to 6.4 s; none once 10 retries have been made.
[[nodiscard]] std::optional<std::chrono::milliseconds> retryDelay(int retriesSoFar);

// The same waits for whoever keeps trying without a limit: 6.4 s between tries once reached.
[[nodiscard]] std::chrono::milliseconds backOffDelay(int retriesSoFar);

// A bug in our own code (std::logic_error and the standard library's bad-access family): running
// the same code again cannot help, so such failures are never retried.
[[nodiscard]] bool isProgrammingError(std::exception_ptr error);

} // namespace velto::state
