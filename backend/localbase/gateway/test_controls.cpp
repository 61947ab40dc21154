/*
 * Looks the method and sub-path of a /_test request up in a table and hands the parsed JSON object
 * to one handler. Handlers that take fields check them before they change anything and answer 400
 * when one is wrong. Most effects are not felt in the answer itself: they are left in the auth and
 * REST services, the traffic rules or the reply queue, where later requests meet them. They stay
 * until used up, replaced or reset.
 */
#include "test_controls.h"

#include "json_body.h"
#include "pg_transaction.h"
#include "user_store.h"

#include <QJsonArray>

#include <functional>
#include <limits>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

HttpResponse refusal(int status, const QString &message)
{
    return HttpResponse::json(status, QJsonObject{{u"message"_s, message}});
}

HttpResponse done()
{
    return HttpResponse::json(200, QJsonObject{{u"ok"_s, true}});
}

// Only an absent field takes the fallback; an explicit null goes through wholeNumber like a given
// value. The range is checked before the cast to int, so nothing is lost in narrowing, and a
// number from 100 to 599 is still refused unless isKnownStatus accepts it.
std::optional<int> statusIn(const QJsonObject &body, int fallback)
{
    const QJsonValue given = body.value(u"status"_s);
    const std::optional<qint64> status = given.isUndefined() ? fallback : wholeNumber(given, 100, 599);
    if (!status || !isKnownStatus(int(*status))) {
        return std::nullopt;
    }
    return int(*status);
}

// An absent count means 1. The upper bound of 1000 also keeps the cast to int exact. An empty
// result means a bad value, which the callers answer with 400.
std::optional<int> countIn(const QJsonObject &body)
{
    const QJsonValue given = body.value(u"count"_s);
    const std::optional<qint64> count = given.isUndefined() ? 1 : wholeNumber(given, 1, 1000);
    return count ? std::optional<int>(int(*count)) : std::nullopt;
}

// An empty result stands for every bad case at once: the path is missing, is not a string or does
// not start with a slash. "rest/v1" is refused this way, "/rest/v1" is kept.
QString pathIn(const QJsonObject &body)
{
    const QString path = body.value(u"path"_s).toString();
    return path.startsWith(u'/') ? path : QString();
}

} // namespace

TestControls::TestControls(PgConnection &database, AuthService &auth, RestService &rest, MailLog &mails,
                           TrafficRules &traffic, FunctionReplies &replies, const GatewayServer &server,
                           AccountPurge &purge)
    : m_database(database), m_auth(auth), m_rest(rest), m_mails(mails), m_traffic(traffic), m_replies(replies),
      m_server(server), m_purge(purge)
{
}

HttpResponse TestControls::handle(const HttpRequest &request, const QString &subPath)
{
    struct Route {
        QByteArrayView method;
        QStringView path;
        std::function<HttpResponse(const QJsonObject &)> answer;
    };
    // The lambdas capture this but are called only before handle returns, so they cannot outlive
    // the object.
    const std::initializer_list<Route> routes{
        {"POST", u"/confirm", [this](const QJsonObject &body) { return confirm(body); }},
        {"POST", u"/token-lifetime", [this](const QJsonObject &body) { return setTokenLifetime(body); }},
        {"GET", u"/mails", [this](const QJsonObject &) { return mails(); }},
        {"POST", u"/failures", [this](const QJsonObject &body) { return addFailure(body); }},
        {"POST", u"/delays", [this](const QJsonObject &body) { return addDelay(body); }},
        {"POST", u"/function-replies", [this](const QJsonObject &body) { return queueReply(body); }},
        {"POST", u"/realtime-drop", [this](const QJsonObject &) { return dropRealtime(); }},
        {"GET", u"/realtime-channels", [this](const QJsonObject &) { return realtimeChannels(); }},
        {"POST", u"/max-rows", [this](const QJsonObject &body) { return setMaxRows(body); }},
        {"POST", u"/reset", [this](const QJsonObject &) { return reset(); }},
        {"POST", u"/purge", [this](const QJsonObject &body) { return purge(body); }},
    };
    for (const Route &route : routes) {
        if (route.path != subPath) {
            continue;
        }
        // No path is in the table twice, so the first match on the path settles the request: a
        // wrong method is 405 here and need not search on. A second method for the same path would
        // need this check changed.
        if (route.method != request.method) {
            return refusal(405, u"method not allowed"_s);
        }
        // No body counts as an empty object, so /mails and /reset can be called without one, and a
        // control that needs a field refuses it with its own message. A body that is there must
        // parse, even for the controls that ignore it.
        const std::optional<QJsonObject> body =
            request.body.isEmpty() ? std::optional<QJsonObject>(QJsonObject{}) : jsonObjectBody(request);
        if (!body) {
            return refusal(400, u"the body must be a JSON object"_s);
        }
        // A database error from a control becomes a 500 with the database's message, so a test
        // sees why it failed. Other exceptions pass on to the caller.
        try {
            return route.answer(*body);
        } catch (const PgException &exception) {
            return refusal(500, exception.error().message);
        }
    }
    return refusal(404, u"no such test control"_s);
}

