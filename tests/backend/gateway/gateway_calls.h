#pragma once

#include "support/local_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace velto::test {

// JSON text of a value; nothing for an undefined one.
[[nodiscard]] inline QByteArray jsonText(const QJsonValue &value)
{
    if (value.isUndefined()) {
        return {};
    }
    // Wrapped and unwrapped again, because a document alone cannot hold a bare value.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// A request to the shared backend with the anonymous key, as the app makes them.
[[nodiscard]] inline HttpReply request(const QByteArray &method, const QString &path, const QByteArray &bearer = {},
                                       const QJsonValue &body = QJsonValue::Undefined)
{
    return sendAndWait(LocalBackend::shared().call(method, path, bearer, jsonText(body)));
}

[[nodiscard]] inline HttpReply asService(const QByteArray &method, const QString &path,
                                         const QJsonValue &body = QJsonValue::Undefined)
{
    return sendAndWait(LocalBackend::shared().serviceCall(method, path, jsonText(body)));
}

} // namespace velto::test
