#pragma once

#include "json_body.h"
#include "support/local_backend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <ostream>

// JSON prints as its text in failure messages.
inline void PrintTo(const QJsonValue &value, std::ostream *out)
{
    *out << (value.isUndefined() ? QByteArray("undefined") : velto::gateway::jsonText(value)).toStdString();
}

inline void PrintTo(const QJsonArray &value, std::ostream *out)
{
    PrintTo(QJsonValue(value), out);
}

inline void PrintTo(const QJsonObject &value, std::ostream *out)
{
    PrintTo(QJsonValue(value), out);
}

namespace velto::test {

// JSON text of a value; nothing for an undefined one.
[[nodiscard]] inline QByteArray jsonText(const QJsonValue &value)
{
    return value.isUndefined() ? QByteArray() : gateway::jsonText(value);
}

// The token with one signature character changed, so that only its signature check can refuse it.
[[nodiscard]] inline QByteArray tamperedToken(QByteArray token)
{
    char &changed = token[token.size() - 2];
    changed = changed == 'A' ? 'B' : 'A';
    return token;
}

// A request to the shared backend with the anonymous key, as the app makes them.
[[nodiscard]] inline HttpReply request(const QByteArray &method, const QString &path, const QByteArray &bearer = {},
                                       const QJsonValue &body = QJsonValue::Undefined, const QByteArray &prefer = {})
{
    HttpCall call = LocalBackend::shared().call(method, path, bearer, jsonText(body));
    if (!prefer.isEmpty()) {
        call.headers.append({"Prefer", prefer});
    }
    return sendAndWait(call);
}

// The values of one column of rows, in order.
[[nodiscard]] inline QStringList columnValues(const QJsonValue &rows, const QString &column = QStringLiteral("id"))
{
    QStringList values;
    for (const QJsonValue &row : rows.toArray()) {
        values.append(row[column].toString());
    }
    return values;
}

[[nodiscard]] inline HttpReply asService(const QByteArray &method, const QString &path,
                                         const QJsonValue &body = QJsonValue::Undefined)
{
    return sendAndWait(LocalBackend::shared().serviceCall(method, path, jsonText(body)));
}

[[nodiscard]] inline HttpReply rpc(const BackendUser &user, const QString &name, const QJsonObject &arguments = {})
{
    return request("POST", QStringLiteral("/rest/v1/rpc/") + name, user.accessToken, arguments);
}

// Rows written as the user, merged on the key as the app writes them.
inline void upsert(const BackendUser &user, const QString &table, const QJsonArray &rows)
{
    const HttpReply reply = request("POST", QStringLiteral("/rest/v1/") + table, user.accessToken, rows,
                                    "resolution=merge-duplicates,return=minimal");
    ASSERT_EQ(reply.status, 201) << reply.body.toStdString();
}

// The rows the service role sees, past row-level security: what is really stored.
[[nodiscard]] inline QJsonArray storedRows(const QString &tableAndQuery)
{
    return asService("GET", QStringLiteral("/rest/v1/") + tableAndQuery).json().toArray();
}

// Makes two users friends the way the app does: a request by friend code, accepted.
inline void befriend(const BackendUser &asking, const BackendUser &answering)
{
    const QString code = storedRows(QStringLiteral("profiles?select=friend_code&id=eq.") + answering.id)
                             .first()[QStringLiteral("friend_code")]
                             .toString();
    ASSERT_EQ(rpc(asking, QStringLiteral("request_friend"), {{QStringLiteral("p_code"), code}}).json(),
              QJsonValue(QStringLiteral("requested")));
    const QJsonArray incoming = rpc(answering, QStringLiteral("my_friendships")).json().toArray();
    const auto request = std::find_if(incoming.begin(), incoming.end(), [&asking](const QJsonValue &row) {
        return row[QStringLiteral("other_id")] == asking.id;
    });
    ASSERT_NE(request, incoming.end());
    ASSERT_EQ(rpc(answering, QStringLiteral("respond_friend_request"),
                  {{QStringLiteral("p_id"), (*request)[QStringLiteral("id")]}, {QStringLiteral("p_accept"), true}})
                  .status,
              204);
}

} // namespace velto::test
