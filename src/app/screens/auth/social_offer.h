#pragma once

#include "widgets/auth/social_buttons.h"

#include <QList>

namespace velto::state {
class Container;
} // namespace velto::state

namespace velto {

// The social sign-in services the signed-out pages offer, in the order their buttons stand.
[[nodiscard]] QList<SocialProvider> offeredSocialProviders(state::Container &container);

} // namespace velto
