/*
 * Makes changed copies of a background and hashes one; a copy clamps the unchanged numbers too, so
 * a stored dim of 0.9 comes out as 0.8 even when only blur was changed.
 */
#include "calendar_background.h"

#include "base/optional_hash.h"

#include <algorithm>

namespace velto {

CalendarBackground CalendarBackground::copyWith(const CalendarBackgroundChanges &changes) const
{
    return CalendarBackground{
        .fileName = changes.fileName ? changes.fileName : fileName,
        .dim = std::clamp(changes.dim.value_or(dim), 0.0, 0.8),
        .blur = changes.blur.value_or(blur),
        .zoom = std::clamp(changes.zoom.value_or(zoom), 1.0, 3.0),
        .alignX = std::clamp(changes.alignX.value_or(alignX), -1.0, 1.0),
        .alignY = std::clamp(changes.alignY.value_or(alignY), -1.0, 1.0),
    };
}

size_t qHash(const CalendarBackground &background, size_t seed) noexcept
{
    // Covers the same fields as operator==, so equal backgrounds hash alike.
    return qHashMulti(seed, hashOptional(background.fileName), background.dim, background.blur, background.zoom,
                      background.alignX, background.alignY);
}

} // namespace velto
