#pragma once

#include "models/widget_photo.h"
#include "services/photos/setting_pictures.h"
#include "state/state.h"

#include <QCoro/QCoroTask>

#include <optional>

// The pictures behind the calendar and the widgets, taken in and dropped together with the setting
// that names them, so that a file goes only once no stored setting names it.
namespace velto {

// A new picture behind the calendar, placed anew; none when the user cancelled.
[[nodiscard]] QCoro::Task<std::optional<PictureSaved>> takeCalendarPicture(state::Container &container);
// The calendar without its picture, back to the default settings.
[[nodiscard]] QCoro::Task<PictureSaved> dropCalendarPicture(state::Container &container);

// A new picture of the widget kind's own, placed anew; none when the user cancelled.
[[nodiscard]] QCoro::Task<std::optional<PictureSaved>> takeWidgetPicture(state::Container &container, WidgetKind kind);
// The widget kind without a picture of its own.
[[nodiscard]] QCoro::Task<PictureSaved> dropWidgetPicture(state::Container &container, WidgetKind kind);

} // namespace velto
