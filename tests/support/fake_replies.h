#pragma once

#include "support/fake_backend_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace velto::test {

// A 200 answer with the value as its JSON body, bare texts and numbers included.
[[nodiscard]] inline FakeResponse jsonReply(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return FakeResponse{.body = wrapped.mid(1, wrapped.size() - 2), .headers = {{"Content-Type", "application/json"}}};
}

// A refusal of the table and procedure interface, in PostgREST's error form.
[[nodiscard]] inline FakeResponse refusalReply(const QString &message, int status = 400)
{
    return FakeResponse{.status = status,
                        .body = QJsonDocument(QJsonObject{{QStringLiteral("code"), QStringLiteral("P0001")},
                                                          {QStringLiteral("message"), message}})
                                    .toJson(QJsonDocument::Compact),
                        .headers = {{"Content-Type", "application/json"}}};
}

} // namespace velto::test
