#pragma once

#include "models/widget_settings.h"

#include <QCoro/QCoroTask>

namespace velto {

// Where the desktop-widget settings are kept between runs.
class WidgetPrefs
{
public:
    virtual ~WidgetPrefs() = default;

    // Never fails: a broken store or a value of the wrong kind gives the default settings.
    [[nodiscard]] virtual QCoro::Task<WidgetSettings> load() = 0;
    // A failure stops the remaining writes and is ignored; writes already made stay.
    [[nodiscard]] virtual QCoro::Task<> save(WidgetSettings settings) = 0;
};

// The settings in the preference store. "widget_enabled" is the older on/off form of the mode
// (on meant replace); it is read only when "widget_mode" is missing and still written on every
// save, so that both forms agree.
class SharedWidgetPrefs final : public WidgetPrefs
{
public:
    static inline const QString modeKey = QStringLiteral("widget_mode");
    static inline const QString enabledKey = QStringLiteral("widget_enabled");
    static inline const QString opacityKey = QStringLiteral("widget_opacity");
    static inline const QString pinnedKey = QStringLiteral("widget_pinned");
    static inline const QString xKey = QStringLiteral("widget_x");
    static inline const QString yKey = QStringLiteral("widget_y");
    static inline const QString wKey = QStringLiteral("widget_w");
    static inline const QString hKey = QStringLiteral("widget_h");

    [[nodiscard]] QCoro::Task<WidgetSettings> load() override;
    [[nodiscard]] QCoro::Task<> save(WidgetSettings settings) override;
};

} // namespace velto
