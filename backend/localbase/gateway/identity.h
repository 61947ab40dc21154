#pragma once

#include <QJsonObject>
#include <QString>

namespace velto::gateway {

// The database roles a request may act as, as PostgREST picks them from the token's "role".
enum class DbRole {
    anon,
    authenticated,
    serviceRole,
};

[[nodiscard]] QByteArray dbRoleName(DbRole role);

// Who a request acts for: the role and the claims of its token.
struct Identity {
    DbRole role = DbRole::anon;
    QJsonObject claims;

    // The signed-in user's id ("sub"), empty for the anonymous and service keys.
    [[nodiscard]] QString userId() const;
    [[nodiscard]] bool isUser() const { return role == DbRole::authenticated && !userId().isEmpty(); }
};

} // namespace velto::gateway
