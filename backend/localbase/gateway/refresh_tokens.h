#pragma once

#include "pg_transaction.h"

#include <QString>

#include <optional>

// Refresh tokens in auth.refresh_tokens: each renewal revokes the token used and issues its
// successor in the same session.
namespace velto::gateway::refresh_tokens {

struct RefreshToken {
    QString userId;
    QString sessionId;
    bool revoked = false;
};

// A new token of the session (parent: the token it replaces, or empty).
[[nodiscard]] QByteArray issue(PgTransaction &transaction, const QString &userId, const QString &sessionId,
                               const QByteArray &parent);
// The token, locked until the transaction ends so that two renewals cannot both use it.
[[nodiscard]] std::optional<RefreshToken> take(PgTransaction &transaction, const QByteArray &token);
void revoke(PgTransaction &transaction, const QByteArray &token);
void revokeSession(PgTransaction &transaction, const QString &sessionId);

enum class SessionScope {
    global, // every session of the user
    local,  // the given session
    others, // every session but the given one
};

// Signs sessions out: their tokens are forgotten, so they cannot be renewed.
void endSessions(PgTransaction &transaction, const QString &userId, const QString &sessionId, SessionScope scope);

} // namespace velto::gateway::refresh_tokens
