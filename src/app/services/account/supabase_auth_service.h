#pragma once

#include "auth_service.h"
#include "data/backend/supabase_client.h"

#include <QJsonObject>
#include <QJsonValue>

namespace velto {

// The account over the backend client: its authentication for the session, the "profiles" table
// and the account procedures. The session itself lives in the client.
class SupabaseAuthService final : public AuthService
{
public:
    // The client must outlive the service and every stream it hands out.
    explicit SupabaseAuthService(backend::SupabaseClient &client) : m_client(client) {}

    // Each call makes a stream of its own that lives as long as the client; follow it while it
    // is needed rather than asking for a new one each time.
    [[nodiscard]] ValueStream<std::optional<AppUser>> userChanges() override;
    [[nodiscard]] std::optional<AppUser> currentUser() const override;

    [[nodiscard]] QCoro::Task<> signIn(QString email, QString password) override;
    [[nodiscard]] QCoro::Task<SignUpOutcome> signUp(SignUpForm form) override;
    [[nodiscard]] QCoro::Task<> resendConfirmation(QString email) override;
    [[nodiscard]] QCoro::Task<> sendPasswordReset(QString email) override;
    [[nodiscard]] QCoro::Task<> signOut() override;

    [[nodiscard]] QCoro::Task<std::optional<Profile>> fetchProfile() override;
    [[nodiscard]] QCoro::Task<> setBirthday(std::optional<Birthday> birthday) override;

    // Without a session it asks nothing and fails: reporting success would tell the user that a
    // deletion was requested when none was. A failed final sign-out is ignored.
    [[nodiscard]] QCoro::Task<> deleteAccount() override;
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> deletionRequestedAt() override;
    [[nodiscard]] QCoro::Task<> cancelDeletion() override;

private:
    [[nodiscard]] QCoro::Task<QJsonValue> call(const QString &procedure, const QJsonObject &params = {});

    backend::SupabaseClient &m_client;
};

} // namespace velto