// The same limit holds for all controls, so neither the head nor the path is looked at.
BodyLimit TestControls::bodyLimit(const HttpRequest &, const QString &)
{
    return {.bytes = maxJsonBodyBytes, .tooLarge = refusal(413, u"the body is too large"_s)};
}

HttpResponse TestControls::purge(const QJsonObject &body)
{
    const QJsonValue secrets = body.value(u"secrets"_s);
    // The type is checked first because toBool(true) answers true for anything that is not a
    // boolean: the text "false" would otherwise run the purge with the secrets in place.
    if (!secrets.isUndefined() && !secrets.isBool()) {
        return refusal(400, u"secrets must be true or false"_s);
    }
    const bool put = secrets.toBool(true);
    return HttpResponse::json(200, m_purge.run(put ? AccountPurge::Secrets::put : AccountPurge::Secrets::missing));
}

HttpResponse TestControls::confirm(const QJsonObject &body)
{
    // user_store::confirm compares the address exactly, so blanks around it and capitals have to
    // go first.
    const QString email = body.value(u"email"_s).toString().trimmed().toLower();
    PgTransaction transaction(m_database);
    // The empty check stands first, so a missing or non-text address runs no update.
    if (email.isEmpty() || !user_store::confirm(transaction, email)) {
        return refusal(404, u"no user has that address"_s);
    }
    // The user_store functions never commit; without this the confirmation would not last beyond
    // the transaction.
    transaction.commit();
    return done();
}

HttpResponse TestControls::setTokenLifetime(const QJsonObject &body)
{
    // Zero is allowed, for tokens without any lifetime. Unlike count and status, seconds has no
    // default here.
    const std::optional<qint64> seconds = wholeNumber(body.value(u"seconds"_s), 0, std::numeric_limits<int>::max());
    if (!seconds) {
        return refusal(400, u"seconds must be a whole number, 0 or more"_s);
    }
    m_auth.setAccessTokenSeconds(*seconds);
    return done();
}

// Answers a bare array, [] when nothing was sent. The milliseconds in sent_at tell apart mails of
// the same second.
HttpResponse TestControls::mails() const
{
    QJsonArray list;
    for (const SentMail &mail : m_mails.mails()) {
        list.append(QJsonObject{
            {u"type"_s, mail.type}, {u"email"_s, mail.email}, {u"sent_at"_s, mail.sentAt.toString(Qt::ISODateWithMs)}});
    }
    return HttpResponse::json(200, list);
}

// All fields are read before the one check, so a request with any bad field adds no rule. With
// {"path": "/rest/v1", "count": 2} the next two requests that take this rule get status 503 and
// the default message.
HttpResponse TestControls::addFailure(const QJsonObject &body)
{
    const QString path = pathIn(body);
    const std::optional<int> count = countIn(body);
    const std::optional<int> status = statusIn(body, 503);
    if (path.isEmpty() || !count || !status) {
        return refusal(400, u"a failure needs a path, and count and status when given must be valid"_s);
    }
    const QJsonValue reply = body.value(u"body"_s);
    // A given body is sent as its JSON text, an explicit null included; only an absent one gets
    // the default message. Only a JSON true sets drop, any other value leaves it false.
    m_traffic.addFailure(path, *count,
                         InjectedFailure{.status = *status,
                                         .body = reply.isUndefined()
                                                     ? jsonText(QJsonObject{{u"message"_s, u"injected failure"_s}})
                                                     : jsonText(reply),
                                         .drop = body.value(u"drop"_s).toBool()});
    return done();
}

