/*
 * Reduces any exception to one AuthFailure. The exception is rethrown to learn its type: an
 * AuthFailure passes as it is, while a BackendError is classed by how the transport failed, then
 * by the gateway's status, and last by a table of words matched against its code and message.
 * Whatever no step recognises becomes tryLater.
 */
#include "translate_auth_error.h"

#include "data/backend/backend_error.h"

#include <QList>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using backend::BackendApi;
using backend::BackendError;
using backend::BackendFailure;

// One refusal rule of the authentication server: it matches when the code is one of `codes`,
// the code contains one of `codeParts` or the text contains one of `textParts`.
struct RefusalRule {
    QStringList codes;
    QStringList codeParts;
    QStringList textParts;
    AuthFailureKind kind;
};

// Order decides when a refusal fits two rules: the code "validation_failed" with a text containing
// "password should be" gives weakPassword, because that rule stands before invalidEmail. Entries
// must be in lower case, since they are compared with lowered text.
const QList<RefusalRule> &refusalRules()
{
    static const QList<RefusalRule> rules{
        {{u"invalid_credentials"_s}, {}, {u"invalid login"_s}, AuthFailureKind::wrongCredentials},
        {{u"user_already_exists"_s, u"email_exists"_s},
         {},
         {u"already registered"_s, u"already been registered"_s},
         AuthFailureKind::alreadyRegistered},
        {{u"weak_password"_s}, {}, {u"password should be"_s}, AuthFailureKind::weakPassword},
        {{u"email_not_confirmed"_s}, {}, {u"not confirmed"_s}, AuthFailureKind::emailNotConfirmed},
        {{}, {u"rate_limit"_s}, {u"rate limit"_s}, AuthFailureKind::rateLimited},
        {{u"signup_disabled"_s}, {}, {}, AuthFailureKind::signUpDisabled},
        {{u"validation_failed"_s}, {}, {u"valid email"_s}, AuthFailureKind::invalidEmail},
    };
    return rules;
}

// An empty list gives false, so a rule without parts cannot match through them.
bool containsAny(const QString &text, const QStringList &parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const QString &part) { return text.contains(part); });
}

bool matches(const RefusalRule &rule, const QString &code, const QString &text)
{
    return rule.codes.contains(code) || containsAny(code, rule.codeParts) || containsAny(text, rule.textParts);
}

// The authentication server's gateway answering that the server behind it is down or slow.
bool authServerUnreachable(const BackendError &error)
{
    // A 500 is not among these and goes on to the word rules; a 503 from another api ends as
    // tryLater.
    return error.api == BackendApi::auth && error.failure == BackendFailure::http &&
           (error.status == 502 || error.status == 503 || error.status == 504);
}

AuthFailure translateBackendError(const BackendError &error)
{
    if (error.failure == BackendFailure::socket || error.failure == BackendFailure::timeout)
        return AuthFailure(AuthFailureKind::offline);
    if (authServerUnreachable(error))
        return AuthFailure(AuthFailureKind::serverUnreachable);
    if (error.api != BackendApi::auth)
        return AuthFailure(AuthFailureKind::tryLater);
    const QString code = error.code.toLower();
    const QString text = error.message.toLower();
    for (const RefusalRule &rule : refusalRules()) {
        if (matches(rule, code, text))
            return AuthFailure(rule.kind);
    }
    return AuthFailure(AuthFailureKind::tryLater);
}

} // namespace

AuthFailure translateAuthError(const std::exception_ptr &failure)
{
    // Rethrowing a null exception_ptr is undefined, so that case is answered first.
    if (!failure)
        return AuthFailure(AuthFailureKind::tryLater);
    try {
        std::rethrow_exception(failure);
    } catch (const AuthFailure &known) {
        // A failure classed earlier keeps its kind, so translating twice changes nothing.
        return known;
    } catch (const BackendError &error) {
        return translateBackendError(error);
    } catch (...) {
        return AuthFailure(AuthFailureKind::tryLater);
    }
}

} // namespace velto
