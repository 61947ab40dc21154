#pragma once

#include "http_request.h"
#include "rest_sql.h"

namespace velto::gateway {

// What a request to the table interface asks of its answer, from its Accept and Prefer headers
// as PostgREST reads them.
struct RestPreferences {
    bool singular = false;       // Accept: application/vnd.pgrst.object+json, one row as an object
    bool representation = false; // Prefer: return=representation, a write answers its rows
    bool counted = false;        // Prefer: count=exact (or planned, estimated: counted exactly)
    OnConflict onConflict = OnConflict::fail;

    // Throws RestError for an Accept whose media types none of the answers has (406, PGRST107)
    // and for a preference the interface does not keep (PGRST127).
    [[nodiscard]] static RestPreferences of(const HttpRequest &request);
};

} // namespace velto::gateway
