#pragma once

#include "data/backend/session.h"

#include <QString>

#include <optional>

namespace velto {

// The signed-in account as the program sees it. Compared by identity: every report of the user
// counts as news to those who follow it.
struct AppUser {
    QString id;
    QString email; // empty when the account has none
};

// The account of the backend's user object; no user gives none.
[[nodiscard]] std::optional<AppUser> appUserOf(const std::optional<backend::AuthUser> &user);

} // namespace velto
