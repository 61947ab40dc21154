#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

namespace velto::gateway {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One request as the services see it, independent of the HTTP server's own types.
struct HttpRequest {
    QByteArray method;  // upper case: "GET", "POST", ...
    QString path;       // percent-decoded
    QByteArray query;   // as sent, still percent-encoded
    HeaderList headers; // names in lower case
    QByteArray body;

    // The path and query of a request's URL, taken the same way whoever parsed the request.
    [[nodiscard]] static HttpRequest at(QByteArray method, const QUrl &url, HeaderList headers, QByteArray body = {});

    // The first header of that name (given in lower case), or an empty array.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    // The values of every header of that name, comma-separated lists split and trimmed.
    [[nodiscard]] QList<QByteArray> headerTokens(QByteArrayView name) const;
};

} // namespace velto::gateway
