/*
 * Combines an environment override with three desktop settings into one answer on reduced motion.
 * Each setting fills its own flag through watch, and isReduced joins them, so one desktop's answer
 * never overwrites another's. The override is read once, at construction.
 */
#include "desktop_motion.h"

#include "portal_setting.h"

#include <QtGlobal>

using namespace Qt::Literals::StringLiterals;

namespace velto {

DesktopMotion::DesktopMotion(QObject *parent) : QObject(parent), m_override(parseOverride(qgetenv(overrideVariable)))
{
    // With an override the desktop's answers could not change the result, so no setting is
    // watched.
    if (m_override)
        return;
    // 1 asks for reduced motion, 0 has no preference.
    watch(
        u"org.freedesktop.appearance"_s, u"reduced-motion"_s, [](const QVariant &value) { return value.toUInt() == 1; },
        m_freedesktop);
    watch(
        u"org.gnome.desktop.interface"_s, u"enable-animations"_s, [](const QVariant &value) { return !value.toBool(); },
        m_gnome);
    watch(
        u"org.kde.kdeglobals.KDE"_s, u"AnimationDurationFactor"_s,
        [](const QVariant &value) { return value.toDouble() == 0.0; }, m_kde);
}

bool DesktopMotion::isReduced() const
{
    // An override of false also wins, even over flags that are true.
    return m_override.value_or(m_freedesktop || m_gnome || m_kde);
}

std::optional<bool> DesktopMotion::parseOverride(const QByteArray &value)
{
    // " On " becomes "on" and counts as true; an unset variable arrives empty and gives no
    // override.
    const QByteArray word = value.trimmed().toLower();
    if (word == "1" || word == "true" || word == "on")
        return true;
    if (word == "0" || word == "false" || word == "off")
        return false;
    return std::nullopt;
}

void DesktopMotion::watch(const QString &group, const QString &key, bool (*asksForLess)(const QVariant &), bool &slot)
{
    auto *setting = new PortalSetting(group, key, this);
    connect(setting, &PortalSetting::valueChanged, this, [this, asksForLess, &slot](const QVariant &value) {
        // Compares the joined answer, not the flag: if GNOME already asks for less, KDE's factor
        // dropping to 0 emits nothing.
        const bool before = isReduced();
        slot = asksForLess(value);
        if (isReduced() != before)
            Q_EMIT changed(isReduced());
    });
}

} // namespace velto
