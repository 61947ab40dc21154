#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace velto::gateway {

// One request as the services see it, independent of the HTTP server's own types.
struct HttpRequest {
    QByteArray method;                                // upper case: "GET", "POST", ...
    QString path;                                     // percent-decoded
    QByteArray query;                                 // as sent, still percent-encoded
    QList<std::pair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;

    // The first header of that name (given in lower case), or an empty array.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    // The values of every header of that name, comma-separated lists split and trimmed.
    [[nodiscard]] QList<QByteArray> headerTokens(QByteArrayView name) const;
};

} // namespace velto::gateway
