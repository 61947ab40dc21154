#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace velto::gateway {

// One frame of the Phoenix channel protocol, version 1.0.0: a JSON object with the topic, the
// event, the payload and the sender's reference (echoed in replies; null in pushes).
struct PhoenixMessage {
    QString topic;
    QString event;
    QJsonObject payload;
    QJsonValue ref = QJsonValue::Null;

    // A text frame; nothing when it is not an object with a text topic and event.
    [[nodiscard]] static std::optional<PhoenixMessage> parse(const QByteArray &text);
    [[nodiscard]] QByteArray toJson() const;

    // The answer to this message: "phx_reply" with a status and a response.
    [[nodiscard]] PhoenixMessage reply(const QString &status, const QJsonObject &response = {}) const;
};

} // namespace velto::gateway
