#pragma once

#include <QObject>

#include <optional>

namespace velto {

// Whether the user wants less motion on screen. VELTO_REDUCED_MOTION=1 or 0 decides when set;
// otherwise the desktop does, through the portal: the freedesktop "reduced-motion" setting, GNOME's
// "enable-animations" and KDE's animation speed of 0, any of which asks for less. No motion is
// reduced without an answer.
class DesktopMotion : public QObject
{
    Q_OBJECT

public:
    static inline const char *const overrideVariable = "VELTO_REDUCED_MOTION";

    explicit DesktopMotion(QObject *parent = nullptr);

    [[nodiscard]] bool isReduced() const;

    // The environment's say: reduced for "1", "true" or "on", not for "0", "false" or "off", none for
    // anything else.
    [[nodiscard]] static std::optional<bool> parseOverride(const QByteArray &value);

Q_SIGNALS:
    void changed(bool reduced);

private:
    void watch(const QString &group, const QString &key, bool (*asksForLess)(const QVariant &), bool &slot);

    std::optional<bool> m_override;
    bool m_freedesktop = false;
    bool m_gnome = false;
    bool m_kde = false;
};

} // namespace velto
