#pragma once

#include "providers/account/account_providers.h"
#include "services/auth_failure.h"
#include "state/override.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace velto::test {

// An account whose users arrive when the test says. Every call a test does not override fails.
class StubAuthService : public AuthService
{
public:
    ValueStream<std::optional<AppUser>> userChanges() override { return m_users.stream(); }
    std::optional<AppUser> currentUser() const override { return m_current; }

    void report(std::optional<AppUser> user)
    {
        m_current = user;
        m_users.add(std::move(user));
    }

    [[nodiscard]] QCoro::Task<> signIn(QString, QString) override { throw unused(); }
    [[nodiscard]] QCoro::Task<SignUpOutcome> signUp(SignUpForm) override { throw unused(); }
    [[nodiscard]] QCoro::Task<> resendConfirmation(QString) override { throw unused(); }
    [[nodiscard]] QCoro::Task<> sendPasswordReset(QString) override { throw unused(); }
    [[nodiscard]] QCoro::Task<> signOut() override { throw unused(); }
    [[nodiscard]] QCoro::Task<> setBirthday(std::optional<Birthday>) override { throw unused(); }
    [[nodiscard]] QCoro::Task<> deleteAccount() override { throw unused(); }
    [[nodiscard]] QCoro::Task<> cancelDeletion() override { throw unused(); }
    [[nodiscard]] QCoro::Task<std::optional<Profile>> fetchProfile() override { throw unused(); }
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> deletionRequestedAt() override { throw unused(); }

private:
    static std::logic_error unused() { return std::logic_error("not used by this test"); }

    ValueStream<std::optional<AppUser>>::Source m_users;
    std::optional<AppUser> m_current;
};

// The account as the test moves it, with every question counted.
class ScriptedAuthService final : public StubAuthService
{
public:
    // The profile of whoever is signed in, named after the user's id.
    [[nodiscard]] QCoro::Task<std::optional<Profile>> fetchProfile() override
    {
        const std::optional<AppUser> user = currentUser();
        profileQuestions.append(user ? user->id : QString());
        co_return user ? std::optional(Profile{.nickname = user->id}) : std::nullopt;
    }
    [[nodiscard]] QCoro::Task<std::optional<QDateTime>> deletionRequestedAt() override
    {
        const std::optional<AppUser> user = currentUser();
        deletionQuestions.append(user ? user->id : QString());
        if (deletionFailures != 0) {
            --deletionFailures;
            throw AuthFailure(AuthFailureKind::offline);
        }
        co_return deletionRequested;
    }

    QStringList profileQuestions;
    QStringList deletionQuestions;
    std::optional<QDateTime> deletionRequested;
    // How many questions fail before one is answered; below 0, all of them.
    int deletionFailures = 0;
};

// A backend table that only remembers whose table it is.
class NamedTable final : public RemoteTable
{
public:
    ListStream<QJsonObject> watch(std::optional<QString>) override { return ListStream<QJsonObject>::just({}); }
    [[nodiscard]] QCoro::Task<> upsert(QList<QJsonObject>) override { co_return; }
    [[nodiscard]] QCoro::Task<> insertNew(QList<QJsonObject>) override { co_return; }
    [[nodiscard]] QCoro::Task<> writeThrough(QString, QList<QJsonObject>) override { co_return; }
    [[nodiscard]] QCoro::Task<> updateWhere(QJsonObject, RowFilter) override { co_return; }
    [[nodiscard]] QCoro::Task<> deleteWhere(ColumnEquals) override { co_return; }
};

// The account providers on `service`, with a table factory that notes "table:user" in `tables` for
// every table it makes.
inline std::vector<state::Override> scriptedAccount(std::shared_ptr<ScriptedAuthService> service,
                                                    std::shared_ptr<QStringList> tables)
{
    const RemoteTableFactory factory = [tables = std::move(tables)](const TableKey &table, const QString &userId) {
        tables->append(table.table + u':' + userId);
        return std::unique_ptr<RemoteTable>(std::make_unique<NamedTable>());
    };
    return {
        state::overrideValue(authServiceProvider, std::shared_ptr<AuthService>(std::move(service))),
        state::overrideValue(remoteTableFactoryProvider, factory),
    };
}

} // namespace velto::test
