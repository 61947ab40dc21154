/*
 * Lists the offered services with Kakao first and Google last; Apple stands between them only when
 * appleSignInEnabledProvider reads true.
 */
#include "social_offer.h"

#include "providers/account/account_providers.h"
#include "state/state.h"

namespace velto {

QList<SocialProvider> offeredSocialProviders(state::Container &container)
{
    if (container.read(appleSignInEnabledProvider))
        return {SocialProvider::kakao, SocialProvider::apple, SocialProvider::google};
    return {SocialProvider::kakao, SocialProvider::google};
}

} // namespace velto
