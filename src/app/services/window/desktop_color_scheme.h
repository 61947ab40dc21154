#pragma once

#include "models/event_theme.h"

#include <QObject>

namespace velto {

// Whether the desktop asks for light or dark windows: the desktop portal's "color-scheme", followed
// as it changes. Light without an answer: no session bus, no portal, or no preference.
class DesktopColorScheme : public QObject
{
    Q_OBJECT

public:
    explicit DesktopColorScheme(QObject *parent = nullptr);

    [[nodiscard]] Brightness brightness() const { return m_brightness; }

Q_SIGNALS:
    void changed(velto::Brightness brightness);

private:
    void take(const QVariant &value);

    Brightness m_brightness = Brightness::light;
};

} // namespace velto
