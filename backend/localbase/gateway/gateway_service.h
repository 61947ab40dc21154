#pragma once

#include "http_request.h"
#include "http_response.h"

namespace velto::gateway {

// The largest body a service reads for a request, and its answer to a bigger one.
struct BodyLimit {
    qint64 bytes = 0;
    HttpResponse tooLarge;
};

// One interface of the gateway (auth, rest, storage, ...), mounted under a path prefix.
class GatewayService
{
public:
    virtual ~GatewayService() = default;

    // Answers a request below the service's prefix; subPath is the rest of the path after the
    // prefix, starting with "/" or empty.
    [[nodiscard]] virtual HttpResponse handle(const HttpRequest &request, const QString &subPath) = 0;
    // Asked with the request's head alone (its body empty), before the body is read. May throw
    // PgException when the limit comes from the database.
    [[nodiscard]] virtual BodyLimit bodyLimit(const HttpRequest &head, const QString &subPath) = 0;
};

} // namespace velto::gateway
