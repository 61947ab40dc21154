#pragma once

#include "backend_error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The seam between the backend client and the libraries only a backend needs, Qt's network libraries
// and the system keychain, which live in a library of their own (src/network) loaded only when a
// backend is used: a local-only start then never pays for loading QtNetwork, QtWebSockets, their
// Kerberos chain and QtKeychain. Only plain values and callbacks cross.

namespace velto::backend {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One HTTP request as it goes on the wire.
struct WireRequest {
    QByteArray method;
    QUrl url;
    HeaderList headers;
    QByteArray body;
    std::chrono::milliseconds transferTimeout{0};
};

// What came back. An error status from the server is an answer, no failure.
struct WireReply {
    std::optional<int> status; // none when no answer came
    QByteArray body;
    HeaderList headers;
    std::optional<qint64> announcedLength; // the Content-Length the server sent
    // Set when no whole answer came: socket or timeout when the transfer failed, closed when the
    // link was closed meanwhile, badReply else.
    std::optional<BackendFailure> failure;
    QString errorText;
    bool requestSent = false; // the whole request had gone out
};

// Calls from inside one exchange while it runs; any may be empty.
struct WireHooks {
    // At the start, with the way to give the exchange up (it then ends as a timeout).
    std::function<void(std::function<void()> abort)> started;
    std::function<void()> sent;      // the whole request went out
    std::function<void()> answering; // the answer's status and headers came
};

// HTTP over one connection pool. Destroying it closes it.
class HttpLink
{
public:
    virtual ~HttpLink() = default;
    [[nodiscard]] virtual QCoro::Task<WireReply> exchange(WireRequest request, WireHooks hooks = {}) = 0;
    // Ends every exchange still running with the failure `closed` before it returns, and every
    // later one as soon as it starts: a coroutine waiting on an answer that can no longer come
    // would otherwise stay suspended, with everything it holds, for good.
    virtual void close() = 0;
};

// One WebSocket. Destroying it drops the connection without calling a handler.
class WebSocketLink
{
public:
    struct Handlers {
        std::function<void()> connected;
        std::function<void(const QString &)> message;
        // Back to unconnected: closed, lost, or refused (which reports nothing else).
        std::function<void()> unconnected;
    };

    virtual ~WebSocketLink() = default;
    virtual void open(const QUrl &url) = 0;
    virtual void close() = 0;
    virtual void abort() = 0;
    virtual void sendText(const QString &text) = 0;
    [[nodiscard]] virtual bool isConnected() const = 0;
    [[nodiscard]] virtual bool isUnconnected() const = 0;
};

// What became of one call on a secret in the system keychain.
enum class SecretOutcome { done, absent, unavailable };

struct SecretRead {
    SecretOutcome outcome = SecretOutcome::unavailable;
    QString value;
};

class NetworkStack
{
public:
    virtual ~NetworkStack() = default;
    [[nodiscard]] virtual std::unique_ptr<HttpLink> httpLink() const = 0;
    [[nodiscard]] virtual std::unique_ptr<WebSocketLink> webSocketLink(WebSocketLink::Handlers handlers) const = 0;
    // The secret `key` of `service` in the system keychain (see KeychainSecret).
    [[nodiscard]] virtual QCoro::Task<SecretRead> readSecret(QString service, QString key) const = 0;
    [[nodiscard]] virtual QCoro::Task<SecretOutcome> writeSecret(QString service, QString key, QString value) const = 0;
    [[nodiscard]] virtual QCoro::Task<SecretOutcome> removeSecret(QString service, QString key) const = 0;
};

// The network library's stack, loaded on first use from the folder of the file that holds this
// program's code. Throws std::runtime_error when it cannot be loaded.
[[nodiscard]] const NetworkStack &networkStack();

} // namespace velto::backend
