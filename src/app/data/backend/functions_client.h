#pragma once

#include "backend_client.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <QCoro/QCoroTask>

namespace velto::backend {

// The project's server functions, called with the signed-in user's token.
class FunctionsClient
{
public:
    explicit FunctionsClient(BackendClient &http) : m_http(http) {}

    // POSTs the JSON object and returns the answer's body. An error answer (a status outside
    // 200..299, or the relay's error flag) raises BackendError (http) with the body and the
    // flag; a transport failure says whether the request had gone out.
    [[nodiscard]] QCoro::Task<QByteArray> invoke(QString name, QJsonObject body) const;

private:
    BackendClient &m_http;
};

} // namespace velto::backend
