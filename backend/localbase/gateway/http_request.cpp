#include "http_request.h"

namespace velto::gateway {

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
