/*
 * Builds requests and looks up their headers by exact comparison, which works only because names
 * are stored and asked for in lower case.
 */
#include "http_request.h"

namespace velto::gateway {

HttpRequest HttpRequest::at(QByteArray method, const QUrl &url, HeaderList headers, QByteArray body)
{
    return HttpRequest{.method = std::move(method),
                       .path = url.path(),
                       .query = url.query(QUrl::FullyEncoded).toLatin1(),
                       .headers = std::move(headers),
                       .body = std::move(body)};
}

QByteArray HttpRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

QList<QByteArray> HttpRequest::headerTokens(QByteArrayView name) const
{
    QList<QByteArray> tokens;
    for (const auto &[key, value] : headers) {
        if (key != name) {
            continue;
        }
        // Repeated headers add up in their order: "a, b" followed by "c" gives a, b, c. Empty
        // parts are dropped, so "a,,b" gives two tokens.
        for (const QByteArray &token : value.split(',')) {
            const QByteArray trimmed = token.trimmed();
            if (!trimmed.isEmpty()) {
                tokens.append(trimmed);
            }
        }
    }
    return tokens;
}

} // namespace velto::gateway
