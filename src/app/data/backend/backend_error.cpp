/*
 * Makes a BackendError out of a failed answer and words it for logs. fromHttp() looks for the code
 * and message under the field names of the API that answered and notes whether a message was
 * found. isRefusal() depends on that note to tell the API's own words from other error pages.
 */
#include "backend_error.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::Literals::StringLiterals;

namespace velto::backend {

namespace {

// The first of `keys` that holds a text (numbers too: GoTrue sends its HTTP status as "code").
QString firstText(const QJsonObject &object, std::initializer_list<QLatin1StringView> keys, bool numbers)
{
    for (const QLatin1StringView key : keys) {
        const QJsonValue value = object.value(key);
        // An empty text ends the search as well; an empty message then counts as none in
        // fromHttp().
        if (value.isString())
            return value.toString();
        // With numbers allowed, a code of 404 gives the text 404; otherwise it is passed over and
        // the next key is tried.
        if (numbers && value.isDouble())
            return QString::number(value.toInteger());
    }
    return {};
}

} // namespace

BackendError::BackendError(BackendApi source, BackendFailure kind, QString text)
    : api(source), failure(kind), message(std::move(text))
{
}

const char *BackendError::what() const noexcept
{
    QString text;
    if (status != 0)
        text += u"HTTP %1 "_s.arg(status);
    if (!code.isEmpty())
        text += code + u": "_s;
    text += message;
    // Kept in a member because the returned pointer must outlive this call; the next call replaces
    // the text behind it.
    m_what = text.toUtf8();
    return m_what.constData();
}

bool BackendError::isRefusal() const
{
    return failure == BackendFailure::http && status >= 400 && status < 500 && ownErrorBody;
}

BackendError BackendError::fromHttp(BackendApi api, int status, const QByteArray &body)
{
    // A body that is not a JSON object gives an empty object here, so no key is found and the raw
    // body becomes the message.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    QString code;
    QString message;
    switch (api) {
    case BackendApi::auth:
        // GoTrue puts the HTTP status in "code" and the word in "error_code"; older servers
        // answer in the OAuth form with "error" and "error_description".
        code = firstText(object, {"error_code"_L1, "code"_L1, "error"_L1}, false);
        message = firstText(object, {"msg"_L1, "message"_L1, "error_description"_L1}, false);
        break;
    case BackendApi::storage:
        code = firstText(object, {"error"_L1, "code"_L1}, false);
        message = firstText(object, {"message"_L1}, false);
        break;
    case BackendApi::rest:
    case BackendApi::functions:
    case BackendApi::realtime:
        code = firstText(object, {"code"_L1, "error"_L1}, true);
        message = firstText(object, {"message"_L1, "msg"_L1, "error"_L1}, false);
        break;
    }
    const bool ownErrorBody = !message.isEmpty();
    // Only the message is cut to 500 bytes; the error keeps the full body.
    if (!ownErrorBody)
        message = QString::fromUtf8(body.left(500));
    BackendError error(api, BackendFailure::http, message);
    error.ownErrorBody = ownErrorBody;
    error.status = status;
    error.code = code;
    error.body = body;
    return error;
}

} // namespace velto::backend
