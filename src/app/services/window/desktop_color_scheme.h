#pragma once

#include "models/event_theme.h"

#include <QObject>

class QDBusVariant;

namespace velto {

// Whether the desktop asks for light or dark windows. Qt 6.4 cannot tell, so we ask the desktop
// portal's "color-scheme" setting and follow its changes. Light without an answer: no session bus,
// no portal, or no preference.
class DesktopColorScheme : public QObject
{
    Q_OBJECT

public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    [[nodiscard]] Brightness brightness() const { return m_brightness; }

Q_SIGNALS:
    void changed(velto::Brightness brightness);

private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void take(const QVariant &value);

    Brightness m_brightness = Brightness::light;
};

} // namespace velto
