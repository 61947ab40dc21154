/*
 * Reduces the backend's user to the id and e-mail the program uses.
 */
#include "app_user.h"

namespace velto {

std::optional<AppUser> appUserOf(const std::optional<backend::AuthUser> &user)
{
    if (!user)
        return std::nullopt;
    return AppUser{.id = user->id, .email = user->email};
}

} // namespace velto
