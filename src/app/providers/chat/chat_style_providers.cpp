#include "chat_style_providers.h"

#include "chat_prefs_providers.h"

namespace velto {

ChatStyle ChatStyleNotifier::build(state::Ref &ref)
{
    return buildFrom(ref, chatStylePrefsProvider);
}

void ChatStyleNotifier::update(const ChatStyle &style)
{
    store(style);
}

void ChatStyleNotifier::reset()
{
    update(ChatStyle{});
}

const state::NotifierProvider<ChatStyleNotifier> chatStyleProvider =
    state::notifierProvider<ChatStyleNotifier>("chatStyleProvider");

} // namespace velto
