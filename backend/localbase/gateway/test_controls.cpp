#include "test_controls.h"

#include "json_body.h"
#include "pg_transaction.h"
#include "user_store.h"

#include <QJsonArray>

#include <functional>
#include <limits>

namespace velto::gateway {

using namespace Qt::StringLiterals;

namespace {

HttpResponse refusal(int status, const QString &message)
{
    return HttpResponse::json(status, QJsonObject{{u"message"_s, message}});
}

HttpResponse done()
{
    return HttpResponse::json(200, QJsonObject{{u"ok"_s, true}});
}

} // namespace

TestControls::TestControls(PgConnection &database, const IdentityResolver &identities, AuthService &auth,
                           MailLog &mails)
    : m_database(database), m_identities(identities), m_auth(auth), m_mails(mails)
{
}

HttpResponse TestControls::handle(const HttpRequest &request, const QString &subPath)
{
    if (request.header("apikey") != m_identities.serviceKey()) {
        return refusal(401, u"test controls need the service key"_s);
    }
    struct Route {
        QByteArrayView method;
        QStringView path;
        std::function<HttpResponse(const QJsonObject &)> answer;
    };
    const std::initializer_list<Route> routes{
        {"POST", u"/confirm", [this](const QJsonObject &body) { return confirm(body); }},
        {"POST", u"/token-lifetime", [this](const QJsonObject &body) { return setTokenLifetime(body); }},
        {"GET", u"/mails", [this](const QJsonObject &) { return mails(); }},
        {"POST", u"/reset", [this](const QJsonObject &) { return reset(); }},
    };
    for (const Route &route : routes) {
        if (route.path != subPath) {
            continue;
        }
        if (route.method != request.method) {
            return refusal(405, u"method not allowed"_s);
        }
        const std::optional<QJsonObject> body =
            request.body.isEmpty() ? std::optional<QJsonObject>(QJsonObject{}) : jsonObjectBody(request);
        if (!body) {
            return refusal(400, u"the body must be a JSON object"_s);
        }
        try {
            return route.answer(*body);
        } catch (const PgException &exception) {
            return refusal(500, exception.error().message);
        }
    }
    return refusal(404, u"no such test control"_s);
}

HttpResponse TestControls::confirm(const QJsonObject &body)
{
    const QString email = body.value(u"email"_s).toString().trimmed().toLower();
    PgTransaction transaction(m_database);
    if (email.isEmpty() || !user_store::confirm(transaction, email)) {
        return refusal(404, u"no user has that address"_s);
    }
    transaction.commit();
    return done();
}

HttpResponse TestControls::setTokenLifetime(const QJsonObject &body)
{
    const std::optional<qint64> seconds = wholeNumber(body.value(u"seconds"_s), 0, std::numeric_limits<int>::max());
    if (!seconds) {
        return refusal(400, u"seconds must be a whole number, 0 or more"_s);
    }
    m_auth.setAccessTokenSeconds(*seconds);
    return done();
}

HttpResponse TestControls::mails() const
{
    QJsonArray list;
    for (const SentMail &mail : m_mails.mails()) {
        list.append(QJsonObject{
            {u"type"_s, mail.type}, {u"email"_s, mail.email}, {u"sent_at"_s, mail.sentAt.toString(Qt::ISODateWithMs)}});
    }
    return HttpResponse::json(200, list);
}

HttpResponse TestControls::reset()
{
    m_auth.setAccessTokenSeconds(AuthService::defaultAccessTokenSeconds);
    m_mails.clear();
    return done();
}

} // namespace velto::gateway
