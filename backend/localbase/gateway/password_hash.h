#pragma once

#include <QByteArray>
#include <QString>

namespace velto::gateway {

// Passwords are kept as salted PBKDF2-SHA256 digests: "pbkdf2-sha256$<rounds>$<salt>$<digest>".
[[nodiscard]] QByteArray hashPassword(const QString &password);
[[nodiscard]] bool passwordMatches(const QString &password, const QByteArray &stored);

} // namespace velto::gateway
