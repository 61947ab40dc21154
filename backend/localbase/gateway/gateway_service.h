#pragma once

#include "http_request.h"
#include "http_response.h"
#include "pg_read_pool.h"

#include <optional>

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
    // The request as a read that changes nothing and may run beside other requests on a pooled
    // connection; none when handle() must answer it in turn with the gateway's other work.
    [[nodiscard]] virtual std::optional<PooledRead> pooledRead(const HttpRequest &, const QString &) { return {}; }
};

} // namespace velto::gateway
