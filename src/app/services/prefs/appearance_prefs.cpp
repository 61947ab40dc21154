#include "appearance_prefs.h"

#include "preference_store.h"

#include <utility>

namespace velto {

QCoro::Task<Appearance> SharedAppearancePrefs::load()
{
    const PreferenceStore store;
    const PrefValue<QString> mode = co_await store.getString(modeKey);
    const PrefValue<QString> theme = co_await store.getString(themeKey);
    // A value of another kind is a broken store, not a choice.
    if (mode.isWrongType() || theme.isWrongType())
        co_return Appearance{};
    co_return Appearance{
        .choice = VeltoThemeChoice::fromName(theme.valueOr({})),
        .mode = ThemeMode::fromName(mode.valueOr({})),
    };
}

QCoro::Task<bool> SharedAppearancePrefs::save(AppearanceChanges changes)
{
    QList<PrefChange> writes;
    if (changes.choice)
        writes.append({themeKey, changes.choice->name()});
    if (changes.mode)
        writes.append({modeKey, changes.mode->name()});
    co_return co_await PreferenceStore().setAll(std::move(writes));
}

} // namespace velto
