#pragma once

#include "data/backend/network_stack.h"

#include <QNetworkAccessManager>

namespace velto::backend {

// HTTP through one QNetworkAccessManager.
class QtHttpLink final : public HttpLink
{
public:
    QtHttpLink() = default;
    ~QtHttpLink() override;

    [[nodiscard]] QCoro::Task<WireReply> exchange(WireRequest request, WireHooks hooks) override;
    void close() override;

private:
    [[nodiscard]] QNetworkReply *start(const QNetworkRequest &net, const WireRequest &request);

    bool m_closed = false;
    QNetworkAccessManager m_network;
};

} // namespace velto::backend
