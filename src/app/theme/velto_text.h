#pragma once

#include "app_text_style.h"

#include <QColor>
#include <QFont>
#include <QList>

#include <optional>

class QWidget;

namespace velto {

struct VeltoTextOptions {
    std::optional<QFont::Weight> fontWeight; // used as given, not matched to the font's weights
    std::optional<double> height;
    QList<TextShadow> shadows;
};

// A text style made from scratch in the font in force for the widget: the font whose family the
// theme's body text has (gowunBatang under a theme in none of the five), with its figures wish.
[[nodiscard]] AppTextStyle veltoText(const QWidget *widget, const QColor &color, double size,
                                     const VeltoTextOptions &options = {});

} // namespace velto
