#include "http_response.h"

#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMetaEnum>

namespace velto::gateway {

namespace {

const QByteArray jsonContentType = QByteArrayLiteral("application/json; charset=utf-8");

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

bool isKnownStatus(int status)
{
    return status <= 511 && QMetaEnum::fromType<QHttpServerResponder::StatusCode>().valueToKey(status) != nullptr;
}

} // namespace velto::gateway
