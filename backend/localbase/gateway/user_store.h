#pragma once

#include "pg_transaction.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The auth schema's users and identities, read and written as the database owner.
namespace velto::gateway::user_store {

// A row of auth.users with what the auth service needs of it.
struct StoredUser {
    QString id;
    QJsonObject json; // the user object as GoTrue answers it, identities included
    QByteArray passwordHash;
    bool confirmed = false;
};

[[nodiscard]] std::optional<StoredUser> findByEmail(PgTransaction &transaction, const QString &email);
[[nodiscard]] std::optional<StoredUser> findById(PgTransaction &transaction, const QString &id);
// A new user with an e-mail identity, waiting for confirmation; returns the id. The project's
// sign-up trigger makes the profile from the metadata.
[[nodiscard]] QString create(PgTransaction &transaction, const QString &email, const QByteArray &passwordHash,
                             const QJsonObject &metadata);
void markConfirmationSent(PgTransaction &transaction, const QString &id);
void markRecoverySent(PgTransaction &transaction, const QString &id);
void markSignedIn(PgTransaction &transaction, const QString &id);
// Confirms the address; false when no user has it.
[[nodiscard]] bool confirm(PgTransaction &transaction, const QString &email);

} // namespace velto::gateway::user_store
