/*
 * Keeps the look as two names, one for the theme and one for the mode, which are turned back into
 * values on load. They are read one after the other but written in a single setAll.
 */
#include "appearance_prefs.h"

#include "preference_store.h"

#include <utility>

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<Appearance> read(PreferenceStore store)
{
    const QString mode = co_await SharedAppearancePrefs::modeKey.read(store);
    const QString theme = co_await SharedAppearancePrefs::themeKey.read(store);
    co_return Appearance{
        .choice = VeltoThemeChoice::fromName(theme),
        .mode = ThemeMode::fromName(mode),
    };
}

} // namespace

QCoro::Task<Appearance> SharedAppearancePrefs::load()
{
    // A value of another kind is a broken store, not a choice.
    return wholeRecord(read(PreferenceStore()), Appearance{});
}

QCoro::Task<bool> SharedAppearancePrefs::save(AppearanceChanges changes)
{
    // Changing the mode alone puts just "appearance_mode" in the list, so the stored theme is not
    // touched.
    QList<PrefChange> writes;
    if (changes.choice)
        writes.append(themeKey.change(changes.choice->name()));
    if (changes.mode)
        writes.append(modeKey.change(changes.mode->name()));
    co_return co_await PreferenceStore().setAll(std::move(writes));
}

} // namespace velto
