#pragma once

#include "rest_error.h"
#include "rest_query.h"

#include <QByteArray>

#include <optional>

namespace velto::gateway {

// The rows a read answers, as PostgREST works them out: the Range header ("0-24", a read's
// only) meets the limit and offset parameters, and the server's max rows caps the result.
struct RowRange {
    qint64 offset = 0;
    qint64 limit = 0;

    // Throws RestError (416, PGRST103) for a range that holds no rows, unless limit=0 asked for none.
    [[nodiscard]] static RowRange of(const QByteArray &rangeHeader, const RestQuery &query, qint64 maxRows);

    // The Content-Range of an answer with `rows` rows from the offset, and the total when counted:
    // "0-24/*", "0-24/3573", "*/0".
    [[nodiscard]] QByteArray contentRange(qint64 rows, std::optional<qint64> total) const;
    // 200, 206 when the answer holds only part of the counted rows, 416 when the offset lies
    // past them (answered with pastTheEnd()).
    [[nodiscard]] int status(qint64 rows, std::optional<qint64> total) const;
    [[nodiscard]] RestError pastTheEnd(qint64 total) const;
};

} // namespace velto::gateway
