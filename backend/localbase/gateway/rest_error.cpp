/*
 * Gives errors of the rest interface their HTTP form. fromDatabase copies the fields of a database
 * error and derives the status from its SQLSTATE, and response writes the JSON body. An error
 * built elsewhere brings its own status and needs only response.
 */
#include "rest_error.h"

#include <QJsonObject>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps the key in the body, with JSON null in place of an empty text.
QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

int statusOf(const QByteArray &state, DbRole role)
{
    const struct {
        QByteArrayView state; // a whole SQLSTATE, or a class by its first two characters
        int status;
    } statuses[] = {
        {"23503", 409}, {"23505", 409}, {"25006", 405}, {"42883", 404}, {"42P01", 404}, {"P0001", 400},
        {"08", 503},    {"0L", 403},    {"0P", 403},    {"22", 400},    {"23", 400},    {"28", 403},
        {"42", 400},    {"53", 503},    {"54", 413},    {"F0", 400},    {"HV", 400},
    };
    // Must come before the table, where class "42" would turn a refused permission into 400.
    if (state == "42501") {
        return role == DbRole::anon ? 401 : 403;
    }
    // The first match wins, so whole states stand before their classes: "23505" gives 409, while
    // "23502" falls through to "23" and gives 400.
    for (const auto &entry : statuses) {
        if (entry.state.size() == 5 ? state == entry.state : state.startsWith(entry.state)) {
            return entry.status;
        }
    }
    return 500;
}

} // namespace

HttpResponse RestError::response() const
{
    return HttpResponse::json(status, QJsonObject{{u"code"_s, code},
                                                  {u"message"_s, message},
                                                  {u"details"_s, textOrNull(details)},
                                                  {u"hint"_s, textOrNull(hint)}});
}

RestError RestError::fromDatabase(const PgError &error, DbRole role)
{
    return RestError{.status = statusOf(error.sqlState, role),
                     .code = QString::fromLatin1(error.sqlState),
                     .message = error.message,
                     .details = error.detail,
                     .hint = error.hint};
}

} // namespace velto::gateway
