#include "sidebar_prefs.h"

#include "pref_key.h"

namespace velto {

QCoro::Task<bool> SharedSidebarPrefs::load()
{
    return PrefKey<bool>(collapsedKey, false).load();
}

QCoro::Task<> SharedSidebarPrefs::save(bool collapsed)
{
    return PrefKey<bool>(collapsedKey).save(collapsed);
}

} // namespace velto
