#pragma once

#include "base/named_enum.h"
#include "velto_palette.h"

namespace velto {

// The colour theme the user picks for the whole program. Stored by name.
class VeltoThemeChoice : public NamedEnum<VeltoThemeChoice>
{
public:
    enum Value : quint8 { morning, dusk, forest };

    static constexpr EnumTable<Value, 3> table{{
        {morning, u"morning", u"아침볕"},
        {dusk, u"dusk", u"해질녘"},
        {forest, u"forest", u"숲길"},
    }};

    constexpr VeltoThemeChoice(Value value = morning) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] const VeltoPalette &light() const;
    [[nodiscard]] const VeltoPalette &dark() const;

private:
    Value m_value;
};

} // namespace velto
