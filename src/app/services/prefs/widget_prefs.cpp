#include "widget_prefs.h"

#include "preference_store.h"
#include "whole_record.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<WidgetSettings> read(const PreferenceStore &store)
{
    std::array<std::optional<double>, 4> edges;
    const std::array<QString, 4> edgeKeys{SharedWidgetPrefs::xKey, SharedWidgetPrefs::yKey, SharedWidgetPrefs::wKey,
                                          SharedWidgetPrefs::hKey};
    for (std::size_t i = 0; i < edges.size(); ++i)
        edges[i] = presentValue(co_await store.getDouble(edgeKeys[i]));

    WidgetMode mode = WidgetMode::off;
    if (const std::optional<QString> name = presentValue(co_await store.getString(SharedWidgetPrefs::modeKey)))
        mode = WidgetMode::fromName(*name);
    else if (presentValue(co_await store.getBool(SharedWidgetPrefs::enabledKey)).value_or(false))
        mode = WidgetMode::replace;

    std::optional<WidgetFrame> frame;
    if (edges[0] && edges[1] && edges[2] && edges[3])
        frame = WidgetFrame{.x = *edges[0], .y = *edges[1], .w = *edges[2], .h = *edges[3]};

    // A stored NaN would make the card invisible for good; it counts as missing.
    double opacity =
        presentValue(co_await store.getDouble(SharedWidgetPrefs::opacityKey)).value_or(WidgetSettings::defaultOpacity);
    if (std::isnan(opacity))
        opacity = WidgetSettings::defaultOpacity;

    co_return WidgetSettings{
        .mode = mode,
        .frame = frame,
        .opacity = qBound(0.0, opacity, 1.0),
        .pinned = presentValue(co_await store.getBool(SharedWidgetPrefs::pinnedKey)).value_or(false),
    };
}

} // namespace

QCoro::Task<WidgetSettings> SharedWidgetPrefs::load()
{
    const PreferenceStore store;
    try {
        co_return co_await read(store);
    } catch (const WrongPrefKind &) {
        co_return kDefaultWidgetSettings;
    }
}

QCoro::Task<> SharedWidgetPrefs::save(WidgetSettings settings)
{
    QList<PrefChange> changes{{modeKey, settings.mode.name()},
                              {enabledKey, settings.mode == WidgetMode::replace},
                              {opacityKey, settings.opacity},
                              {pinnedKey, settings.pinned}};
    if (settings.frame) {
        changes.append({{xKey, settings.frame->x},
                        {yKey, settings.frame->y},
                        {wKey, settings.frame->w},
                        {hKey, settings.frame->h}});
    }
    (void)co_await PreferenceStore().setAll(std::move(changes));
}

} // namespace velto
