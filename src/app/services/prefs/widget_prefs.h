#pragma once

#include "models/widget_settings.h"
#include "whole_record.h"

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
    static inline const PrefField<QString> modeKey{QStringLiteral("widget_mode")};
    static inline const PrefField<bool> enabledKey{QStringLiteral("widget_enabled"), false};
    static inline const PrefField<double> opacityKey{QStringLiteral("widget_opacity"), WidgetSettings::defaultOpacity};
    static inline const PrefField<bool> pinnedKey{QStringLiteral("widget_pinned"), false};
    static inline const PrefField<double> xKey{QStringLiteral("widget_x")};
    static inline const PrefField<double> yKey{QStringLiteral("widget_y")};
    static inline const PrefField<double> wKey{QStringLiteral("widget_w")};
    static inline const PrefField<double> hKey{QStringLiteral("widget_h")};

    [[nodiscard]] QCoro::Task<WidgetSettings> load() override;
    [[nodiscard]] QCoro::Task<> save(WidgetSettings settings) override;
};

} // namespace velto
