#pragma once

#include "backend_error.h"
#include "network_stack.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

namespace velto::backend {

struct BackendTimeouts {
    std::chrono::milliseconds request{30'000};
    // The picture analysis may take long on the server.
    std::chrono::milliseconds function{120'000};
};

// Gives the signed-in user's access token to every request that acts for the user.
class AccessTokenSource
{
public:
    virtual ~AccessTokenSource() = default;
    // A token that is good for the next request (renewed first when it is about to run out),
    // or none while nobody is signed in. Never fails.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> accessToken() = 0;
};

enum class Authorization {
    user,   // the signed-in user's token when there is one
    apiKey, // the key alone: sign-in, renewal and the other calls made before a session exists
    bearer, // the token given with the request
};

struct HttpRequest {
    QByteArray method = "GET";
    QString path;     // percent-encoded, from the project root, e.g. "/rest/v1/events"
    QByteArray query; // percent-encoded, without the '?'
    HeaderList headers;
    QByteArray body;
    Authorization authorization = Authorization::user;
    QString bearerToken;
    std::optional<std::chrono::milliseconds> timeout;
};

struct HttpReply {
    int status = 0;
    QByteArray body;
    HeaderList headers;

    // The value of a header, matched without regard to case; empty when absent.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

// The one HTTP client of a backend project: every request goes through one HTTP link,
// carries the project key as "apikey" and, when it acts for the user, the access token as
// "Authorization: Bearer". Transport failures come out as BackendError.
class BackendClient : public QObject
{
    Q_OBJECT

public:
    // `projectUrl` is the project's base address; trailing slashes are ignored. Loads the network
    // library (networkStack()) and throws as it does when that fails.
    BackendClient(const QUrl &projectUrl, QString apiKey, BackendTimeouts timeouts = {}, QObject *parent = nullptr);
    // Closes the client.
    ~BackendClient() override;

    [[nodiscard]] const QUrl &projectUrl() const { return m_projectUrl; }
    [[nodiscard]] const QString &apiKey() const { return m_apiKey; }
    [[nodiscard]] const BackendTimeouts &timeouts() const { return m_timeouts; }

    // The source stays owned by the caller and must outlive this client.
    void setAccessTokenSource(AccessTokenSource *source) { m_tokenSource = source; }

    // The current token as the source gives it; none while nobody is signed in.
    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken() const;

    // Sends the request; answers with a status outside 200..299 raise BackendError (http) with
    // the server's error read as `api` writes it.
    [[nodiscard]] QCoro::Task<HttpReply> send(BackendApi api, HttpRequest request);
    // Sends the request and returns whatever the server answered; only transport failures raise.
    [[nodiscard]] QCoro::Task<HttpReply> sendRaw(BackendApi api, HttpRequest request);

    // The address of a path below the project root, with an encoded query.
    [[nodiscard]] QUrl endpoint(const QString &path, const QByteArray &query = {}) const;

    // Ends every request still waiting for its answer with BackendError (closed) before it
    // returns, and every later request at once. An owner whose parts send through this client
    // closes it before those parts go, so that none of them is resumed after it is gone.
    void close();

private:
    QUrl m_projectUrl;
    QString m_apiKey;
    BackendTimeouts m_timeouts;
    std::unique_ptr<HttpLink> m_link;
    AccessTokenSource *m_tokenSource = nullptr;
};

// A request whose body is the JSON document, sent as "application/json".
[[nodiscard]] HttpRequest jsonRequest(QByteArray method, QString path, const QJsonDocument &body);

// The reply body as one JSON value of any kind (Qt's document reader takes only objects and
// arrays, but procedures answer bare texts and numbers too); an empty body is null. A body
// that is not JSON raises BackendError (badReply).
[[nodiscard]] QJsonValue parseJsonBody(BackendApi api, const QByteArray &body);

// The project address without the slashes at its end.
[[nodiscard]] QString withoutTrailingSlashes(QString address);

} // namespace velto::backend
