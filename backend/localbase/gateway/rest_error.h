#pragma once

#include "http_response.h"
#include "identity.h"
#include "pg_connection.h"

#include <QString>

namespace velto::gateway {

// An error of the rest interface in PostgREST's shape: {"code", "message", "details", "hint"}.
// Thrown by the parts that check a request, answered by the rest service.
struct RestError {
    int status = 400;
    QString code;
    QString message;
    QString details;
    QString hint;

    [[nodiscard]] HttpResponse response() const;
    // The HTTP status PostgREST gives a database error: by its SQLSTATE, and for a refused
    // permission by whether the request was anonymous.
    [[nodiscard]] static RestError fromDatabase(const PgError &error, DbRole role);
};

} // namespace velto::gateway
