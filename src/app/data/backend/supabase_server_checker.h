#pragma once

#include "server_checker.h"

namespace velto {

// Asks the authentication server's health address of the configured project, with its own
// fresh HTTP client each time: 8 seconds to connect, 10 more for the answer to begin.
class SupabaseServerChecker final : public ServerChecker
{
public:
    [[nodiscard]] QCoro::Task<ServerStatus> check() override;
};

} // namespace velto
