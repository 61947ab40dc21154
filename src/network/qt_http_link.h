#pragma once

#include "data/backend/network_stack.h"

#include <QNetworkAccessManager>

namespace velto::backend {

// HTTP through one QNetworkAccessManager.
class QtHttpLink final : public HttpLink
{
public:
    [[nodiscard]] QCoro::Task<WireReply> exchange(WireRequest request, WireHooks hooks) override;

private:
    [[nodiscard]] QNetworkReply *start(const QNetworkRequest &net, const WireRequest &request);

    QNetworkAccessManager m_network;
};

} // namespace velto::backend
