/*
 * Feeds prepared exceptions to translateAuthError and checks which AuthFailureKind comes out; no
 * server is involved. The helpers build exception pointers as a failed call would deliver them,
 * either as a refusal with status, code and message or as a transport failure without an answer.
 * One table holds the cases, grouped by the number of the rule they test. The rules are tried in
 * order and the first match decides, so several rows fit two rules at once and pin which comes
 * first.
 */
#include "data/backend/backend_error.h"
#include "services/account/translate_auth_error.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using velto::backend::BackendApi;
using velto::backend::BackendError;
using velto::backend::BackendFailure;

namespace velto {
namespace {

// The constructor takes the message, while status and code are set afterwards. make_exception_ptr
// copies the error, so the pointer stays valid after the local one is gone.
std::exception_ptr refusal(BackendApi api, int status, const QString &code, const QString &message)
{
    BackendError error(api, BackendFailure::http, message);
    error.status = status;
    error.code = code;
    return std::make_exception_ptr(error);
}

// A refusal of the authentication server, as GoTrue words them.
std::exception_ptr authRefusal(const QString &code, const QString &message, int status = 400)
{
    // The default status of 400 is none of the gateway statuses 502, 503 and 504, so a row that
    // gives no status is decided by its code and text alone.
    return refusal(BackendApi::auth, status, code, message);
}

// Sets neither status nor code, so the API and the kind of failure are all there is to decide on.
// A socket failure or time-out means offline for whichever API met it; a bad reply does not.
std::exception_ptr transport(BackendApi api, BackendFailure failure)
{
    return std::make_exception_ptr(BackendError(api, failure, u"transfer failed"_s));
}

TEST(TranslateAuthError, OrderedRulesGiveFixedFailures)
{
    struct Case {
        const char *name;
        // An exception pointer lets one column hold backend errors, already translated failures, a
        // runtime_error, a thrown int and no exception at all. The empty one needs its own row
        // because std::rethrow_exception must not be given a null pointer.
        std::exception_ptr failure;
        AuthFailureKind kind;
    };
    // Moving a rule breaks the rows that fit two. The code weak_password with the text "Already
    // Registered" fits rules 6 and 7 and must give alreadyRegistered; a 504 with a rate limit code
    // must give serverUnreachable, as rule 3 comes before rule 9. Codes and texts match in any
    // letter case, and a rate limit also counts inside a longer code. Disabled sign-ups are known
    // by their code alone: the same text without it gives tryLater. Texts count only for the
    // authentication API, so "Invalid login" from a procedure is tryLater.
    const Case cases[] = {
        // 1: already translated
        {"known failure", std::make_exception_ptr(AuthFailure(AuthFailureKind::weakPassword)),
         AuthFailureKind::weakPassword},
        {"known not signed in", std::make_exception_ptr(AuthFailure(AuthFailureKind::notSignedIn)),
         AuthFailureKind::notSignedIn},
        // 2: no network, whichever part of the backend met it
        {"auth socket", transport(BackendApi::auth, BackendFailure::socket), AuthFailureKind::offline},
        {"procedure time-out", transport(BackendApi::rest, BackendFailure::timeout), AuthFailureKind::offline},
        {"storage socket", transport(BackendApi::storage, BackendFailure::socket), AuthFailureKind::offline},
        // 3: the authentication server is down behind its gateway
        {"auth 502", authRefusal({}, u"Bad Gateway"_s, 502), AuthFailureKind::serverUnreachable},
        {"auth 503", authRefusal({}, u"Service Unavailable"_s, 503), AuthFailureKind::serverUnreachable},
        {"auth 504 before its code", authRefusal(u"over_request_rate_limit"_s, {}, 504),
         AuthFailureKind::serverUnreachable},
        {"auth 500", authRefusal(u"unexpected_failure"_s, u"boom"_s, 500), AuthFailureKind::tryLater},
        // 4: anything that is not a refusal of the authentication server
        {"procedure refusal with an auth text", refusal(BackendApi::rest, 400, u"P0001"_s, u"Invalid login"_s),
         AuthFailureKind::tryLater},
        {"table 503", refusal(BackendApi::rest, 503, {}, u"down"_s), AuthFailureKind::tryLater},
        {"function refusal", refusal(BackendApi::functions, 429, u"rate_limit"_s, {}), AuthFailureKind::tryLater},
        {"broken table answer", transport(BackendApi::rest, BackendFailure::badReply), AuthFailureKind::tryLater},
        {"other exception", std::make_exception_ptr(std::runtime_error("x")), AuthFailureKind::tryLater},
        {"not an exception", std::make_exception_ptr(42), AuthFailureKind::tryLater},
        {"nothing", std::exception_ptr(), AuthFailureKind::tryLater},
        // 5
        {"invalid credentials", authRefusal(u"invalid_credentials"_s, u"x"_s), AuthFailureKind::wrongCredentials},
        {"upper-case code", authRefusal(u"INVALID_CREDENTIALS"_s, {}), AuthFailureKind::wrongCredentials},
        {"invalid login text", authRefusal({}, u"Invalid login credentials"_s), AuthFailureKind::wrongCredentials},
        {"credentials before rate limit", authRefusal(u"invalid_credentials"_s, u"rate limit"_s),
         AuthFailureKind::wrongCredentials},
        // 6
        {"user exists", authRefusal(u"user_already_exists"_s, {}), AuthFailureKind::alreadyRegistered},
        {"email exists", authRefusal(u"email_exists"_s, {}), AuthFailureKind::alreadyRegistered},
        {"already registered text", authRefusal({}, u"User already registered"_s), AuthFailureKind::alreadyRegistered},
        {"already been registered text", authRefusal({}, u"A user with this email has already been registered"_s),
         AuthFailureKind::alreadyRegistered},
        {"registered before weak", authRefusal(u"weak_password"_s, u"Already Registered"_s),
         AuthFailureKind::alreadyRegistered},
        // 7
        {"weak password", authRefusal(u"weak_password"_s, {}, 422), AuthFailureKind::weakPassword},
        {"password text", authRefusal({}, u"Password should be at least 6 characters."_s),
         AuthFailureKind::weakPassword},
        // 8
        {"not confirmed code", authRefusal(u"email_not_confirmed"_s, {}), AuthFailureKind::emailNotConfirmed},
        {"not confirmed text in any case", authRefusal({}, u"Email NOT Confirmed"_s),
         AuthFailureKind::emailNotConfirmed},
        {"not confirmed before disabled", authRefusal(u"signup_disabled"_s, u"not confirmed"_s),
         AuthFailureKind::emailNotConfirmed},
        // 9
        {"rate limit code", authRefusal(u"over_request_rate_limit"_s, {}, 429), AuthFailureKind::rateLimited},
        {"rate limit inside a longer code", authRefusal(u"over_email_send_rate_limit_x"_s, {}, 429),
         AuthFailureKind::rateLimited},
        {"rate limit text", authRefusal({}, u"Email rate limit exceeded"_s, 429), AuthFailureKind::rateLimited},
        {"rate limit before validation", authRefusal(u"validation_failed"_s, u"rate limit"_s),
         AuthFailureKind::rateLimited},
        // 10
        {"sign-up disabled", authRefusal(u"signup_disabled"_s, u"Signups not allowed"_s, 422),
         AuthFailureKind::signUpDisabled},
        {"disabled by text only", authRefusal({}, u"Signups not allowed for this instance"_s),
         AuthFailureKind::tryLater},
        // 11
        {"validation failed", authRefusal(u"validation_failed"_s, u"x"_s), AuthFailureKind::invalidEmail},
        {"valid email text", authRefusal({}, u"Please provide a valid email"_s), AuthFailureKind::invalidEmail},
        // 12
        {"other auth code", authRefusal(u"session_missing"_s, u"Auth session missing"_s, 401),
         AuthFailureKind::tryLater},
        {"auth refusal without words", authRefusal({}, {}), AuthFailureKind::tryLater},
        {"broken auth answer", transport(BackendApi::auth, BackendFailure::badReply), AuthFailureKind::tryLater},
    };
    // The row's name is printed on a mismatch, since an exception pointer shows nothing useful by
    // itself.
    for (const Case &c : cases) {
        const AuthFailure failure = translateAuthError(c.failure);
        EXPECT_EQ(failure.kind(), c.kind) << c.name;
        // The offer to sign in follows from the kind: it is expected for alreadyRegistered and for
        // no other kind in the table.
        EXPECT_EQ(failure.offerSignIn(), c.kind == AuthFailureKind::alreadyRegistered) << c.name;
    }
}

} // namespace
} // namespace velto
