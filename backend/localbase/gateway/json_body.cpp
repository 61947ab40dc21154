#include "json_body.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace velto::gateway {

std::optional<QJsonValue> jsonBody(const HttpRequest &request)
{
    // Wrapped in an array, because a document alone cannot hold a bare string, number or null.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson('[' + request.body + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().first();
}

std::optional<QJsonObject> jsonObjectBody(const HttpRequest &request)
{
    const std::optional<QJsonValue> body = jsonBody(request);
    if (!body || !body->isObject()) {
        return std::nullopt;
    }
    return body->toObject();
}

QByteArray jsonText(const QJsonValue &value)
{
    // Wrapped and unwrapped again, because a document alone cannot hold a bare value.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 minimum, qint64 maximum)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < double(minimum) || number > double(maximum)) {
        return std::nullopt;
    }
    return qint64(number);
}

} // namespace velto::gateway
