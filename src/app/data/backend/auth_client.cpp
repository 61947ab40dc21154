/*
 * Keeps one sign-in session: gets it from the auth endpoints, stores it, renews it before it
 * expires and tells listeners when it changes. Sign-in, sign-up and renewal lead to adopt(), which
 * replaces the session, raises m_generation, sets the timer and saves; sign-out and a refused
 * renewal lead to drop(). The client or its session may be gone after a co_await, so coroutines
 * check a QPointer and, where the session matters, m_generation. The timer's renew() and
 * accessToken() both go through refreshSession(), where one request serves everyone who asks
 * meanwhile.
 */
#include "auth_client.h"
#include "base/task_launcher.h"

#include <QPointer>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace velto::backend {

namespace {

// renew() recognises this error by its code and then stops, neither retrying nor dropping a
// session.
BackendError missingSession()
{
    BackendError error(BackendApi::auth, BackendFailure::http, u"Auth session missing"_s);
    error.code = u"session_missing"_s;
    return error;
}

BackendError notASession()
{
    return BackendError(BackendApi::auth, BackendFailure::badReply, u"The answer holds no session"_s);
}

// Worth another try later: the server could not be reached or had trouble of its own. Any
// other refusal means the refresh token is no good any more.
bool worthRetrying(const BackendError &error)
{
    // An unreadable answer counts as temporary too, so renew() keeps the session through it.
    if (error.failure != BackendFailure::http)
        return true;
    // For example, 503 and 429 lead to another try, while 400 makes renew() drop the session.
    return error.status >= 500 || error.status == 429;
}

// The server already considers the session gone.
bool sessionAlreadyGone(const BackendError &error)
{
    // signOut() treats these refusals as success, since what it asked for is already the case.
    return error.failure == BackendFailure::http && (error.status == 401 || error.status == 403 || error.status == 404);
}

} // namespace

AuthClient::AuthClient(BackendClient &http, SessionStore store, Scheduler &scheduler, AuthTiming timing,
                       QObject *parent)
    : QObject(parent), m_http(http), m_store(std::move(store)), m_scheduler(scheduler), m_timing(std::move(timing))
{
    // renew() limits its index to size() - 1, which would be -1 for an empty list.
    Q_ASSERT(!m_timing.retryDelays.isEmpty());
}

std::optional<AuthUser> AuthClient::currentUser() const
{
    if (!m_session)
        return std::nullopt;
    return m_session->user;
}

QMetaObject::Connection AuthClient::onAuthChange(QObject *context, std::function<void(const AuthChange &)> handler)
{
    // The replay must not follow a newer change that reached the handler first.
    auto delivered = std::make_shared<bool>(false);
    auto connection = connect(this, &AuthClient::authChanged, context, [handler, delivered](const AuthChange &change) {
        *delivered = true;
        handler(change);
    });
    // Queued, so the replay comes after this method has returned, and not at all if `context` is
    // destroyed first. Before the first announce() there is nothing to replay.
    QMetaObject::invokeMethod(
        context,
        [guard = QPointer(this), handler, delivered] {
            const AuthClient *const client = guard.data();
            if (client != nullptr && client->m_latest && !*delivered) {
                *delivered = true;
                handler(*client->m_latest);
            }
        },
        Qt::QueuedConnection);
    return connection;
}

QCoro::Task<> AuthClient::restore()
{
    const QPointer guard(this);
    std::optional<Session> stored = co_await m_store.load();
    if (!guard)
        co_return;
    // A sign-in that finished while the store was loading wins over the stored session.
    if (stored && !m_session) {
        m_session = std::move(stored);
        ++m_generation;
        scheduleRenewal();
    }
    // Sent without a session too, so listeners learn that the stored state has been looked up.
    announce(AuthEvent::initialSession);
}

QCoro::Task<SignUpResult> AuthClient::signUp(QString email, QString password, QJsonObject data)
{
    // Built outside the co_await: GCC 12 cannot keep literal temporaries across it.
    auto sending = post(u"/auth/v1/signup"_s, {}, {{"email"_L1, email}, {"password"_L1, password}, {"data"_L1, data}});
    const QJsonObject reply = co_await std::move(sending);
    if (std::optional<Session> session = sessionFrom(reply)) {
        co_await adopt(*session, AuthEvent::signedIn);
        co_return SignUpResult{.session = session, .user = session->user};
    }
    // Without a session the server answers with the bare user (some versions wrap it).
    std::optional<AuthUser> user = AuthUser::fromJson(reply);
    if (!user)
        user = AuthUser::fromJson(reply.value("user"_L1).toObject());
    if (!user)
        throw notASession();
    co_return SignUpResult{.user = *user};
}

QCoro::Task<Session> AuthClient::signInWithPassword(QString email, QString password)
{
    auto sending = post(u"/auth/v1/token"_s, "grant_type=password", {{"email"_L1, email}, {"password"_L1, password}});
    const QJsonObject reply = co_await std::move(sending);
    const std::optional<Session> session = sessionFrom(reply);
    // Checked before adopt(), so an answer without a session leaves the current one untouched.
    if (!session)
        throw notASession();
    co_await adopt(*session, AuthEvent::signedIn);
    co_return *session;
}

