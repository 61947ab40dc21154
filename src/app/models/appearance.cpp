#include "appearance.h"

#include "base/named_enum.h"

namespace velto {

namespace {

constexpr std::array<EnumEntry<ThemeMode::Value>, 3> kModes{{
    {ThemeMode::system, u"system", u"시스템"},
    {ThemeMode::light, u"light", u"라이트"},
    {ThemeMode::dark, u"dark", u"다크"},
}};

} // namespace

QString ThemeMode::name() const
{
    return QString::fromUtf16(enumEntry(kModes, m_value).name);
}

QString ThemeMode::label() const
{
    return QString::fromUtf16(enumEntry(kModes, m_value).label);
}

ThemeMode ThemeMode::fromName(const QString &name)
{
    return enumFromName(kModes, name, ThemeMode::system);
}

Appearance Appearance::copyWith(const AppearanceChanges &changes) const
{
    return Appearance{.choice = changes.choice.value_or(choice), .mode = changes.mode.value_or(mode)};
}

size_t qHash(const Appearance &appearance, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(appearance.choice), static_cast<int>(appearance.mode));
}

} // namespace velto
