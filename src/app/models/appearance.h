#pragma once

#include "models/velto_theme_choice.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <optional>

namespace velto {

// Whether the program is drawn light, dark, or as the desktop is. Stored by name.
class ThemeMode
{
public:
    enum Value : quint8 { system, light, dark };

    constexpr ThemeMode(Value value = system) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    [[nodiscard]] QString name() const;
    [[nodiscard]] QString label() const;
    // Exactly "light" or "dark"; anything else, a null text included, follows the system.
    [[nodiscard]] static ThemeMode fromName(const QString &name);
    static constexpr std::array<Value, 3> values{system, light, dark};

private:
    Value m_value;
};

// What Appearance::copyWith changes; a field left out stays.
struct AppearanceChanges {
    std::optional<VeltoThemeChoice> choice;
    std::optional<ThemeMode> mode;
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