HttpResponse TestControls::addDelay(const QJsonObject &body)
{
    const QString path = pathIn(body);
    const std::optional<int> count = countIn(body);
    // The longest delay is 10 * 60 * 1000 = 600000 ms, ten minutes.
    const std::optional<qint64> ms = wholeNumber(body.value(u"ms"_s), 1, 10 * 60 * 1000);
    if (path.isEmpty() || !count || !ms) {
        return refusal(400, u"a delay needs a path and ms, and count when given must be valid"_s);
    }
    m_traffic.addDelay(path, *count, std::chrono::milliseconds(*ms));
    return done();
}

HttpResponse TestControls::queueReply(const QJsonObject &body)
{
    const std::optional<int> status = statusIn(body, 200);
    const QJsonValue json = body.value(u"body"_s);
    const QJsonValue raw = body.value(u"raw_body"_s);
    const QJsonValue headers = body.value(u"headers"_s);
    // body and raw_body exclude each other, since a reply has one body; with neither, the reply is
    // an empty one. raw_body has to be a string, so that it can carry text that is not JSON.
    if (!status || (!json.isUndefined() && !raw.isUndefined()) || (!raw.isUndefined() && !raw.isString()) ||
        (!headers.isUndefined() && !headers.isObject())) {
        return refusal(400, u"a reply has a status, a JSON body or a raw_body text, and headers as an object"_s);
    }
    QueuedReply reply{.status = *status, .headers = {}, .body = {}};
    if (!json.isUndefined()) {
        // Only a JSON body brings its content type along. A raw body goes out with just the
        // headers the test names.
        reply.headers.append({"content-type"_ba, "application/json"_ba});
        reply.body = jsonText(json);
    } else {
        reply.body = raw.toString().toUtf8();
    }
    const QJsonObject extra = headers.toObject();
    // Names are lowered to the same form as content-type above. A value that is not a string, such
    // as 5, becomes empty text.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        reply.headers.append({it.key().toLower().toLatin1(), it.value().toString().toUtf8()});
    }
    m_replies.enqueue(reply);
    return done();
}

// The handler is asked for on each call, as the server may have none; that is answered with 503
// and not with a count of 0.
HttpResponse TestControls::dropRealtime()
{
    RealtimeHandler *realtime = m_server.realtimeHandler();
    if (realtime == nullptr) {
        return refusal(503, u"realtime is not running"_s);
    }
    return HttpResponse::json(200, QJsonObject{{u"dropped"_s, realtime->dropConnections()}});
}

HttpResponse TestControls::realtimeChannels() const
{
    const RealtimeHandler *realtime = m_server.realtimeHandler();
    if (realtime == nullptr) {
        return refusal(503, u"realtime is not running"_s);
    }
    // With nobody joined this stays an empty array under status 200, which a test can tell from
    // the 503 above.
    QJsonArray channels;
    for (const JoinedChannel &channel : realtime->joinedChannels()) {
        channels.append(QJsonObject{{u"topic"_s, channel.topic}, {u"user_id"_s, channel.userId}});
    }
    return HttpResponse::json(200, QJsonObject{{u"channels"_s, channels}});
}

HttpResponse TestControls::setMaxRows(const QJsonObject &body)
{
    const std::optional<qint64> rows = wholeNumber(body.value(u"rows"_s), 1, 1'000'000);
    if (!rows) {
        return refusal(400, u"rows must be a whole number from 1 to 1000000"_s);
    }
    m_rest.setMaxRows(*rows);
    return done();
}

// Puts both settings back to their defaults and empties the three stores. Database rows, confirmed
// addresses among them, and open realtime sockets are left alone. A new control whose effect lasts
// needs its own line here.
HttpResponse TestControls::reset()
{
    m_auth.setAccessTokenSeconds(AuthService::defaultAccessTokenSeconds);
    m_rest.setMaxRows(RestService::defaultMaxRows);
    m_mails.clear();
    m_traffic.clear();
    m_replies.clear();
    return done();
}

} // namespace velto::gateway
