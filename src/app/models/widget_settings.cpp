#include "widget_settings.h"

#include "base/named_enum.h"

namespace velto {

namespace {

// Not shown to the user, so without labels.
constexpr std::array<EnumEntry<WidgetMode::Value>, 3> kModes{{
    {WidgetMode::off, u"off", nullptr},
    {WidgetMode::replace, u"replace", nullptr},
    {WidgetMode::alongside, u"alongside", nullptr},
}};

} // namespace

QString WidgetMode::name() const
{
    return QString::fromUtf16(enumEntry(kModes, m_value).name);
}

WidgetMode WidgetMode::fromName(const QString &name)
{
    return enumFromName(kModes, name, WidgetMode::off);
}

size_t qHash(const WidgetFrame &frame, size_t seed) noexcept
{
    return qHashMulti(seed, frame.x, frame.y, frame.w, frame.h);
}

WidgetSettings WidgetSettings::copyWith(const WidgetSettingsChanges &changes) const
{
    return WidgetSettings{
        .mode = changes.mode.value_or(mode),
        .frame = changes.frame ? changes.frame : frame,
        .opacity = changes.opacity.value_or(opacity),
        .pinned = changes.pinned.value_or(pinned),
    };
}

} // namespace velto
