#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <utility>

namespace velto::gateway {

// One reply, written by the server at once or after a delay that tests ask for.
struct HttpResponse {
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;

    [[nodiscard]] static HttpResponse json(int status, const QJsonObject &body);
    [[nodiscard]] static HttpResponse json(int status, const QJsonArray &body);
    // A JSON text made elsewhere (by PostgreSQL, mostly) passed on unchanged.
    [[nodiscard]] static HttpResponse jsonText(int status, const QByteArray &body);
    [[nodiscard]] static HttpResponse empty(int status);
    [[nodiscard]] static HttpResponse bytes(int status, const QByteArray &contentType, const QByteArray &body);
};

// How an answer goes on the wire.
struct Delivery {
    bool closing = false;     // the connection ends after it ("Connection: close")
    bool withoutBody = false; // the answer to a HEAD request: the headers of the body alone
};

// The answer as sent: status line, headers with Content-Length, and the body.
[[nodiscard]] QByteArray wireBytes(const HttpResponse &response, Delivery delivery = {});

// Whether the HTTP server can write this status (the standard codes from 100 to 511).
[[nodiscard]] bool isKnownStatus(int status);

} // namespace velto::gateway
