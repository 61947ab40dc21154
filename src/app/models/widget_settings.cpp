/*
 * Hashes a widget frame by its four numbers and makes changed copies of the settings.
 */
#include "widget_settings.h"

namespace velto {

size_t qHash(const WidgetFrame &frame, size_t seed) noexcept
{
    return qHashMulti(seed, frame.x, frame.y, frame.w, frame.h);
}

WidgetSettings WidgetSettings::copyWith(const WidgetSettingsChanges &changes) const
{
    // The frame is not unwrapped with value_or, since it may be absent on both sides and then
    // stays absent.
    return WidgetSettings{
        .mode = changes.mode.value_or(mode),
        .frame = changes.frame ? changes.frame : frame,
        .opacity = changes.opacity.value_or(opacity),
        .pinned = changes.pinned.value_or(pinned),
    };
}

} // namespace velto
