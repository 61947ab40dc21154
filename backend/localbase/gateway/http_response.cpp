/*
 * Builds replies and turns them into HTTP/1.1 bytes. The JSON factories all end in bytes(), which
 * sets the content type, while wireBytes() adds the headers that depend on the body's size and the
 * delivery, so callers should not set those themselves.
 */
#include "http_response.h"

#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>

namespace velto::gateway {

namespace {

const QByteArray jsonContentType = QByteArrayLiteral("application/json; charset=utf-8");

// "Payload Too Large" from the status's name, PayloadTooLarge.
QByteArray reasonPhrase(int status)
{
    // A status without a name gives a null key and so an empty phrase.
    const QByteArray name = QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(status);
    QByteArray phrase;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A space goes only between a small letter and a capital, so a run of capitals stays
        // together.
        if (i > 0 && QChar::isUpper(name[i]) && QChar::isLower(name[i - 1])) {
            phrase.append(' ');
        }
        phrase.append(name[i]);
    }
    return phrase;
}

} // namespace

HttpResponse HttpResponse::json(int status, const QJsonObject &body)
{
    return jsonText(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

HttpResponse HttpResponse::json(int status, const QJsonArray &body)
{
    return jsonText(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

HttpResponse HttpResponse::jsonText(int status, const QByteArray &body)
{
    return bytes(status, jsonContentType, body);
}

HttpResponse HttpResponse::empty(int status)
{
    return HttpResponse{.status = status};
}

HttpResponse HttpResponse::bytes(int status, const QByteArray &contentType, const QByteArray &body)
{
    return HttpResponse{.status = status, .headers = {{QByteArrayLiteral("content-type"), contentType}}, .body = body};
}

QByteArray wireBytes(const HttpResponse &response, Delivery delivery)
{
    QByteArray wire = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers) {
        wire += name + ": " + value + "\r\n";
    }
    // Written for a HEAD answer too: a body of 12 bytes is left out but still announced as 12.
    wire += "content-length: " + QByteArray::number(response.body.size()) + "\r\n";
    if (delivery.closing) {
        wire += "connection: close\r\n";
    }
    wire += "\r\n";
    if (!delivery.withoutBody) {
        wire += response.body;
    }
    return wire;
}

bool isKnownStatus(int status)
{
    // The bound shuts out named values above the standard range, such as 599.
    return status <= 511 && QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(status) != nullptr;
}

} // namespace velto::gateway
