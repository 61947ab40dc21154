#pragma once

#include "app_theme.h"

#include <memory>

class QWidget;

namespace velto {

// The theme in force for a widget: the nearest one set on it or on a widget above it (windows
// included), else the program's. Never absent.
[[nodiscard]] std::shared_ptr<const AppTheme> themeOf(const QWidget *widget);

// The colour set of the theme in force for the widget.
[[nodiscard]] VeltoColors velto(const QWidget *widget);

// Puts a theme in force for the widget and everything inside it. Its palette and font change with
// it, so the widgets inside get a PaletteChange and a FontChange and draw again.
void setTheme(QWidget *widget, const AppTheme &theme);

// The theme for widgets under no theme of their own; also the application's palette and font. The
// light morning theme in gowunBatang until the app root sets one.
void setAppTheme(const AppTheme &theme);

} // namespace velto
