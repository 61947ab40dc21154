/*
 * Turns backend calls into HTTP exchanges over one link. sendRaw() assembles the address, the key
 * header and the token that the request's authorization selects, awaits the link, and sorts the
 * outcome into a reply or a BackendError. send() adds the status check on top, so a caller that
 * must inspect error answers itself uses sendRaw(). The free functions serve both ends of that
 * path: jsonRequest() builds what goes in, parseJsonBody() reads what comes out.
 */
#include "backend_client.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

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
    const QByteArray trimmed = body.trimmed();
    if (trimmed.isEmpty())
        return QJsonValue::Null;
    // Arrays and objects, large row lists among them, are read as they are; only a bare value is
    // wrapped in a copy of the body.
    const bool document = trimmed.startsWith('[') || trimmed.startsWith('{');
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(document ? body : "[" + body + "]", &error);
    // The wrapping makes a bare 42 into [42], whose one element is the value. A body such as 1,2
    // would also parse once wrapped, as [1,2], so the count of elements has to be checked too.
    if (error.error != QJsonParseError::NoError || (!document && parsed.array().size() != 1))
        throw BackendError(api, BackendFailure::badReply, u"The answer is not JSON"_s);
    if (!document)
        return parsed.array().first();
    return parsed.isArray() ? QJsonValue(parsed.array()) : QJsonValue(parsed.object());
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
      m_timeouts(timeouts), m_link(networkStack().httpLink())
{
}

BackendClient::~BackendClient()
{
    close();
}

void BackendClient::close()
{
    m_link->close();
}

QUrl BackendClient::endpoint(const QString &path, const QByteArray &query) const
{
    // The base address may have a path of its own, which stays in front of the appended one. Its
    // trailing slashes went in the constructor, so a path that starts with a slash joins without
    // doubling it.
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

QCoro::Task<HttpReply> BackendClient::sendRaw(BackendApi api, HttpRequest request)
{
    WireRequest wire{.method = request.method,
                     .url = endpoint(request.path, request.query),
                     .headers = {{"apikey", m_apiKey.toUtf8()}},
                     .body = request.body,
                     .transferTimeout = request.timeout.value_or(m_timeouts.request)};
    std::optional<QString> token;
    // Taken before the wait, for this client may be destroyed while the token is being fetched;
    // m_link must not be touched after that.
    const QPointer self(this);
    switch (request.authorization) {
    case Authorization::user:
        token = co_await accessToken();
        // A renewal shared with other requests answers on a later turn of the event loop.
        if (!self)
            throw BackendError(api, BackendFailure::closed, u"The client went before the request"_s);
        break;
    case Authorization::bearer:
        token = request.bearerToken;
        break;
    case Authorization::apiKey:
        break;
    }
    // With user authorization and nobody signed in there is no token, and the request goes out
    // with the key alone, just as under apiKey.
    if (token)
        wire.headers.append({"Authorization", "Bearer " + token->toUtf8()});
    wire.headers.append(request.headers);

    WireHooks unwatched;
    const WireReply reply = co_await m_link->exchange(std::move(wire), std::move(unwatched));
    if (reply.failure) {
        BackendError failure(api, *reply.failure, reply.errorText);
        // Passed on so that the caller can tell a request that never went out whole from one the
        // server may already have acted on.
        failure.requestSent = reply.requestSent;
        throw failure;
    }
    // A connection that closes inside the body can still leave Qt reporting the status line's
    // error alone; a cut answer is a broken transfer, never the server's word.
    if (reply.announcedLength && reply.body.size() < *reply.announcedLength) {
        // With 100 bytes announced and 60 received this fails as a socket error, even if the
        // status was 200. An answer had begun, so the request counts as sent.
        BackendError failure(api, BackendFailure::socket, u"The answer broke off"_s);
        failure.requestSent = true;
        throw failure;
    }
    // Relies on the link giving a status whenever it reports no failure.
    co_return HttpReply{.status = *reply.status, .body = reply.body, .headers = reply.headers};
}

} // namespace velto::backend
