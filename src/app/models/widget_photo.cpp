/*
 * Finds the picture each widget kind shows and changes the choices by value: copyWith and with_
 * return a new value and leave the original alone. Comparing and hashing a whole set go through
 * of(), so the order of the list does not count.
 */
#include "widget_photo.h"

#include <algorithm>

namespace velto {

WidgetPhoto WidgetPhoto::copyWith(const WidgetPhotoChanges &changes) const
{
    return WidgetPhoto{.mode = changes.mode.value_or(mode), .own = changes.own.value_or(own)};
}

std::optional<CalendarBackground> WidgetPhoto::resolve(const std::optional<CalendarBackground> &calendar) const
{
    std::optional<CalendarBackground> candidate;
    if (mode == WidgetPhotoMode::same)
        candidate = calendar;
    else if (mode == WidgetPhotoMode::own)
        candidate = own;
    // Mode off leaves the candidate empty and ends here, as does a background without a file name,
    // whatever its other settings.
    if (!candidate || !candidate->fileName)
        return std::nullopt;
    return candidate;
}

size_t qHash(const WidgetPhoto &photo, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(photo.mode), photo.own);
}

WidgetPhoto WidgetPhotos::of(WidgetKind kind) const
{
    const auto entry =
        std::find_if(photos.cbegin(), photos.cend(), [kind](const auto &pair) { return pair.first == kind; });
    return entry == photos.cend() ? WidgetPhoto{} : entry->second;
}

WidgetPhotos WidgetPhotos::with_(WidgetKind kind, const WidgetPhoto &photo) const
{
    WidgetPhotos changed = *this;
    const auto entry = std::find_if(changed.photos.begin(), changed.photos.end(),
                                    [kind](const auto &pair) { return pair.first == kind; });
    // Replacing the entry keeps one per kind; of() reads the first match, so a second one appended
    // would go unseen.
    if (entry == changed.photos.end())
        changed.photos.append({kind, photo});
    else
        entry->second = photo;
    return changed;
}

bool operator==(const WidgetPhotos &a, const WidgetPhotos &b)
{
    return std::all_of(WidgetKind::values().begin(), WidgetKind::values().end(),
                       [&](WidgetKind::Value kind) { return a.of(kind) == b.of(kind); });
}

size_t qHash(const WidgetPhotos &photos, size_t seed) noexcept
{
    // Lists the kinds by hand, unlike the comparison, so a new kind counts in the hash only once
    // added here.
    return qHashMulti(seed, photos.of(WidgetKind::month), photos.of(WidgetKind::list), photos.of(WidgetKind::desktop));
}

} // namespace velto
