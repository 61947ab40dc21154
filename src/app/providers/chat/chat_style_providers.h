#pragma once

#include "models/chat_style.h"
#include "services/prefs/chat_style_prefs.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// The chat look, shared by every account on this computer. It starts with nothing set and loads
// the stored look once, at its first use; a stored look with anything set replaces the state,
// even a look set meanwhile.
class ChatStyleNotifier final : public state::Notifier<ChatStyle>
{
public:
    ChatStyle build(state::Ref &ref) override;
    // Takes and saves a look that differs from the current one.
    void update(const ChatStyle &style);
    // Back to the theme's colours and no picture.
    void reset();

private:
    [[nodiscard]] QCoro::Task<> load(std::shared_ptr<ChatStylePrefs> prefs);

    std::shared_ptr<ChatStylePrefs> m_prefs;
};

extern const state::NotifierProvider<ChatStyleNotifier> chatStyleProvider;

} // namespace velto
