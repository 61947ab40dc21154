/*
 * Works out one window of rows from a Range header and the limit and offset parameters, then
 * describes the answer for it. RowRange::of() runs before the read and throws when nothing is left
 * to ask for. contentRange(), status() and pastTheEnd() come after it, with the rows read and the
 * total, if counted. The header's bounds are both inclusive while a window is an offset and a
 * length, hence the +1 and -1 in the sums.
 */
#include "rest_range.h"

#include "rest_error.h"

#include <QRegularExpression>

#include <limits>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 unbounded = std::numeric_limits<qint64>::max();

RestError notSatisfiable(const QString &details)
{
    return RestError{.status = 416,
                     .code = u"PGRST103"_s,
                     .message = u"Requested range not satisfiable"_s,
                     .details = details,
                     .hint = {}};
}

// Inclusive bounds; an empty range has first > last.
struct Bounds {
    qint64 first = 0;
    qint64 last = unbounded;
};

// A header that is not "<first>-[<last>]" asks for every row, as PostgREST reads it.
Bounds headerBounds(const QByteArray &header)
{
    // Eighteen digits fit a qint64, so toLongLong() below cannot overflow.
    static const QRegularExpression shape(uR"(^([0-9]{1,18})-([0-9]{0,18})$)"_s);
    const QRegularExpressionMatch match = shape.match(QString::fromLatin1(header));
    if (!match.hasMatch()) {
        return {};
    }
    return {.first = match.captured(1).toLongLong(),
            .last = match.captured(2).isEmpty() ? unbounded : match.captured(2).toLongLong()};
}

} // namespace

RowRange RowRange::of(const QByteArray &rangeHeader, const RestQuery &query, qint64 maxRows)
{
    const Bounds header = headerBounds(rangeHeader);
    if (header.first > header.last) {
        throw notSatisfiable(
            u"The lower boundary must be lower than or equal to the upper boundary in the Range header."_s);
    }
    // Tested after the header, so an inverted one such as 9-3 is refused even with limit=0.
    if (query.limit == 0) {
        return RowRange{.offset = 0, .limit = 0};
    }
    // Counted from the first row both ask for, so that no sum of large numbers overflows.
    const qint64 offset = query.offset.value_or(0);
    const qint64 first = std::max(header.first, offset);
    qint64 limit = maxRows;
    if (header.last != unbounded) {
        limit = std::min(limit, header.last - first + 1);
    }
    // The limit counts from the offset parameter, so a later start in the header uses part of it
    // up. Header 10-24 with offset=5 and limit=8: first is 10, the header allows 15 rows, the
    // limit 8 - 5 = 3, which gives rows 10 to 12.
    if (query.limit) {
        limit = std::min(limit, *query.limit - (first - offset));
    }
    if (limit <= 0) {
        throw notSatisfiable(u"Limit should be greater than or equal to zero."_s);
    }
    return RowRange{.offset = first, .limit = limit};
}

QByteArray RowRange::contentRange(qint64 rows, std::optional<qint64> total) const
{
    const QByteArray counted = total ? QByteArray::number(*total) : "*"_ba;
    if (rows == 0 || total == 0) {
        return "*/"_ba + counted;
    }
    return QByteArray::number(offset) + '-' + QByteArray::number(offset + rows - 1) + '/' + counted;
}

int RowRange::status(qint64 rows, std::optional<qint64> total) const
{
    if (!total) {
        return 200;
    }
    if (offset > *total) {
        return 416;
    }
    return rows < *total ? 206 : 200;
}

RestError RowRange::pastTheEnd(qint64 total) const
{
    return notSatisfiable(u"An offset of %1 was requested, but there are only %2 rows."_s.arg(offset).arg(total));
}

} // namespace velto::gateway
