/*
 * Answers the client's auth and table requests from memory, with time taken from the given clock.
 * The handler set in the constructor sends each request to handle(), which picks an answer by the
 * request target. Successful sign-ins, refreshes and plain sign-ups go through issue(), which
 * records the tokens that later requests are checked against. Tests steer the answers through the
 * public fields and read the counters afterwards.
 */
#include "fake_auth_server.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

FakeResponse json(int status, const QJsonObject &body)
{
    return FakeResponse{.status = status, .body = QJsonDocument(body).toJson(QJsonDocument::Compact)};
}

FakeResponse authError(int status, const char *code, const char *message)
{
    return json(status,
                {{"code"_L1, status}, {"error_code"_L1, QLatin1String(code)}, {"msg"_L1, QLatin1String(message)}});
}

QJsonObject userObject(const QString &email, const QJsonArray &identities)
{
    return {{"id"_L1, u"user-"_s + email.section(u'@', 0, 0)}, {"email"_L1, email}, {"identities"_L1, identities}};
}

} // namespace

FakeAuthServer::FakeAuthServer(const Clock &clock) : m_clock(clock)
{
    // The handler keeps this, so the object must stay at its address for as long as the server can
    // call it.
    server.setHandler([this](const RecordedRequest &request) { return handle(request); });
}

qsizetype FakeAuthServer::countOf(QByteArrayView pathPrefix) const
{
    return std::count_if(
        server.requests().begin(), server.requests().end(),
        [pathPrefix](const RecordedRequest &request) { return request.target.startsWith(pathPrefix); });
}

QJsonObject FakeAuthServer::issue(const QString &email)
{
    // Counting up first makes each pair unique: the first is access-1 with refresh-1. Earlier
    // access tokens stay valid until their own expiry.
    ++m_issued;
    const QString access = u"access-%1"_s.arg(m_issued);
    const QString refresh = u"refresh-%1"_s.arg(m_issued);
    const QDateTime now = m_clock.now();
    m_accessTokens.insert(access, now.addSecs(lifetimeSeconds));
    m_refreshTokens.insert(refresh, email);
    return {{"access_token"_L1, access},
            {"token_type"_L1, "bearer"_L1},
            {"expires_in"_L1, lifetimeSeconds},
            {"expires_at"_L1, now.toSecsSinceEpoch() + lifetimeSeconds},
            {"refresh_token"_L1, refresh},
            {"user"_L1, userObject(email, QJsonArray{QJsonObject{{"provider"_L1, "email"_L1}}})}};
}

FakeResponse FakeAuthServer::handle(const RecordedRequest &request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QString bearer = QString::fromUtf8(request.header("authorization").mid(7));
    // An unknown bearer yields an invalid QDateTime, which sorts before any valid one and so
    // counts as expired. The comparison is strict: a 3600 s token is refused exactly 3600 s after
    // issue.
    const bool validToken = m_accessTokens.value(bearer) > m_clock.now();
    const QString email = body.value("email"_L1).toString();
    if (request.target == "/auth/v1/token?grant_type=password") {
        if (body.value("password"_L1).toString() != "secret"_L1)
            return authError(400, "invalid_credentials", "Invalid login credentials");
        return json(200, issue(email));
    }
    if (request.target == "/auth/v1/token?grant_type=refresh_token") {
        ++refreshes;
        // A 503 leaves before the token is taken, so the client can retry with the same refresh
        // token.
        if (refreshFailures > 0) {
            --refreshFailures;
            return FakeResponse{.status = 503, .body = "busy"};
        }
        const QString token = body.value("refresh_token"_L1).toString();
        if (!m_refreshTokens.contains(token))
            return authError(400, "refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found");
        // take() removes the token while reading its e-mail, so a second use gets
        // refresh_token_not_found.
        return json(200, issue(m_refreshTokens.take(token)));
    }
    if (request.target == "/auth/v1/signup") {
        // Neither special prefix yields tokens; empty identities mark the taken address, one
        // identity an address awaiting confirmation.
        if (email.startsWith("taken"_L1))
            return json(200, userObject(email, {}));
        if (email.startsWith("confirm"_L1))
            return json(200, userObject(email, QJsonArray{QJsonObject{}}));
        return json(200, issue(email));
    }
    if (request.target == "/auth/v1/logout") {
        // With logoutStatus at 300 or above the access token stays usable, as after a failed
        // logout.
        if (logoutStatus < 300)
            m_accessTokens.remove(bearer);
        return FakeResponse{.status = logoutStatus};
    }
    if (request.target == "/auth/v1/user") {
        if (!validToken)
            return authError(401, "bad_jwt", "invalid JWT");
        return json(200, userObject(u"me@example.com"_s, {}));
    }
    if (request.target.startsWith("/rest/v1/")) {
        if (!validToken) {
            ++restRejections;
            return FakeResponse{.status = 401, .body = R"({"code":"PGRST301","message":"JWT expired"})"};
        }
        return FakeResponse{.body = "[]"};
    }
    return FakeResponse{.status = 200, .body = "{}"};
}

} // namespace velto::test
