#include "http_call.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <QCoroNetworkReply>

#include <memory>

namespace velto::test {

namespace {

constexpr int kTransferTimeoutMs = 30'000;

QNetworkAccessManager &manager()
{
    // Owned by the application, so it goes before the event loop's objects do.
    static QNetworkAccessManager *shared = [] {
        auto *created = new QNetworkAccessManager(QCoreApplication::instance());
        created->setProxy(QNetworkProxy::NoProxy);
        return created;
    }();
    return *shared;
}

} // namespace

QJsonValue HttpReply::json() const
{
    // Wrapped in an array, because a document alone cannot hold a bare string, number or null.
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &parseError);
    if (parseError.error != QJsonParseError::NoError || document.array().size() != 1) {
        return QJsonValue(QJsonValue::Undefined);
    }
    return document.array().first();
}

QByteArray HttpReply::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

QCoro::Task<HttpReply> send(HttpCall call)
{
    QNetworkRequest request(call.url);
    request.setTransferTimeout(kTransferTimeoutMs);
    for (const auto &[name, value] : call.headers) {
        request.setRawHeader(name, value);
    }
    // HEAD goes through its own call: as a custom verb the reply would wait for a body.
    std::unique_ptr<QNetworkReply> reply(
        call.method == "HEAD" ? manager().head(request) : manager().sendCustomRequest(request, call.method, call.body));
    co_await reply.get();
    HttpReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs()) {
        result.headers.append({name, value});
    }
    co_return result;
}

HttpReply sendAndWait(HttpCall call)
{
    return QCoro::waitFor(send(std::move(call)));
}

} // namespace velto::test
