#pragma once

#include "account_purge.h"
#include "auth_service.h"
#include "function_replies.h"
#include "gateway_server.h"
#include "gateway_service.h"
#include "mail_log.h"
#include "pg_connection.h"
#include "rest_service.h"
#include "traffic_rules.h"

namespace velto::gateway {

// /_test: what tests change about the gateway while it runs. The server lets only the service
// key in.
//   POST /_test/confirm {"email"}            confirms an address
//   POST /_test/token-lifetime {"seconds"}   lifetime of access tokens issued from now on
//   GET  /_test/mails                        the mails the auth service would have sent
//   POST /_test/failures {"path", "count"?, "status"?, "body"?, "drop"?}
//                                            the next requests below path fail (503 by default)
//                                            without being handled, or lose their connection
//   POST /_test/delays {"path", "ms", "count"?} the next answers below path wait, after the work
//   POST /_test/function-replies {"status"?, "body"?, "raw_body"?, "headers"?}
//                                            queues what the function stand-in answers next
//   POST /_test/realtime-drop                cuts every realtime socket, as a lost network does;
//                                            answers {"dropped": <how many>}
//   GET  /_test/realtime-channels            the channels joined now: {"channels": [{"topic",
//                                            "user_id"}]}
//   POST /_test/max-rows {"rows"}            the most rows a read answers (1000 at start)
//   POST /_test/purge {"secrets"?}           runs the hourly account purge now and answers the
//                                            storage removals it asked for: {"erased", "files",
//                                            "removed"}; with "secrets" false the Vault holds
//                                            none of the job's secrets, as on a project not set
//                                            up for it ("files" null, "file_error")
//   POST /_test/reset                        back to the state at start (the data stays)
// "count" defaults to 1.
class TestControls : public GatewayService
{
public:
    TestControls(PgConnection &database, AuthService &auth, RestService &rest, MailLog &mails, TrafficRules &traffic,
                 FunctionReplies &replies, const GatewayServer &server, AccountPurge &purge);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;

private:
    [[nodiscard]] HttpResponse purge(const QJsonObject &body);
    [[nodiscard]] HttpResponse confirm(const QJsonObject &body);
    [[nodiscard]] HttpResponse setTokenLifetime(const QJsonObject &body);
    [[nodiscard]] HttpResponse mails() const;
    [[nodiscard]] HttpResponse addFailure(const QJsonObject &body);
    [[nodiscard]] HttpResponse addDelay(const QJsonObject &body);
    [[nodiscard]] HttpResponse queueReply(const QJsonObject &body);
    [[nodiscard]] HttpResponse dropRealtime();
    [[nodiscard]] HttpResponse realtimeChannels() const;
    [[nodiscard]] HttpResponse setMaxRows(const QJsonObject &body);
    [[nodiscard]] HttpResponse reset();

    PgConnection &m_database;
    AuthService &m_auth;
    RestService &m_rest;
    MailLog &m_mails;
    TrafficRules &m_traffic;
    FunctionReplies &m_replies;
    const GatewayServer &m_server;
    AccountPurge &m_purge;
};

} // namespace velto::gateway
