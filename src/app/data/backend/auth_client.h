#pragma once

#include "backend_client.h"
#include "base/scheduler.h"
#include "base/shared_result.h"
#include "session.h"
#include "session_store.h"

#include <QJsonObject>
#include <QList>
#include <QObject>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

namespace velto::backend {

enum class AuthEvent { initialSession, signedIn, signedOut, tokenRefreshed, userUpdated };

struct AuthChange {
    AuthEvent event = AuthEvent::initialSession;
    std::optional<Session> session;
};

struct SignUpResult {
    std::optional<Session> session; // none while the address still has to be confirmed
    AuthUser user;
};

struct AuthTiming {
    // A session is renewed this long before it runs out, but never later than half its lifetime.
    std::chrono::milliseconds renewalMargin{60'000};
    // Waits between failed renewals; the last one repeats.
    QList<std::chrono::milliseconds> retryDelays{std::chrono::seconds(1),  std::chrono::seconds(2),
                                                 std::chrono::seconds(4),  std::chrono::seconds(8),
                                                 std::chrono::seconds(16), std::chrono::seconds(30)};
};

// The e-mail and password part of the authentication server (GoTrue): sign-up, sign-in,
// renewal, sign-out, confirmation mails and the user object. Holds the one session of the
// program, keeps it in the session store and renews it before it runs out.
class AuthClient : public QObject, public AccessTokenSource
{
    Q_OBJECT

public:
    // The scheduler must outlive this client; its clock dates the sessions.
    AuthClient(BackendClient &http, SessionStore store, Scheduler &scheduler, AuthTiming timing = {},
               QObject *parent = nullptr);

    // Takes the stored session, if any, without asking the server; a session that is about to
    // run out is renewed in the background. Announces it as the initial session.
    [[nodiscard]] QCoro::Task<> restore();

    [[nodiscard]] const std::optional<Session> &currentSession() const { return m_session; }
    [[nodiscard]] std::optional<AuthUser> currentUser() const;

    // Calls `handler` for every change from now on, starting with the latest one (on a later
    // turn of the event loop) when there was one. Ends with `context`.
    QMetaObject::Connection onAuthChange(QObject *context, std::function<void(const AuthChange &)> handler);

    // `data` becomes the user's metadata.
    [[nodiscard]] QCoro::Task<SignUpResult> signUp(QString email, QString password, QJsonObject data);
    [[nodiscard]] QCoro::Task<Session> signInWithPassword(QString email, QString password);
    // Trades the refresh token for a new session; overlapping calls share one request.
    [[nodiscard]] QCoro::Task<Session> refreshSession();
    // Drops the session here in every case, then raises the server's failure if it had one.
    [[nodiscard]] QCoro::Task<> signOut();
    [[nodiscard]] QCoro::Task<> resend(QString type, QString email);
    [[nodiscard]] QCoro::Task<> recover(QString email);
    // The user object of the current session, fresh from the server.
    [[nodiscard]] QCoro::Task<AuthUser> user();

    [[nodiscard]] QCoro::Task<std::optional<QString>> accessToken() override;

Q_SIGNALS:
    void authChanged(const velto::backend::AuthChange &change);

private:
    [[nodiscard]] QCoro::Task<QJsonObject> post(QString path, QByteArray query, QJsonObject body,
                                                Authorization authorization = Authorization::apiKey);
    [[nodiscard]] QCoro::Task<Session> requestRefresh(QString refreshToken);
    [[nodiscard]] QCoro::Task<> adopt(Session session, AuthEvent event);
    [[nodiscard]] QCoro::Task<> drop();
    void announce(AuthEvent event);
    void scheduleRenewal(std::chrono::milliseconds delay);
    void scheduleRenewal();
    [[nodiscard]] QCoro::Task<> renew();
    [[nodiscard]] std::chrono::milliseconds marginFor(double fraction, std::chrono::milliseconds cap) const;
    [[nodiscard]] std::chrono::milliseconds untilExpiry() const;
    [[nodiscard]] std::optional<Session> sessionFrom(const QJsonObject &reply) const;

    BackendClient &m_http;
    SessionStore m_store;
    Scheduler &m_scheduler;
    AuthTiming m_timing;
    std::optional<Session> m_session;
    std::optional<AuthChange> m_latest;
    // Bumped on every change of session, so that a late answer cannot bring back an old one.
    quint64 m_generation = 0;
    std::optional<SharedResult<Session>> m_refresh;
    Timer m_renewTimer;
    qsizetype m_failedRenewals = 0;
};

} // namespace velto::backend
