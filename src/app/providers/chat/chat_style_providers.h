#pragma once

#include "models/chat_style.h"
#include "providers/look/stored_setting_notifier.h"
#include "services/prefs/chat_style_prefs.h"
#include "state/state.h"

namespace velto {

// The chat look, shared by every account on this computer, loaded at its first use. A change is
// in effect at once; the task it gives tells whether the store keeps it, and may be dropped by a
// caller that need not know.
class ChatStyleNotifier final : public StoredSettingNotifier<ChatStyle, ChatStylePrefs>
{
public:
    ChatStyle build(state::Ref &ref) override;
    // Takes and saves a look that differs from the current one.
    QCoro::Task<bool> update(ChatStyle style, Unkept unkept = Unkept::stays);
    // Back to the theme's colours and no picture.
    QCoro::Task<bool> reset();
};

extern const state::NotifierProvider<ChatStyleNotifier> chatStyleProvider;

} // namespace velto
