#pragma once

#include "http_request.h"
#include "http_response.h"

namespace velto::gateway {

// One interface of the gateway (auth, rest, storage, ...), mounted under a path prefix.
class GatewayService
{
public:
    virtual ~GatewayService() = default;

    // Answers a request below the service's prefix; subPath is the rest of the path after the
    // prefix, starting with "/" or empty.
    [[nodiscard]] virtual HttpResponse handle(const HttpRequest &request, const QString &subPath) = 0;
};

} // namespace velto::gateway
