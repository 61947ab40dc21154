#pragma once

#include "server_status.h"

#include <QCoro/QCoroTask>

namespace velto {

// Answers whether the backend can be reached and accepts the client key.
class ServerChecker
{
public:
    virtual ~ServerChecker() = default;
    // Never fails: every failure is a status.
    [[nodiscard]] virtual QCoro::Task<ServerStatus> check() = 0;
};

} // namespace velto
