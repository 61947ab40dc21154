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
    [[nodiscard]] QByteArray bodyOf(QNetworkReply &reply);

    bool m_closed = false;
    // The last answer's body, read into again once nobody else holds it.
    QByteArray m_lastBody;
    QNetworkAccessManager m_network;
};

} // namespace velto::backend
