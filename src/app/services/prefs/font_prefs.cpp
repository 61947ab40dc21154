/*
 * Stores the font by its name, which AppFont turns back on load.
 */
#include "font_prefs.h"

namespace velto {

QCoro::Task<AppFont> SharedFontPrefs::load()
{
    co_return AppFont::fromName(co_await fontKey.load());
}

QCoro::Task<> SharedFontPrefs::save(AppFont font)
{
    return fontKey.save(font.name());
}

} // namespace velto
