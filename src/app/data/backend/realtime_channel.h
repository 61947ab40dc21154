#pragma once

#include "base/scheduler.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velto::backend {

class RealtimeClient;

// Which row changes a channel listens to: "*" or one of INSERT, UPDATE, DELETE on a table,
// optionally narrowed by a filter of the form "column=eq.value".
struct PostgresChangesFilter {
    QString event = QStringLiteral("*");
    QString schema = QStringLiteral("public");
    QString table;
    QString filter;
};

// The filter "column=eq.value" for PostgresChangesFilter. The server splits filters at commas
// and trims them, so a value with a comma, a parenthesis, a quote, a backslash or space at
// either end goes in double quotes with backslash escapes; others go as they are.
[[nodiscard]] QString eqFilter(const QString &column, const QString &value);

// One row change as the server reports it.
struct PostgresChange {
    QString type; // INSERT, UPDATE or DELETE
    QString schema;
    QString table;
    QJsonObject record;    // the row after the change; empty for a delete
    QJsonObject oldRecord; // the row before it, at least its primary key for a delete
};

enum class ChannelStatus { subscribed, channelError, timedOut, closed };

// A named realtime channel: listeners for row changes, joined over the client's one socket.
// Once subscribed it stays joined across lost connections until the client removes it; every
// (re)join ends in a status report.
class RealtimeChannel : public QObject
{
    Q_OBJECT

public:
    using ChangeHandler = std::function<void(const PostgresChange &)>;

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] QString topic() const { return QStringLiteral("realtime:") + m_name; }
    [[nodiscard]] bool isJoined() const { return m_state == State::joined; }

    // Register before subscribing; the listeners are part of the join.
    RealtimeChannel &onPostgresChanges(const PostgresChangesFilter &filter, ChangeHandler handler);
    void subscribe();

Q_SIGNALS:
    void statusChanged(velto::backend::ChannelStatus status, const QString &detail);

private:
    friend class RealtimeClient;
    enum class State { closed, joining, joined, errored, leaving };

    struct Binding {
        PostgresChangesFilter filter;
        ChangeHandler handler;
        std::optional<qint64> serverId;
    };

    RealtimeChannel(RealtimeClient &client, QString name);

    [[nodiscard]] QJsonObject joinPayload(const std::optional<QString> &accessToken) const;
    void joinSent(const QString &ref);
    void handle(const QString &event, const QJsonObject &payload, const QString &ref);
    void joined(const QJsonObject &response);
    void fail(ChannelStatus status, const QString &detail);
    void connectionLost();
    void dispatch(const QJsonObject &payload);

    RealtimeClient &m_client;
    QString m_name;
    QList<Binding> m_bindings;
    State m_state = State::closed;
    QString m_joinRef;
    Timer m_joinTimer;
    Timer m_rejoinTimer;
    qsizetype m_failedJoins = 0;
};

} // namespace velto::backend
