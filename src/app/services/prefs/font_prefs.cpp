#include "font_prefs.h"

#include "preference_store.h"

namespace velto {

QCoro::Task<AppFont> SharedFontPrefs::load()
{
    const PreferenceStore store;
    const PrefValue<QString> name = co_await store.getString(fontKey);
    co_return AppFont::fromName(name.valueOr({}));
}

QCoro::Task<> SharedFontPrefs::save(AppFont font)
{
    const PreferenceStore store;
    co_await store.setString(fontKey, font.name());
}

} // namespace velto
