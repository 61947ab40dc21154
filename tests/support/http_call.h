#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QNetworkReply>
#include <QUrl>

#include <qcorotask.h>

#include <utility>

namespace velto::test {

// One HTTP request made by a test.
struct HttpCall {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// What came back: status 0 when no answer arrived (refused, timed out), and the transfer's error.
struct HttpReply {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;

    // The body as JSON; undefined when it is not JSON.
    [[nodiscard]] QJsonValue json() const;
    // The first header of that name, compared without case.
    [[nodiscard]] QByteArray header(QByteArrayView name) const;
};

[[nodiscard]] QCoro::Task<HttpReply> send(HttpCall call);
// Sends and waits for the answer, running the event loop meanwhile.
[[nodiscard]] HttpReply sendAndWait(HttpCall call);

} // namespace velto::test
