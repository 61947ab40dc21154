#pragma once

#include "gateway_server.h"
#include "pg_connection.h"

#include <QJsonObject>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace velto::gateway {

// The job a hosted project runs every hour with pg_cron (private.run_account_purge), run here on
// a timer of the gateway's own and on demand. After each run the storage removals the job queued
// are answered by this gateway itself, as pg_net's worker sends them to the project; a request
// for any other address fails, as nothing leaves this machine.
class AccountPurge : public QObject
{
public:
    static constexpr std::chrono::hours period{1};

    // `url` and `serviceKey` are the gateway's own, which the job finds in the Vault.
    AccountPurge(PgConnection &database, GatewayServer &server, QUrl url, QByteArray serviceKey);

    void start() { m_timer.start(); }
    // One run: {"erased": accounts, "files": removals asked for, "removed": removals done}.
    // Throws PgException when the job fails.
    QJsonObject run();

private:
    // Answers the queued requests; how many of them succeeded.
    int answerQueued();

    PgConnection &m_database;
    GatewayServer &m_server;
    QUrl m_url;
    QByteArray m_serviceKey;
    QTimer m_timer;
};

} // namespace velto::gateway
