#include "sidebar_prefs.h"

#include "preference_store.h"

namespace velto {

QCoro::Task<bool> SharedSidebarPrefs::load()
{
    const PreferenceStore store;
    const PrefValue<bool> collapsed = co_await store.getBool(collapsedKey);
    co_return collapsed.valueOr(false);
}

QCoro::Task<> SharedSidebarPrefs::save(bool collapsed)
{
    const PreferenceStore store;
    co_await store.setBool(collapsedKey, collapsed);
}

} // namespace velto
