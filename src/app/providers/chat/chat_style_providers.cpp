#include "chat_style_providers.h"

#include "base/scheduler.h"
#include "chat_prefs_providers.h"
#include "providers/look/background_save.h"

namespace velto {

ChatStyle ChatStyleNotifier::build(state::Ref &ref)
{
    m_prefs = ref.read(chatStylePrefsProvider);
    // After the build: a store that answers at once must not change the state inside it.
    ref.scheduler().post([this, alive = alive(), prefs = m_prefs] {
        if (alive)
            launchTask(load(prefs));
    });
    return ChatStyle{};
}

void ChatStyleNotifier::update(const ChatStyle &style)
{
    if (style == state())
        return;
    setState(style);
    saveInBackground(m_prefs, style);
}

void ChatStyleNotifier::reset()
{
    update(ChatStyle{});
}

QCoro::Task<> ChatStyleNotifier::load(std::shared_ptr<ChatStylePrefs> prefs)
{
    const state::AliveToken alive = this->alive();
    const ChatStyle stored = co_await prefs->load();
    if (!alive || stored == ChatStyle{})
        co_return;
    setState(stored);
}

const state::NotifierProvider<ChatStyleNotifier> chatStyleProvider =
    state::notifierProvider<ChatStyleNotifier>("chatStyleProvider");

} // namespace velto
