#pragma once

#include "base/shared_result.h"

namespace velto::test {

// A result that a test hands over by hand: coroutines awaiting it resume inside resolve() or
// fail(), so the test decides exactly when an asynchronous step ends.
template <typename T>
using Pending = SharedResult<T>;

} // namespace velto::test
