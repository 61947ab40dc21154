#include "font_prefs.h"

#include "pref_key.h"

namespace velto {

QCoro::Task<AppFont> SharedFontPrefs::load()
{
    co_return AppFont::fromName(co_await PrefKey<QString>(fontKey).load());
}

QCoro::Task<> SharedFontPrefs::save(AppFont font)
{
    return PrefKey<QString>(fontKey).save(font.name());
}

} // namespace velto
