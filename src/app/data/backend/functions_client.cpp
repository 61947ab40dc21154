/*
 * Calls a server function by POST and returns the raw body, judging failure by the status and by
 * the relay's header.
 */
#include "functions_client.h"

#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

QCoro::Task<QByteArray> FunctionsClient::invoke(QString name, QJsonObject body) const
{
    HttpRequest request = jsonRequest("POST", u"/functions/v1/"_s + name, QJsonDocument(body));
    request.timeout = m_http.timeouts().function;
    // sendRaw() leaves the status to this method: send() would throw on a 500 before the relay
    // flag could be recorded.
    HttpReply reply = co_await m_http.sendRaw(BackendApi::functions, std::move(request));
    const bool relayError = reply.header("x-relay-error").trimmed().compare("true", Qt::CaseInsensitive) == 0;
    if (relayError || reply.status < 200 || reply.status > 299) {
        BackendError error = BackendError::fromHttp(BackendApi::functions, reply.status, reply.body);
        error.relayError = relayError;
        error.requestSent = true;
        throw error;
    }
    co_return std::move(reply.body);
}

} // namespace velto::backend
