/*
 * Loads and saves the collapsed flag by handing both straight to its preference key.
 */
#include "sidebar_prefs.h"

namespace velto {

QCoro::Task<bool> SharedSidebarPrefs::load()
{
    return collapsedKey.load();
}

QCoro::Task<> SharedSidebarPrefs::save(bool collapsed)
{
    return collapsedKey.save(collapsed);
}

} // namespace velto
