#pragma once

#include "app_theme.h"

#include <QColor>

namespace velto {

// A colour named by its place in the theme (a role of the colour scheme, of the app bar or a field of
// the colour set), at an opacity. It is resolved against the theme in force when drawn, so a new
// look reaches it at once; being plain data it compares, so a control repaints only on a change.
class ThemeColor
{
public:
    constexpr ThemeColor(QColor AppColorScheme::*role, double opacity = 1.0) : m_scheme(role), m_opacity(opacity) {}
    constexpr ThemeColor(QColor VeltoColors::*field, double opacity = 1.0) : m_velto(field), m_opacity(opacity) {}
    constexpr ThemeColor(QColor AppBarStyle::*role, double opacity = 1.0) : m_appBar(role), m_opacity(opacity) {}

    [[nodiscard]] QColor resolve(const AppTheme &theme) const;

    friend constexpr bool operator==(const ThemeColor &, const ThemeColor &) = default;

private:
    QColor AppColorScheme::*m_scheme = nullptr;
    QColor VeltoColors::*m_velto = nullptr;
    QColor AppBarStyle::*m_appBar = nullptr;
    double m_opacity;
};

} // namespace velto
