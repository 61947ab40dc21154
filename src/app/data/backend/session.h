#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace velto::backend {

// The authentication server's user object, with the fields the application reads.
struct AuthUser {
    QString id;
    QString email;                        // empty when the account has none
    std::optional<QJsonArray> identities; // none when the server sent no list
    QJsonObject raw;                      // the whole object as received

    // None when the object has no text "id".
    [[nodiscard]] static std::optional<AuthUser> fromJson(const QJsonObject &object);
};

// A signed-in session. The tokens are secrets: they go to the server and to the session
// store, never into a preference, a log or an error text.
struct Session {
    QString accessToken;
    QString refreshToken;
    QDateTime expiresAt;  // UTC
    qint64 expiresIn = 0; // the token's lifetime in seconds as the server granted it
    AuthUser user;

    // Reads a token answer of the authentication server; none when it is not a session.
    // `receivedAt` dates "expires_in" when the answer carries no "expires_at".
    [[nodiscard]] static std::optional<Session> fromTokenReply(const QJsonObject &object, const QDateTime &receivedAt);

    // The form the session store keeps, read back by fromTokenReply.
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace velto::backend
