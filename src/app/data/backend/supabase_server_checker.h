#pragma once

#include "base/qt_scheduler.h"
#include "server_checker.h"

#include <memory>

namespace velto {

// Asks the authentication server's health address of the configured project, with its own
// fresh HTTP client each time: 8 seconds to connect, 10 more for the answer to begin.
class SupabaseServerChecker final : public ServerChecker
{
public:
    // The scheduler keeps both limits.
    explicit SupabaseServerChecker(std::shared_ptr<Scheduler> scheduler = std::make_shared<QtScheduler>());

    [[nodiscard]] QCoro::Task<ServerStatus> check() override;

private:
    std::shared_ptr<Scheduler> m_scheduler;
};

} // namespace velto