// The first caller makes the request and those who come meanwhile wait on m_refresh, so the same
// refresh token is not sent twice at once.
QCoro::Task<Session> AuthClient::refreshSession()
{
    if (m_refresh) {
        // Resumed inside the call that ends the renewal, even when that is the client closing.
        const SharedResult<Session> shared = *m_refresh;
        const Session session = co_await shared;
        co_return session;
    }
    if (!m_session)
        throw missingSession();

    // Put into m_refresh before the first co_await, so a call made during the request finds it.
    // This copy shares its state and stays usable after m_refresh is reset or the client is gone.
    SharedResult<Session> renewal;
    m_refresh = renewal;
    const QPointer guard(this);
    // If this is 3 and a sign-out makes it 4 during the request, the renewed session is thrown
    // away and the callers get session_missing.
    const quint64 generation = m_generation;
    std::exception_ptr failure;
    std::optional<Session> session;
    try {
        session = co_await requestRefresh(m_session->refreshToken);
    } catch (...) {
        // Held rather than thrown on at once: m_refresh must be cleared and the waiters told
        // first.
        failure = std::current_exception();
    }
    if (guard) {
        // Cleared before the waiters resume, so one that asks again after a failure starts a new
        // request instead of joining the finished one.
        m_refresh.reset();
        // Signed out or signed in anew meanwhile: this answer belongs to a session that is gone.
        if (!failure && generation != m_generation)
            failure = std::make_exception_ptr(missingSession());
        if (!failure)
            co_await adopt(*session, AuthEvent::tokenRefreshed);
    } else if (!failure) {
        // The client was destroyed during the request, so nothing is left to keep the new session.
        failure = std::make_exception_ptr(missingSession());
    }
    if (failure) {
        // Comes before the rethrow, which would otherwise leave the waiters suspended.
        renewal.fail(failure);
        std::rethrow_exception(failure);
    }
    renewal.resolve(*session);
    co_return *session;
}

QCoro::Task<Session> AuthClient::requestRefresh(QString refreshToken)
{
    auto sending = post(u"/auth/v1/token"_s, "grant_type=refresh_token", {{"refresh_token"_L1, refreshToken}});
    const QJsonObject reply = co_await std::move(sending);
    const std::optional<Session> session = sessionFrom(reply);
    if (!session)
        throw notASession();
    co_return *session;
}

// A BackendError other than "already gone" is held until drop() is done and thrown then, so the
// local session ends even when the server call failed.
QCoro::Task<> AuthClient::signOut()
{
    const QPointer guard(this);
    std::optional<BackendError> failure;
    if (m_session) {
        const quint64 generation = m_generation;
        HttpRequest request = jsonRequest("POST", u"/auth/v1/logout"_s, QJsonDocument(QJsonObject()));
        request.authorization = Authorization::bearer;
        request.bearerToken = m_session->accessToken;
        try {
            co_await m_http.send(BackendApi::auth, std::move(request));
        } catch (const BackendError &error) {
            if (!sessionAlreadyGone(error))
                failure = error;
        }
        // A changed generation means m_session was replaced or dropped during the request, so
        // drop() would act on a session this call did not start from.
        if (!guard || generation != m_generation) {
            if (failure)
                throw *failure;
            co_return;
        }
    }
    // Reached without a session too: the store is cleared then, but signedOut is not announced.
    co_await drop();
    if (failure)
        throw *failure;
}

QCoro::Task<> AuthClient::resend(QString type, QString email)
{
    auto sending = post(u"/auth/v1/resend"_s, {}, {{"type"_L1, type}, {"email"_L1, email}});
    co_await std::move(sending);
}

QCoro::Task<> AuthClient::recover(QString email)
{
    auto sending = post(u"/auth/v1/recover"_s, {}, {{"email"_L1, email}});
    co_await std::move(sending);
}

QCoro::Task<AuthUser> AuthClient::user()
{
    if (!m_session)
        throw missingSession();
    const QPointer guard(this);
    HttpRequest request{.path = u"/auth/v1/user"_s};
    const HttpReply reply = co_await m_http.send(BackendApi::auth, std::move(request));
    const std::optional<AuthUser> user = AuthUser::fromJson(parseJsonBody(BackendApi::auth, reply.body).toObject());
    if (!user)
        throw BackendError(BackendApi::auth, BackendFailure::badReply, u"The answer holds no user"_s);
    // Compared by id, not generation: a renewal in between keeps the same user, who can still be
    // updated. An answer about another user is returned but not kept.
    if (guard && m_session && m_session->user.id == user->id) {
        m_session->user = *user;
        announce(AuthEvent::userUpdated);
        co_await m_store.save(*m_session);
    }
    co_return *user;
}

