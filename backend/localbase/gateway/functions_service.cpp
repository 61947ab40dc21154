/*
 * Answers the one function path with replies queued beforehand, after checking the method and the
 * signed-in user. analyse() charges a use first and settles it within the same transaction: a bad
 * image rolls the charge back, and a reply without events has it refunded. With no reply queued,
 * the answer is an empty event list and the remaining quota.
 */
#include "functions_service.h"

#include "json_body.h"
#include "pg_transaction.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

const Identity serviceRole{.role = DbRole::serviceRole, .claims = QJsonObject{{u"role"_s, u"service_role"_s}}};

HttpResponse errorWord(int status, const QString &word)
{
    return HttpResponse::json(status, QJsonObject{{u"error"_s, word}});
}

// The image of the request when it is a JPEG: standard Base64 that decodes to bytes starting
// with the JPEG start-of-image marker.
bool carriesJpeg(const QJsonObject &body)
{
    const QJsonValue mediaType = body.value(u"media_type"_s);
    // An absent media type is accepted; null is not the same as absent and is refused.
    if (!mediaType.isUndefined() && mediaType != u"image/jpeg"_s) {
        return false;
    }
    const QJsonValue encoded = body.value(u"image_base64"_s);
    if (!encoded.isString()) {
        return false;
    }
    // Decoding stops at the first foreign character, so a "data:image/jpeg;base64," prefix is
    // refused.
    const auto decoded =
        QByteArray::fromBase64Encoding(encoded.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && (*decoded).startsWith("\xFF\xD8\xFF");
}

bool hasEvents(const QByteArray &body)
{
    // A body that is not a JSON object gives no events, so its use is refunded.
    const QJsonValue events = QJsonDocument::fromJson(body).object().value(u"events"_s);
    return events.isArray() && !events.toArray().isEmpty();
}

} // namespace

FunctionsService::FunctionsService(PgConnection &database, const IdentityResolver &identities, FunctionReplies &replies)
    : m_database(database), m_identities(identities), m_replies(replies)
{
}

HttpResponse FunctionsService::handle(const HttpRequest &request, const QString &subPath)
{
    if (subPath != u"/hyper-handler"_s) {
        return HttpResponse::json(
            404, QJsonObject{{u"code"_s, u"NOT_FOUND"_s}, {u"message"_s, u"Requested function was not found"_s}});
    }
    if (request.method != "POST") {
        return HttpResponse::json(405, QJsonObject{{u"message"_s, u"Method not allowed"_s}});
    }
    const auto resolved = m_identities.resolve(request);
    if (std::holds_alternative<IdentityProblem>(resolved)) {
        return HttpResponse::json(401, QJsonObject{{u"code"_s, 401}, {u"message"_s, u"Invalid JWT"_s}});
    }
    const Identity &identity = std::get<Identity>(resolved);
    if (!identity.isUser()) {
        return errorWord(401, u"not_signed_in"_s);
    }
    try {
        return analyse(request, identity);
    } catch (const PgException &exception) {
        return HttpResponse::json(500,
                                  QJsonObject{{u"error"_s, u"internal"_s}, {u"message"_s, exception.error().message}});
    }
}

BodyLimit FunctionsService::bodyLimit(const HttpRequest &, const QString &)
{
    return {.bytes = maxBodyBytes, .tooLarge = errorWord(413, u"payload_too_large"_s)};
}

HttpResponse FunctionsService::analyse(const HttpRequest &request, const Identity &identity)
{
    const std::optional<QJsonObject> body = jsonObjectBody(request);
    if (!body) {
        return errorWord(400, u"invalid_request"_s);
    }
    PgTransaction transaction(m_database);
    // The quota functions run as the service role, so the user they concern is passed as an
    // argument.
    transaction.actAs(serviceRole);
    int remaining = 0;
    try {
        remaining = transaction.exec("select public.ai_use_quota($1::uuid)"_ba, {identity.userId().toUtf8()})
                        .value(0, 0)
                        .toInt();
    } catch (const PgException &exception) {
        // The database function's error message is itself the word for the client. Other messages
        // go on to handle(), which answers 500.
        const QString word = exception.error().message;
        if (word == u"consent_required"_s) {
            return errorWord(403, word);
        }
        if (word == u"quota_exceeded"_s) {
            return errorWord(429, word);
        }
        throw;
    }
    // Checked after the quota, so a missing consent or a spent quota is reported ahead of a bad
    // image.
    if (!carriesJpeg(*body)) {
        // Rolled back: a picture that cannot be read costs nothing.
        return errorWord(400, u"bad_image"_s);
    }
    // Taken only after the checks above, so a refused request leaves the queued reply for the next
    // one.
    const std::optional<QueuedReply> queued = m_replies.take();
    const bool counted = queued && hasEvents(queued->body);
    if (!counted) {
        transaction.exec("select public.ai_refund_quota($1::uuid)"_ba, {identity.userId().toUtf8()});
        // Follows the refund: if the charge left 4, the client is told 5.
        ++remaining;
    }
    transaction.commit();
    if (!queued) {
        return HttpResponse::json(200, QJsonObject{{u"events"_s, QJsonArray{}}, {u"remaining"_s, remaining}});
    }
    // Sent as queued, without the remaining count added.
    return HttpResponse{.status = queued->status, .headers = queued->headers, .body = queued->body};
}

} // namespace velto::gateway
