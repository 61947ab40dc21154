#pragma once

#include "base/named_enum.h"
#include "models/velto_theme_choice.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace velto {

// Whether the program is drawn light, dark, or as the desktop is. Stored by name.
class ThemeMode : public NamedEnum<ThemeMode>
{
public:
    enum Value : quint8 { system, light, dark };

    static constexpr EnumTable<Value, 3> table{{
        {system, u"system", u"시스템"},
        {light, u"light", u"라이트"},
        {dark, u"dark", u"다크"},
    }};

    constexpr ThemeMode(Value value = system) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

private:
    Value m_value;
};

// What Appearance::copyWith changes; a field left out stays.
struct AppearanceChanges {
    std::optional<VeltoThemeChoice> choice;
    std::optional<ThemeMode> mode;

    friend bool operator==(const AppearanceChanges &, const AppearanceChanges &) = default;
};

// The look the user chose: the same for every account on this computer.
struct Appearance {
    VeltoThemeChoice choice = VeltoThemeChoice::morning;
    ThemeMode mode = ThemeMode::system;

    [[nodiscard]] Appearance copyWith(const AppearanceChanges &changes) const;

    friend bool operator==(const Appearance &, const Appearance &) = default;
};

[[nodiscard]] size_t qHash(const Appearance &appearance, size_t seed = 0) noexcept;

} // namespace velto
