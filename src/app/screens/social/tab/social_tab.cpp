/*
 * Hands the base class the chat service provider, a factory for the social screen and the
 * placeholder notice.
 */
#include "social_tab.h"

#include "providers/chat/chat_state_providers.h"
#include "social_screen.h"

namespace velto {

SocialTab::SocialTab(state::Container &container, QWidget *parent)
    : ServiceTab(
          container, chatServiceProvider, [&container] { return new SocialScreen(container); },
          PlaceholderNotice::social(), parent)
{
}

} // namespace velto
