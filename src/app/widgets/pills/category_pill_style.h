#pragma once

#include "theme/app_theme.h"

#include <QColor>

#include <optional>

namespace velto {

// The colours of a category pill, made so that its label reads on a tint of the theme colour.
struct CategoryPillStyle {
    QColor background;
    QColor border; // the 1.5-pixel outline
    QColor foreground;
    QColor countColor;

    // The pill's colours under a theme. Unselected pills share one neutral look; the selected all
    // pill (or one without a colour) is inverted; a selected colour gets a tint and a label that
    // reaches a contrast of 5.5 in the light look (four colours have pairs of their own) and of
    // 4.5 in the dark one.
    [[nodiscard]] static CategoryPillStyle resolve(const AppTheme &theme, const std::optional<QColor> &color,
                                                   bool isAll, bool selected);
    // The colour at 17 % over the base.
    [[nodiscard]] static QColor deriveBackground(const QColor &color, const QColor &base);
    // The colour a little more saturated and darkened step by step until it reaches a contrast of
    // 5.5 against the background, or is nearly black.
    [[nodiscard]] static QColor deriveForeground(const QColor &color, const QColor &background);

    friend bool operator==(const CategoryPillStyle &, const CategoryPillStyle &) = default;
};

[[nodiscard]] CategoryPillStyle lerp(const CategoryPillStyle &from, const CategoryPillStyle &to, double t);

} // namespace velto
