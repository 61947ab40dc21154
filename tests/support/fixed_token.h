#pragma once

#include "data/backend/backend_client.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velto::test {

// The access token a test decides; none means signed out.
class FixedToken final : public backend::AccessTokenSource
{
public:
    std::optional<QString> token;
    // A copy: QCoro 0.8 moves out of an lvalue given to co_return.
    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken() override
    {
        co_return std::optional<QString>(token);
    }
};

} // namespace velto::test
