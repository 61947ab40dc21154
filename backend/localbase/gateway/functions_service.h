#pragma once

#include "function_replies.h"
#include "gateway_service.h"
#include "identity_resolver.h"
#include "pg_connection.h"

namespace velto::gateway {

// /functions/v1/hyper-handler: a deterministic stand-in for the picture analysis, with no
// model. It takes the user from the bearer token, spends one analysis of the user's daily quota
// through the database (consent_required, quota_exceeded), refuses a body that is not a JPEG
// (bad_image), and answers with the reply a test queued, else with no events. A run without
// events is given back to the quota. The count is committed before the reply leaves.
class FunctionsService : public GatewayService
{
public:
    // The largest request body: an image of the bucket's size limit in Base64, with room to spare.
    static constexpr qsizetype maxBodyBytes = 16 * 1024 * 1024;

    FunctionsService(PgConnection &database, const IdentityResolver &identities, FunctionReplies &replies);

    [[nodiscard]] HttpResponse handle(const HttpRequest &request, const QString &subPath) override;
    [[nodiscard]] BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) override;

private:
    [[nodiscard]] HttpResponse analyse(const HttpRequest &request, const Identity &identity);

    PgConnection &m_database;
    const IdentityResolver &m_identities;
    FunctionReplies &m_replies;
};

} // namespace velto::gateway
