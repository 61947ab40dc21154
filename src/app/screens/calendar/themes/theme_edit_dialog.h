#pragma once

#include "models/event_theme.h"

#include <QCoro/QCoroTask>

#include <optional>

class QWidget;

namespace velto {

// Opens the dialog that makes a new colour theme, or renames and recolours `theme`; ends when it
// closes.
[[nodiscard]] QCoro::Task<> showThemeEditDialog(const QWidget *context, std::optional<EventTheme> theme = std::nullopt);

} // namespace velto
