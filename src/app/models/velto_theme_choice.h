#pragma once

#include "velto_palette.h"

#include <QString>

#include <array>

namespace velto {

// The colour theme the user picks for the whole program. Stored by name.
class VeltoThemeChoice
{
public:
    enum Value : quint8 { morning, dusk, forest };

    constexpr VeltoThemeChoice(Value value = morning) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] const VeltoPalette &light() const;
    [[nodiscard]] const VeltoPalette &dark() const;

    // Exact, case-sensitive match; anything else, a null text included, reads as morning.
    [[nodiscard]] static VeltoThemeChoice fromName(const QString &name);
    static constexpr std::array<Value, 3> values{morning, dusk, forest};

private:
    Value m_value;
};

} // namespace velto
