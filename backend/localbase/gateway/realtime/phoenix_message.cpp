/*
 * Converts between JSON text frames and PhoenixMessage values, and builds replies out of the
 * message being answered.
 */
#include "phoenix_message.h"

#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

std::optional<PhoenixMessage> PhoenixMessage::parse(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    const QJsonObject frame = document.object();
    const QJsonValue topic = frame.value(u"topic"_s);
    const QJsonValue event = frame.value(u"event"_s);
    // Text that cannot be parsed gives a null document and an empty object, so topic and event are
    // undefined here and the frame is refused.
    if (!document.isObject() || !topic.isString() || !event.isString()) {
        return std::nullopt;
    }
    // A payload that is missing or not an object becomes an empty one. The ref keeps its JSON
    // type, so a number is echoed as a number.
    return PhoenixMessage{.topic = topic.toString(),
                          .event = event.toString(),
                          .payload = frame.value(u"payload"_s).toObject(),
                          .ref = frame.contains(u"ref"_s) ? frame.value(u"ref"_s) : QJsonValue(QJsonValue::Null)};
}

QByteArray PhoenixMessage::toJson() const
{
    return QJsonDocument(
               QJsonObject{{u"topic"_s, topic}, {u"event"_s, event}, {u"payload"_s, payload}, {u"ref"_s, ref}})
        .toJson(QJsonDocument::Compact);
}

PhoenixMessage PhoenixMessage::reply(const QString &status, const QJsonObject &response) const
{
    // The client finds its request again by the topic and ref copied here.
    return PhoenixMessage{.topic = topic,
                          .event = u"phx_reply"_s,
                          .payload = QJsonObject{{u"status"_s, status}, {u"response"_s, response}},
                          .ref = ref};
}

} // namespace velto::gateway