// Gives the stored token while enough of its lifetime is left, and otherwise waits for a renewal.
// Without a session the result is empty, not an error.
QCoro::Task<std::optional<QString>> AuthClient::accessToken()
{
    if (!m_session)
        co_return std::nullopt;
    // Returned as copies: QCoro 0.8 moves out of any lvalue handed to co_return.
    if (untilExpiry() > marginFor(0.25, 10s))
        co_return std::optional<QString>(m_session->accessToken);
    const QPointer guard(this);
    try {
        const Session renewed = co_await refreshSession();
        co_return renewed.accessToken;
    } catch (...) {
        // The request goes out with the old token and fails on its own terms.
    }
    // The session may have been dropped while the renewal ran, so it is checked again before its
    // token is read.
    if (!guard || !m_session)
        co_return std::nullopt;
    co_return std::optional<QString>(m_session->accessToken);
}

QCoro::Task<QJsonObject> AuthClient::post(QString path, QByteArray query, QJsonObject body, Authorization authorization)
{
    HttpRequest request = jsonRequest("POST", std::move(path), QJsonDocument(body));
    request.query = std::move(query);
    request.authorization = authorization;
    const HttpReply reply = co_await m_http.send(BackendApi::auth, std::move(request));
    const QJsonValue value = parseJsonBody(BackendApi::auth, reply.body);
    // A null value passes and becomes an empty object, so resend() and recover() accept it; an
    // array, for instance, raises badReply.
    if (!value.isObject() && !value.isNull())
        throw BackendError(BackendApi::auth, BackendFailure::badReply, u"The answer is not an object"_s);
    co_return value.toObject();
}

// The new session and its timer are in place before listeners are called, so a handler that asks
// for a token gets the new one. The save comes last, and callers continue only after it.
QCoro::Task<> AuthClient::adopt(Session session, AuthEvent event)
{
    m_session = std::move(session);
    ++m_generation;
    // The next failure starts again from the first retry delay.
    m_failedRenewals = 0;
    scheduleRenewal();
    announce(event);
    co_await m_store.save(*m_session);
}

QCoro::Task<> AuthClient::drop()
{
    // Read before the reset, so signedOut is announced only if a session really ended.
    const bool hadSession = m_session.has_value();
    m_session.reset();
    // Makes a renewal still under way discard its answer, which would otherwise sign the user in
    // again.
    ++m_generation;
    m_renewTimer.cancel();
    if (hadSession)
        announce(AuthEvent::signedOut);
    co_await m_store.clear();
}

void AuthClient::announce(AuthEvent event)
{
    // Kept for handlers that connect later; after drop() it holds no session.
    m_latest = AuthChange{.event = event, .session = m_session};
    Q_EMIT authChanged(*m_latest);
}

// Needs a session, as untilExpiry() does. The share keeps the margin below a short lifetime: for
// accessToken(), an expiresIn of 20 gives 5 s, while 3600 would give 900 s and is capped at 10 s.
std::chrono::milliseconds AuthClient::marginFor(double fraction, std::chrono::milliseconds cap) const
{
    const auto share = std::chrono::milliseconds(static_cast<qint64>(m_session->expiresIn * 1000 * fraction));
    return std::min(cap, share);
}

std::chrono::milliseconds AuthClient::untilExpiry() const
{
    // Negative once the session has expired.
    return std::chrono::milliseconds(m_scheduler.clock().now().msecsTo(m_session->expiresAt));
}

std::optional<Session> AuthClient::sessionFrom(const QJsonObject &reply) const
{
    return Session::fromTokenReply(reply, m_scheduler.clock().now());
}

void AuthClient::scheduleRenewal()
{
    if (!m_session) {
        m_renewTimer.cancel();
        return;
    }
    // With a renewalMargin of 60 s, a fresh session of 3600 s is renewed after 3540 s, and one of
    // 60 s after 30 s.
    scheduleRenewal(untilExpiry() - marginFor(0.5, m_timing.renewalMargin));
}

void AuthClient::scheduleRenewal(std::chrono::milliseconds delay)
{
    // A session already past its time, such as an old one from the store, gives a negative delay,
    // raised to 0 so that it is renewed without further waiting.
    m_renewTimer = m_scheduler.once(std::max(delay, 0ms), [this] { launchTask(renew()); });
}

QCoro::Task<> AuthClient::renew()
{
    const QPointer guard(this);
    std::optional<BackendError> failure;
    try {
        co_await refreshSession();
        // Nothing is left to do: adopt() has already set the next timer and reset the failure
        // count.
        co_return;
    } catch (const BackendError &error) {
        failure = error;
    } catch (...) {
        // Given as badReply, which worthRetrying() accepts, so an unexpected exception leads to
        // another try and not to a sign-out.
        failure = BackendError(BackendApi::auth, BackendFailure::badReply, u"Renewal failed"_s);
    }
    if (!guard || !m_session || failure->code == u"session_missing"_s)
        co_return;
    if (worthRetrying(*failure)) {
        // With three delays, the first three failures use indexes 0, 1 and 2, and later ones stay
        // at 2.
        const qsizetype step = std::min(m_failedRenewals, m_timing.retryDelays.size() - 1);
        ++m_failedRenewals;
        scheduleRenewal(m_timing.retryDelays.at(step));
        co_return;
    }
    // The server refused the refresh token, so trying again is pointless: the session ends here
    // and listeners get signedOut.
    co_await drop();
}

} // namespace velto::backend
