#include "backend_client.h"

#include <QJsonArray>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace velto::backend {

namespace {

struct DeleteLater {
    void operator()(QObject *object) const { object->deleteLater(); }
};

} // namespace

QString withoutTrailingSlashes(QString address)
{
    while (address.endsWith(u'/'))
        address.chop(1);
    return address;
}

HttpRequest jsonRequest(QByteArray method, QString path, const QJsonDocument &body)
{
    return HttpRequest{.method = std::move(method),
                       .path = std::move(path),
                       .headers = {{"Content-Type", "application/json"}},
                       .body = body.toJson(QJsonDocument::Compact)};
}

QJsonValue parseJsonBody(BackendApi api, const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        return QJsonValue::Null;
    QJsonParseError error{};
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        throw BackendError(api, BackendFailure::badReply, QStringLiteral("The answer is not JSON"));
    return wrapped.array().first();
}

QByteArray HttpReply::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

BackendClient::BackendClient(const QUrl &projectUrl, QString apiKey, BackendTimeouts timeouts, QObject *parent)
    : QObject(parent), m_projectUrl(withoutTrailingSlashes(projectUrl.toString())), m_apiKey(std::move(apiKey)),
      m_timeouts(timeouts)
{
}

QUrl BackendClient::endpoint(const QString &path, const QByteArray &query) const
{
    QUrl url = m_projectUrl;
    // Paths arrive percent-encoded segment by segment; they must not be encoded twice.
    url.setPath(url.path(QUrl::FullyEncoded) + path, QUrl::StrictMode);
    if (!query.isEmpty())
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QCoro::Task<std::optional<QString>> BackendClient::accessToken() const
{
    if (m_tokenSource == nullptr)
        co_return std::nullopt;
    const std::optional<QString> token = co_await m_tokenSource->accessToken();
    co_return token;
}

QCoro::Task<HttpReply> BackendClient::send(BackendApi api, HttpRequest request)
{
    HttpReply reply = co_await sendRaw(api, std::move(request));
    if (reply.status < 200 || reply.status > 299)
        throw BackendError::fromHttp(api, reply.status, reply.body);
    co_return reply;
}

QNetworkReply *BackendClient::start(const QNetworkRequest &net, const HttpRequest &request)
{
    // Qt 6.4 never reports a bodiless custom request as sent, so those go the plain ways.
    if (request.body.isEmpty() && request.method == "GET")
        return m_network.get(net);
    if (request.body.isEmpty() && request.method == "DELETE")
        return m_network.deleteResource(net);
    return m_network.sendCustomRequest(net, request.method, request.body);
}

QCoro::Task<HttpReply> BackendClient::sendRaw(BackendApi api, HttpRequest request)
{
    QNetworkRequest net(endpoint(request.path, request.query));
    net.setRawHeader("apikey", m_apiKey.toUtf8());
    std::optional<QString> token;
    switch (request.authorization) {
    case Authorization::user:
        token = co_await accessToken();
        break;
    case Authorization::bearer:
        token = request.bearerToken;
        break;
    case Authorization::apiKey:
        break;
    }
    if (token)
        net.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    for (const auto &[name, value] : request.headers)
        net.setRawHeader(name, value);
    const auto timeout = request.timeout.value_or(m_timeouts.request);
    net.setTransferTimeout(static_cast<int>(timeout.count()));

    const std::unique_ptr<QNetworkReply, DeleteLater> reply(start(net, request));
    auto sent = std::make_shared<bool>(false);
    connect(reply.get(), &QNetworkReply::requestSent, reply.get(), [sent] { *sent = true; });
    co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    const bool transferFailed = error != QNetworkReply::NoError && transferFailure(error) != BackendFailure::badReply;
    if (transferFailed || !status.isValid()) {
        BackendError failure(api, transferFailure(error), reply->errorString());
        failure.requestSent = *sent;
        throw failure;
    }
    HttpReply result{.status = status.toInt(), .body = reply->readAll()};
    // A connection that closes inside the body can still leave Qt reporting the status line's
    // error alone; a cut answer is a broken transfer, never the server's word.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (announced.isValid() && result.body.size() < announced.toLongLong()) {
        BackendError failure(api, BackendFailure::socket, QStringLiteral("The answer broke off"));
        failure.requestSent = true;
        throw failure;
    }
    for (const auto &pair : reply->rawHeaderPairs())
        result.headers.append({pair.first, pair.second});
    co_return result;
}

} // namespace velto::backend
