#include "supabase_auth_service.h"

#include "data/remote/wire_time.h"
#include "models/time_range.h"
#include "translate_auth_error.h"

#include <QJsonArray>
#include <QPointer>

#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

using UserStream = ValueStream<std::optional<AppUser>>;

// Every failure of the work comes out as its AuthFailure.
template <typename T>
[[nodiscard]] QCoro::Task<T> translated(QCoro::Task<T> work)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
        } else {
            T result = co_await std::move(work);
            co_return result;
        }
    } catch (...) {
        throw translateAuthError(std::current_exception());
    }
}

std::optional<AppUser> userOf(const backend::AuthChange &change)
{
    if (!change.session)
        return std::nullopt;
    return appUserOf(change.session->user);
}

// Feeds one user stream: the user at its making, then the user of every authentication event,
// followed only while the stream has listeners. A child of the authentication client, so that it
// can never outlive it.
class UserRelay : public QObject
{
public:
    explicit UserRelay(backend::AuthClient &auth) : QObject(&auth), m_auth(auth)
    {
        m_source.add(appUserOf(auth.currentUser()));
        m_source.onActivityChanged([relay = QPointer(this)](bool active) {
            if (relay)
                relay->follow(active);
        });
    }

    [[nodiscard]] UserStream stream() const { return m_source.stream(); }

private:
    void follow(bool active)
    {
        disconnect(m_following);
        if (!active)
            return;
        // The client repeats its latest event to a new listener, so a stream that was idle
        // catches up at once.
        m_following = m_auth.onAuthChange(
            this, [source = m_source](const backend::AuthChange &change) { source.add(userOf(change)); });
    }

    backend::AuthClient &m_auth;
    UserStream::Source m_source;
    QMetaObject::Connection m_following;
};

} // namespace

UserStream SupabaseAuthService::userChanges()
{
    const auto *relay = new UserRelay(m_client.auth());
    return relay->stream();
}

std::optional<AppUser> SupabaseAuthService::currentUser() const
{
    return appUserOf(m_client.auth().currentUser());
}

QCoro::Task<> SupabaseAuthService::signIn(QString email, QString password)
{
    auto signingIn = translated(m_client.auth().signInWithPassword(email.trimmed(), password));
    co_await std::move(signingIn);
}

QCoro::Task<SignUpOutcome> SupabaseAuthService::signUp(SignUpForm form)
{
    auto signingUp =
        translated(m_client.auth().signUp(form.email.trimmed(), form.password, signUpMetadata(form, veltoNow())));
    const backend::SignUpResult result = co_await std::move(signingUp);
    // For an address that is confirmed already the server answers with a stand-in user without
    // identities, so that nobody learns from it who has an account.
    if (result.user.identities && result.user.identities->isEmpty())
        throw AuthFailure(AuthFailureKind::alreadyRegistered);
    co_return result.session ? SignUpOutcome::signedIn : SignUpOutcome::needsEmailConfirmation;
}

QCoro::Task<> SupabaseAuthService::resendConfirmation(QString email)
{
    return translated(m_client.auth().resend(u"signup"_s, email.trimmed()));
}

QCoro::Task<> SupabaseAuthService::sendPasswordReset(QString email)
{
    return translated(m_client.auth().recover(email.trimmed()));
}

QCoro::Task<> SupabaseAuthService::signOut()
{
    return translated(m_client.auth().signOut());
}

QCoro::Task<std::optional<Profile>> SupabaseAuthService::fetchProfile()
{
    const std::optional<backend::AuthUser> user = m_client.auth().currentUser();
    if (!user)
        co_return std::nullopt;
    auto reading = translated(m_client.from(u"profiles"_s)
                                  .select(u"nickname,friend_code,birth_month,birth_day"_s)
                                  .eq(u"id"_s, user->id)
                                  .get());
    const QJsonArray rows = co_await std::move(reading);
    // The id is the table's key: more rows mean an answer we cannot trust.
    if (rows.size() > 1)
        throw AuthFailure(AuthFailureKind::tryLater);
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return profileOf(rows.first().toObject());
}

QCoro::Task<> SupabaseAuthService::setBirthday(std::optional<Birthday> birthday)
{
    const QJsonObject params{
        {"p_month"_L1, birthday ? QJsonValue(birthday->month) : QJsonValue(QJsonValue::Null)},
        {"p_day"_L1, birthday ? QJsonValue(birthday->day) : QJsonValue(QJsonValue::Null)},
    };
    auto storing = call(u"set_my_birthday"_s, params);
    co_await std::move(storing);
}

QCoro::Task<> SupabaseAuthService::deleteAccount()
{
    if (!m_client.auth().currentSession())
        throw AuthFailure(AuthFailureKind::notSignedIn);
    auto requesting = call(u"delete_my_account"_s);
    co_await std::move(requesting);
    try {
        co_await m_client.auth().signOut();
    } catch (...) {
        // The request is recorded, and the client has let go of the session in any case.
    }
}

QCoro::Task<std::optional<QDateTime>> SupabaseAuthService::deletionRequestedAt()
{
    auto asking = call(u"my_deletion_requested_at"_s);
    const QJsonValue answer = co_await std::move(asking);
    if (answer.isNull())
        co_return std::nullopt;
    std::optional<QDateTime> requestedAt;
    try {
        requestedAt = parseMoment(answer.toString()).dateTime();
    } catch (const std::invalid_argument &) {
        throw AuthFailure(AuthFailureKind::tryLater);
    }
    co_return requestedAt;
}

QCoro::Task<> SupabaseAuthService::cancelDeletion()
{
    auto cancelling = call(u"cancel_account_deletion"_s);
    co_await std::move(cancelling);
}

QCoro::Task<QJsonValue> SupabaseAuthService::call(const QString &procedure, const QJsonObject &params)
{
    return translated(m_client.rpc(procedure, params));
}

} // namespace velto
