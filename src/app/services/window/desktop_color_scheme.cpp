/*
 * Reduces the desktop portal's colour preference to light or dark and signals only real changes.
 * Since the state starts as light, a first answer of light raises no signal.
 */
#include "desktop_color_scheme.h"

#include "portal_setting.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {
// 0 is no preference, 2 prefers light.
constexpr uint kPrefersDark = 1;
} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent) : QObject(parent)
{
    auto *setting = new PortalSetting(u"org.freedesktop.appearance"_s, u"color-scheme"_s, this);
    connect(setting, &PortalSetting::valueChanged, this, &DesktopColorScheme::take);
}

void DesktopColorScheme::take(const QVariant &value)
{
    const Brightness next = value.toUInt() == kPrefersDark ? Brightness::dark : Brightness::light;
    if (next == m_brightness)
        return;
    // Stored before the signal, so a slot that calls brightness() sees the new value.
    m_brightness = next;
    Q_EMIT changed(next);
}

} // namespace velto
