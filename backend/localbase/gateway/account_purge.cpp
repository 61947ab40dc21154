/*
 * Runs the database's purge job in one transaction, then plays the part of the worker that sends
 * the HTTP requests the job queued. run() commits before it calls answerQueued(), which empties
 * the queue in a transaction of its own, dispatches the gateway's own requests in process and
 * writes a response row for each request taken. The timer and direct callers take the same path;
 * only the timer turns a PgException into a log line.
 */
#include "account_purge.h"

#include "pg_transaction.h"

#include <QJsonDocument>
#include <QLoggingCategory>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPurge, "velto.localbase.purge", QtWarningMsg)

HeaderList headersOf(const QByteArray &json)
{
    HeaderList headers;
    // Text that is not a JSON object yields an empty object, and so an empty list.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto header = object.begin(); header != object.end(); ++header)
        headers.append({header.key().toLower().toUtf8(), header.value().toString().toUtf8()});
    return headers;
}

} // namespace

AccountPurge::AccountPurge(PgConnection &database, GatewayServer &server, QUrl url, QByteArray serviceKey)
    : m_database(database), m_server(server), m_url(std::move(url)), m_serviceKey(std::move(serviceKey))
{
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Qt does not support exceptions that leave a slot, so a failed run ends here and the
        // repeating timer tries again an hour later.
        try {
            (void)run();
        } catch (const PgException &exception) {
            qCWarning(lcPurge, "the account purge failed: %s", exception.what());
        }
    });
}

QJsonObject AccountPurge::run(Secrets secrets)
{
    PgTransaction transaction(m_database);
    // Put anew at every run: another gateway over the same cluster may have put its own.
    transaction.exec("delete from vault.secrets where name in ('project_url', 'service_role_key')"_ba);
    // With Secrets::missing the delete above still stands, so the job finds neither name.
    if (secrets == Secrets::put) {
        transaction.exec(
            "select vault.create_secret($1, 'project_url'), vault.create_secret($2, 'service_role_key')"_ba,
            {m_url.toString().toUtf8(), m_serviceKey});
    }
    const PgResult ran = transaction.exec("select private.run_account_purge()::text"_ba);
    transaction.commit();
    QJsonObject outcome = QJsonDocument::fromJson(ran.value(0, 0)).object();
    if (outcome.contains(u"file_error"_s)) {
        qCWarning(lcPurge, "the account purge asked for no file: %s",
                  qUtf8Printable(outcome[u"file_error"_s].toString()));
    }
    outcome.insert(u"removed"_s, answerQueued());
    return outcome;
}

int AccountPurge::answerQueued()
{
    PgTransaction taking(m_database);
    const PgResult queued =
        taking.exec("delete from net.http_request_queue returning id, method, url, headers::text"_ba);
    // Committed before anything is dispatched, so no transaction of this function is open while a
    // handler runs, and a request is taken at most once.
    taking.commit();
    int succeeded = 0;
    for (int row = 0; row < queued.rowCount(); ++row) {
        const QUrl target(queued.text(row, 2));
        const bool here =
            target.scheme() == m_url.scheme() && target.host() == m_url.host() && target.port() == m_url.port();
        int status = 0;
        QByteArray content;
        if (here) {
            const HttpResponse answer =
                m_server.dispatch(HttpRequest::at(queued.value(row, 1), target, headersOf(queued.value(row, 3))));
            status = answer.status;
            content = answer.body;
            succeeded += status >= 200 && status < 300 ? 1 : 0;
        }
        // Status 0 marks a request that was not dispatched; nullif stores it as SQL null.
        m_database.exec("insert into net._http_response (id, status_code, content, error_msg) "
                        "values ($1::bigint, nullif($2, '0')::integer, $3, $4)"_ba,
                        {queued.value(row, 0), QByteArray::number(status), content,
                         here ? PgValue() : PgValue("only the local gateway is reachable from here"_ba)});
    }
    return succeeded;
}

} // namespace velto::gateway
