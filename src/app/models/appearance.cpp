/*
 * Copies an appearance with some fields replaced, and hashes it over the same two fields its
 * equality compares.
 */
#include "appearance.h"

namespace velto {

Appearance Appearance::copyWith(const AppearanceChanges &changes) const
{
    return Appearance{.choice = changes.choice.value_or(choice), .mode = changes.mode.value_or(mode)};
}

size_t qHash(const Appearance &appearance, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(appearance.choice), static_cast<int>(appearance.mode));
}

} // namespace velto
