#pragma once

#include "http_request.h"

#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace velto::gateway {

// The largest JSON body the gateway reads; anything bigger is refused before it is parsed.
inline constexpr qsizetype maxJsonBodyBytes = 4 * 1024 * 1024;

// The request body as one JSON value (an empty body gives nothing).
[[nodiscard]] std::optional<QJsonValue> jsonBody(const HttpRequest &request);
// The request body when it is a JSON object.
[[nodiscard]] std::optional<QJsonObject> jsonObjectBody(const HttpRequest &request);
// The compact JSON text of any value, a bare string, number or null included.
[[nodiscard]] QByteArray jsonText(const QJsonValue &value);
// A JSON number that is a whole number in range, as an integer.
[[nodiscard]] std::optional<qint64> wholeNumber(const QJsonValue &value, qint64 minimum, qint64 maximum);

} // namespace velto::gateway
