#pragma once

#include "services/auth_failure.h"

#include <exception>

namespace velto {

// The fixed failure shown for any failure of an account operation. The rules are tried in order
// and the first match wins, so a socket failure of a procedure reads as no network, and only
// refusals of the authentication server are told apart by their code and text.
[[nodiscard]] AuthFailure translateAuthError(const std::exception_ptr &failure);

} // namespace velto
