#include "chat_style_providers.h"

#include "chat_prefs_providers.h"

#include <utility>

namespace velto {

ChatStyle ChatStyleNotifier::build(state::Ref &ref)
{
    return buildFrom(ref, chatStylePrefsProvider);
}

QCoro::Task<bool> ChatStyleNotifier::update(ChatStyle style, Unkept unkept)
{
    return keep(std::move(style), unkept);
}

QCoro::Task<bool> ChatStyleNotifier::reset()
{
    return update(ChatStyle{});
}

const state::NotifierProvider<ChatStyleNotifier> chatStyleProvider =
    state::notifierProvider<ChatStyleNotifier>("chatStyleProvider");

} // namespace velto
