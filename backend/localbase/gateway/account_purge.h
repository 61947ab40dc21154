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

    // Whether the job finds the gateway's address and key in the Vault, as an operator puts them
    // there once; without them it erases all the same and asks for the files at a later run.
    enum class Secrets { put, missing };

    void start() { m_timer.start(); }
    // One run: {"erased": accounts, "files": removals asked for, "removed": removals done}, with
    // "files" null and "file_error" when the job could not ask. Throws PgException when the job
    // fails.
    QJsonObject run(Secrets secrets = Secrets::put);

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
