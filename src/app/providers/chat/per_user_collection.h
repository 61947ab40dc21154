#pragma once

#include "chat_prefs_providers.h"
#include "providers/account/per_user_prefs_notifier.h"

namespace velto {

// A per-user chat choice kept in the chat store (PerUserPrefsNotifier).
template <typename Collection>
class PerUserCollection : public PerUserPrefsNotifier<ChatPrefs, Collection>
{
protected:
    using Load = typename PerUserPrefsNotifier<ChatPrefs, Collection>::Load;
    using Store = typename PerUserPrefsNotifier<ChatPrefs, Collection>::Store;

    PerUserCollection(Load loadFrom, Store editIn)
        : PerUserPrefsNotifier<ChatPrefs, Collection>(chatPrefsProvider, loadFrom, editIn)
    {
    }
};

} // namespace velto
