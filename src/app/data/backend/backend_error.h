#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace velto::backend {

// Which part of the backend answered; the services map errors of each part differently.
enum class BackendApi { auth, rest, storage, functions, realtime };

// How a backend call failed.
enum class BackendFailure {
    socket,   // no connection: refused, reset, name not found, no route
    timeout,  // the transfer went quiet for longer than the request's time-out
    http,     // the server answered with an error status (or a function's relay error)
    badReply, // the answer could not be read (broken protocol, body of the wrong shape)
    channel,  // a realtime channel was refused, failed or lost its subscription
    closed,   // the client was closed (signed out, shutting down) before the answer came
};

// The one failure type of the backend client. `code` and `message` come from the server's own
// error body when it has one: GoTrue's error_code and msg, PostgREST's code and message, the
// storage service's error and message. Never carries a token or a request body.
class BackendError : public std::exception
{
public:
    BackendError(BackendApi source, BackendFailure kind, QString text);

    // The status, code and message in one line, for logs of failures that reach no screen.
    [[nodiscard]] const char *what() const noexcept override;

    // The server understood the request and turned it down in its own words: an answer in the
    // 4xx range with the API's own error body. A 5xx, a gateway's page, a lost connection or an
    // unreadable answer is trouble on the way or at the server, whose words are no user's business.
    [[nodiscard]] bool isRefusal() const;

    BackendApi api;
    BackendFailure failure;
    int status = 0;            // HTTP status when the server answered, else 0
    QString code;              // the server's error code, as sent
    QString message;           // the server's error text, or our description of a transport failure
    QByteArray body;           // the raw error body of an HTTP error
    bool relayError = false;   // a function answered with the relay's error flag
    bool ownErrorBody = false; // `message` came from the API's own error body, not a gateway's page
    bool requestSent = false;  // the whole request had gone out before the failure

    // An HTTP error with `code` and `message` read from the body as `api` writes its errors.
    [[nodiscard]] static BackendError fromHttp(BackendApi api, int status, const QByteArray &body);

private:
    mutable QByteArray m_what;
};

} // namespace velto::backend
