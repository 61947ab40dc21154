/*
 * Answers the auth endpoints by finding the path in a route table, parsing the body where the
 * route takes one and calling that row's handler. Handlers that change something do so in a
 * PgTransaction and commit only when the change is to be kept; an early return drops it. Both
 * grants end in issueSession(), which works inside the caller's transaction, so a session is sent
 * only after the commit that stores its refresh token. logout() and user() pass through
 * bearerUser() first, and mails are recorded only after a commit.
 */
#include "auth_service.h"

#include "json_body.h"
#include "password_hash.h"
#include "pg_transaction.h"
#include "refresh_tokens.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <functional>

namespace velto::gateway {

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with QString::size(), which counts UTF-16 units: four emoji of two units each already
// reach 8.
constexpr qsizetype minimumPasswordLength = 8;

// The status goes out twice, as the HTTP status and as the number in "code".
HttpResponse authError(int status, const QString &code, const QString &message)
{
    return HttpResponse::json(status, QJsonObject{{u"code"_s, status}, {u"error_code"_s, code}, {u"msg"_s, message}});
}

HttpResponse invalidEmail()
{
    return authError(400, u"validation_failed"_s, u"Unable to validate email address: invalid format"_s);
}

// Addresses are kept in lower case, as GoTrue keeps them; nothing else is required than one
// "@" with something on both sides and a dot in the domain, and no control characters.
std::optional<QString> emailIn(const QJsonObject &body)
{
    static const QRegularExpression shape(uR"(^[^\s@\p{Cc}]+@[^\s@\p{Cc}]+\.[^\s@\p{Cc}]+$)"_s);
    // A missing or non-string value becomes an empty string, which fails the pattern, so it is
    // refused like a malformed address.
    const QString email = body.value(u"email"_s).toString().trimmed().toLower();
    if (!shape.match(email).hasMatch()) {
        return std::nullopt;
    }
    return email;
}

QString utcStamp(const QDateTime &moment)
{
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

// What GoTrue answers for an address that is confirmed already: a user that looks new but has
// no identities and no session, so the address's owner is not given away.
QJsonObject userWithoutIdentities(const QString &email)
{
    const QString now = utcStamp(QDateTime::currentDateTimeUtc());
    // The id is made up at each call and belongs to no stored user; the three stamps share one
    // moment, as for an account created just now.
    return QJsonObject{
        {u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {u"aud"_s, u"authenticated"_s},
        {u"role"_s, u"authenticated"_s},
        {u"email"_s, email},
        {u"phone"_s, u""_s},
        {u"confirmation_sent_at"_s, now},
        {u"app_metadata"_s, QJsonObject{{u"provider"_s, u"email"_s}, {u"providers"_s, QJsonArray{u"email"_s}}}},
        {u"user_metadata"_s, QJsonObject{}},
        {u"identities"_s, QJsonArray{}},
        {u"created_at"_s, now},
        {u"updated_at"_s, now},
        {u"is_anonymous"_s, false},
    };
}

} // namespace

// The database, codec, resolver and mail log are kept as references, so they must outlive the
// service.
AuthService::AuthService(PgConnection &database, const JwtCodec &jwt, const IdentityResolver &identities,
                         QString issuer, MailLog &mails)
    : m_database(database), m_jwt(jwt), m_identities(identities), m_issuer(std::move(issuer)), m_mails(mails)
{
}

HttpResponse AuthService::handle(const HttpRequest &request, const QString &subPath)
{
    struct Route {
        QByteArrayView method;
        QStringView path;
        bool takesBody;
        std::function<HttpResponse(const HttpRequest &, const QJsonObject &)> answer;
    };
    // Built at each call because the lambdas capture this; a static table would keep the pointer
    // of the first service that used it.
    const std::initializer_list<Route> routes{
        {"GET", u"/health", false,
         [](const HttpRequest &, const QJsonObject &) {
             return HttpResponse::json(200, QJsonObject{{u"name"_s, u"GoTrue"_s},
                                                        {u"version"_s, u"localbase"_s},
                                                        {u"description"_s, u"Velto's local auth stand-in"_s}});
         }},
        {"POST", u"/signup", true, [this](const HttpRequest &, const QJsonObject &body) { return signUp(body); }},
        {"POST", u"/token", true,
         [this](const HttpRequest &incoming, const QJsonObject &body) { return token(incoming, body); }},
        {"POST", u"/logout", false,
         [this](const HttpRequest &incoming, const QJsonObject &) { return logout(incoming); }},
        {"POST", u"/resend", true, [this](const HttpRequest &, const QJsonObject &body) { return resend(body); }},
        {"POST", u"/recover", true, [this](const HttpRequest &, const QJsonObject &body) { return recover(body); }},
        {"GET", u"/user", false, [this](const HttpRequest &incoming, const QJsonObject &) { return user(incoming); }},
    };
    for (const Route &route : routes) {
        if (route.path != subPath) {
            continue;
        }
        // Each path stands once in the table, so a wrong method can be answered at once. A second
        // method for the same path would need the later rows checked before the 405.
        if (route.method != request.method) {
            return authError(405, u"method_not_allowed"_s, u"Method not allowed"_s);
        }
        // Stays empty for routes that take no body, whatever the client sent.
        QJsonObject body;
        if (route.takesBody) {
            const std::optional<QJsonObject> parsed = jsonObjectBody(request);
            if (!parsed) {
                return authError(400, u"bad_json"_s, u"Could not parse request body as JSON"_s);
            }
            body = *parsed;
        }
        // A database error in a handler becomes a 500 in the usual error shape. The handler's
        // transaction has been unwound by then, so its uncommitted changes are gone.
        try {
            return route.answer(request, body);
        } catch (const PgException &exception) {
            return authError(500, u"unexpected_failure"_s, exception.error().message);
        }
    }
    return authError(404, u"not_found"_s, u"Not found"_s);
}

BodyLimit AuthService::bodyLimit(const HttpRequest &, const QString &)
{
    // The same limit holds for every path, and the refusal has the same shape as the handlers'
    // errors.
    return {.bytes = maxJsonBodyBytes, .tooLarge = authError(413, u"request_too_large"_s, u"Request body too large"_s)};
}

HttpResponse AuthService::signUp(const QJsonObject &body)
{
    const std::optional<QString> email = emailIn(body);
    if (!email) {
        return invalidEmail();
    }
    const QJsonValue password = body.value(u"password"_s);
    if (!password.isString() || password.toString().isEmpty()) {
        return authError(422, u"validation_failed"_s, u"Signup requires a valid password"_s);
    }
    // A missing or empty password was answered above as validation_failed; one of 1 to 7 units
    // gets weak_password with its reason.
    if (password.toString().size() < minimumPasswordLength) {
        QJsonObject refusal{{u"code"_s, 422},
                            {u"error_code"_s, u"weak_password"_s},
                            {u"msg"_s, u"Password should be at least %1 characters."_s.arg(minimumPasswordLength)},
                            {u"weak_password"_s, QJsonObject{{u"reasons"_s, QJsonArray{u"length"_s}}}}};
        return HttpResponse::json(422, refusal);
    }
    const QJsonValue metadata = body.value(u"data"_s);
    // Absent and null both count as no metadata, and toObject() below turns them into an empty
    // object. Other types are refused instead of being dropped silently.
    if (!metadata.isUndefined() && !metadata.isNull() && !metadata.isObject()) {
        return authError(400, u"validation_failed"_s, u"data must be an object"_s);
    }

    PgTransaction transaction(m_database);
    std::optional<user_store::StoredUser> existing = user_store::findByEmail(transaction, *email);
    // Returns with the transaction uncommitted and no mail recorded, so signing up again for a
    // confirmed address changes nothing.
    if (existing && existing->confirmed) {
        return HttpResponse::json(200, userWithoutIdentities(*email));
    }
    // The password is hashed only for a new address. For one still waiting, the password and
    // metadata just sent are not stored.
    const QString id =
        existing ? existing->id
                 : user_store::create(transaction, *email, hashPassword(password.toString()), metadata.toObject());
    if (existing) {
        // An address still waiting: the confirmation goes out again, nothing else changes.
        user_store::markConfirmationSent(transaction, id);
    }
    // Read after the writes, so the answer shows the row as this transaction leaves it. The id was
    // created or found in the same transaction, which is why the result is used below without a
    // test.
    const std::optional<user_store::StoredUser> created = user_store::findById(transaction, id);
    transaction.commit();
    // Comes after the commit: if that throws, no mail is on record for a sign-up that was not
    // stored.
    m_mails.record(u"signup"_s, *email);
    return HttpResponse::json(200, created->json);
}

HttpResponse AuthService::token(const HttpRequest &request, const QJsonObject &body)
{
    // The grant type is read from the query string, as in "/token?grant_type=password", while the
    // credentials come from the JSON body. A missing one falls through to the 400 below.
    const QString grantType = QUrlQuery(QString::fromLatin1(request.query)).queryItemValue(u"grant_type"_s);
    if (grantType == u"password"_s) {
        return passwordGrant(body);
    }
    if (grantType == u"refresh_token"_s) {
        return refreshGrant(body);
    }
    return authError(400, u"validation_failed"_s, u"unsupported_grant_type"_s);
}

HttpResponse AuthService::passwordGrant(const QJsonObject &body)
{
    const std::optional<QString> email = emailIn(body);
    if (!email) {
        return invalidEmail();
    }
    PgTransaction transaction(m_database);
    const std::optional<user_store::StoredUser> found = user_store::findByEmail(transaction, *email);
    const QJsonValue password = body.value(u"password"_s);
    // An unknown address, a password that is not a string and a wrong password share one answer,
    // so it does not tell which of them was the case. The order matters: found must be tested
    // before its hash is read.
    if (!found || !password.isString() || !passwordMatches(password.toString(), found->passwordHash)) {
        return authError(400, u"invalid_credentials"_s, u"Invalid login credentials"_s);
    }
    // Tested after the password, so only someone who knows it learns that the address is
    // unconfirmed.
    if (!found->confirmed) {
        return authError(400, u"email_not_confirmed"_s, u"Email not confirmed"_s);
    }
    user_store::markSignedIn(transaction, found->id);
    // The user is read again so that the session is built from the row as markSignedIn() left it.
    // A new session id and an empty parent make this the first refresh token of a new session.
    const QJsonObject session = issueSession(transaction, *user_store::findById(transaction, found->id),
                                             QUuid::createUuid().toString(QUuid::WithoutBraces), {});
    transaction.commit();
    return HttpResponse::json(200, session);
}

HttpResponse AuthService::refreshGrant(const QJsonObject &body)
{
    // A value that is missing or not a string becomes empty and is refused as not given.
    const QByteArray given = body.value(u"refresh_token"_s).toString().toUtf8();
    if (given.isEmpty()) {
        return authError(400, u"validation_failed"_s, u"refresh_token required"_s);
    }
    PgTransaction transaction(m_database);
    const std::optional<refresh_tokens::RefreshToken> found = refresh_tokens::take(transaction, given);
    const std::optional<user_store::StoredUser> owner =
        found ? user_store::findById(transaction, found->userId) : std::nullopt;
    // A token whose user no longer exists is answered like an unknown token.
    if (!found || !owner) {
        return authError(400, u"refresh_token_not_found"_s, u"Invalid Refresh Token: Refresh Token Not Found"_s);
    }
    if (found->revoked) {
        // A used token coming back means it leaked: the whole session ends.
        refresh_tokens::revokeSession(transaction, found->sessionId);
        // The answer is an error, yet the commit is needed: without it the revocation would be
        // rolled back and the session would go on.
        transaction.commit();
        return authError(400, u"refresh_token_already_used"_s, u"Invalid Refresh Token: Already Used"_s);
    }
    // Each refresh replaces the token within the same session. Given A, this revokes A and issues
    // B with A as its parent; if A comes again it is found revoked, and the branch above ends the
    // session, B included. Both writes share one transaction, so a failure before the commit
    // leaves A as it was.
    refresh_tokens::revoke(transaction, given);
    const QJsonObject session = issueSession(transaction, *owner, found->sessionId, given);
    transaction.commit();
    return HttpResponse::json(200, session);
}

HttpResponse AuthService::logout(const HttpRequest &request)
{
    const auto signedIn = bearerUser(request);
    if (const auto *refusal = std::get_if<HttpResponse>(&signedIn)) {
        return *refusal;
    }
    const Identity &identity = std::get<Identity>(signedIn);
    // The claim that issueSession() put into the access token; a token without it gives an empty
    // string.
    const QString sessionId = identity.claims.value(u"session_id"_s).toString();
    const QString scopeName = QUrlQuery(QString::fromLatin1(request.query)).queryItemValue(u"scope"_s);
    // A request without a scope reads as the empty name and means global.
    const std::initializer_list<std::pair<QStringView, refresh_tokens::SessionScope>> scopes{
        {u"", refresh_tokens::SessionScope::global},
        {u"global", refresh_tokens::SessionScope::global},
        {u"local", refresh_tokens::SessionScope::local},
        {u"others", refresh_tokens::SessionScope::others},
    };
    // Names are compared exactly, so "local" is found while "Local" gets the 400. This happens
    // before the transaction opens, so a bad scope touches no session.
    const auto scope =
        std::find_if(scopes.begin(), scopes.end(), [&](const auto &entry) { return entry.first == scopeName; });
    if (scope == scopes.end()) {
        return authError(400, u"validation_failed"_s, u"Unsupported logout scope"_s);
    }
    PgTransaction transaction(m_database);
    refresh_tokens::endSessions(transaction, identity.userId(), sessionId, scope->second);
    transaction.commit();
    return HttpResponse::empty(204);
}

HttpResponse AuthService::resend(const QJsonObject &body)
{
    // A missing type compares unequal too, so it gets the same refusal.
    if (body.value(u"type"_s) != u"signup"_s) {
        return authError(400, u"validation_failed"_s, u"Missing one of these types: signup"_s);
    }
    const std::optional<QString> email = emailIn(body);
    if (!email) {
        return invalidEmail();
    }
    PgTransaction transaction(m_database);
    const std::optional<user_store::StoredUser> found = user_store::findByEmail(transaction, *email);
    // Unknown and confirmed addresses get the same answer, so nobody learns which exist.
    if (found && !found->confirmed) {
        // Marked and committed before the mail is recorded, the same order as in signUp().
        user_store::markConfirmationSent(transaction, found->id);
        transaction.commit();
        m_mails.record(u"signup"_s, *email);
    }
    return HttpResponse::json(200, QJsonObject{});
}

HttpResponse AuthService::recover(const QJsonObject &body)
{
    const std::optional<QString> email = emailIn(body);
    if (!email) {
        return invalidEmail();
    }
    PgTransaction transaction(m_database);
    const std::optional<user_store::StoredUser> found = user_store::findByEmail(transaction, *email);
    // Unlike resend(), this does not ask whether the address is confirmed. An unknown address gets
    // the same empty 200 as a known one.
    if (found) {
        user_store::markRecoverySent(transaction, found->id);
        transaction.commit();
        m_mails.record(u"recovery"_s, *email);
    }
    return HttpResponse::json(200, QJsonObject{});
}

HttpResponse AuthService::user(const HttpRequest &request)
{
    const auto signedIn = bearerUser(request);
    if (const auto *refusal = std::get_if<HttpResponse>(&signedIn)) {
        return *refusal;
    }
    // Only reads, so it ends without a commit.
    PgTransaction transaction(m_database);
    const std::optional<user_store::StoredUser> found =
        user_store::findById(transaction, std::get<Identity>(signedIn).userId());
    // An access token can outlive its user: it still resolves, but the row is gone.
    if (!found) {
        return authError(403, u"user_not_found"_s, u"User from sub claim in JWT does not exist"_s);
    }
    return HttpResponse::json(200, found->json);
}

std::variant<Identity, HttpResponse> AuthService::bearerUser(const HttpRequest &request) const
{
    // Tested before the resolver runs, so a request without the header gets 401, while a token
    // that fails gets 403.
    if (request.header("authorization").isEmpty()) {
        return authError(401, u"no_authorization"_s, u"This endpoint requires a Bearer token"_s);
    }
    const auto resolved = m_identities.resolve(request);
    // Only expiry is told apart; the other problems are reported as a malformed token.
    if (const auto *problem = std::get_if<IdentityProblem>(&resolved)) {
        return authError(
            403, u"bad_jwt"_s,
            *problem == IdentityProblem::expiredToken
                ? u"invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired"_s
                : u"invalid JWT: unable to parse or verify signature, token is malformed"_s);
    }
    const Identity &identity = std::get<Identity>(resolved);
    // A token can resolve and still name no user. The callers use userId() without a test of their
    // own and rely on this one.
    if (!identity.isUser()) {
        return authError(403, u"bad_jwt"_s, u"invalid claim: missing sub claim"_s);
    }
    return identity;
}

QJsonObject AuthService::issueSession(PgTransaction &transaction, const user_store::StoredUser &user,
                                      const QString &sessionId, const QByteArray &parentToken)
{
    // Read once, so that the stamps agree: with now = 1000 and a lifetime of 3600, "iat" is 1000
    // and both "exp" and "expires_at" are 4600. A lifetime of 0 makes "exp" equal to "iat".
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 expiresAt = now + m_accessTokenSeconds;
    // The e-mail and metadata are copied from the user as passed in, so a later change to the
    // account shows only in tokens issued after it.
    const QJsonObject claims{
        {u"aud"_s, u"authenticated"_s},
        {u"exp"_s, expiresAt},
        {u"iat"_s, now},
        {u"iss"_s, m_issuer},
        {u"sub"_s, user.id},
        {u"email"_s, user.json.value(u"email"_s)},
        {u"phone"_s, u""_s},
        {u"app_metadata"_s, user.json.value(u"app_metadata"_s)},
        {u"user_metadata"_s, user.json.value(u"user_metadata"_s)},
        {u"role"_s, u"authenticated"_s},
        {u"aal"_s, u"aal1"_s},
        {u"amr"_s, QJsonArray{QJsonObject{{u"method"_s, u"password"_s}, {u"timestamp"_s, now}}}},
        {u"session_id"_s, sessionId},
        {u"is_anonymous"_s, false},
    };
    // The refresh token is stored through the caller's transaction and lasts only if the caller
    // commits; the caller must therefore not send this object before that.
    return QJsonObject{
        {u"access_token"_s, QString::fromLatin1(m_jwt.sign(claims))},
        {u"token_type"_s, u"bearer"_s},
        {u"expires_in"_s, m_accessTokenSeconds},
        {u"expires_at"_s, expiresAt},
        {u"refresh_token"_s, QString::fromLatin1(refresh_tokens::issue(transaction, user.id, sessionId, parentToken))},
        {u"user"_s, user.json},
    };
}

} // namespace velto::gateway
