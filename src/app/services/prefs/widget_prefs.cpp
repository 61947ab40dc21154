/*
 * Turns the desktop widget's settings into single preference keys and back. Loading reads the keys
 * one after another, repairs what it can, and gives the default settings if one it reads has the
 * wrong kind. Saving hands over all its changes together, so they land in one write.
 */
#include "widget_prefs.h"

#include "preference_store.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace velto {

namespace {

using Keys = SharedWidgetPrefs;

[[nodiscard]] QCoro::Task<WidgetSettings> read(PreferenceStore store)
{
    // Holds x, y, w, h in the order of edgeKeys; the frame below relies on these positions.
    std::array<std::optional<double>, 4> edges;
    const std::array<const PrefField<double> *, 4> edgeKeys{&Keys::xKey, &Keys::yKey, &Keys::wKey, &Keys::hKey};
    for (std::size_t i = 0; i < edges.size(); ++i)
        edges[i] = co_await edgeKeys[i]->present(store);

    WidgetMode mode = WidgetMode::off;
    const std::optional<QString> name = co_await Keys::modeKey.present(store);
    if (name) {
        // A stored mode name settles the mode, so the older flag is not even read.
        mode = WidgetMode::fromName(*name);
    } else {
        const bool enabled = co_await Keys::enabledKey.read(store);
        if (enabled)
            mode = WidgetMode::replace;
    }

    std::optional<WidgetFrame> frame;
    // A frame needs all four edges: with x, y and w stored but no h, there is none.
    if (edges[0] && edges[1] && edges[2] && edges[3])
        frame = WidgetFrame{.x = *edges[0], .y = *edges[1], .w = *edges[2], .h = *edges[3]};

    // A stored NaN would make the card invisible for good; it counts as missing.
    double opacity = co_await Keys::opacityKey.read(store);
    // Has to come before the clamp below, because comparisons with NaN are all false and the clamp
    // could not restore a sensible opacity. Other values are just limited: 1.4 becomes 1.0 and
    // -0.2 becomes 0.0.
    if (std::isnan(opacity))
        opacity = WidgetSettings::defaultOpacity;
    const bool pinned = co_await Keys::pinnedKey.read(store);

    co_return WidgetSettings{
        .mode = mode,
        .frame = frame,
        .opacity = qBound(0.0, opacity, 1.0),
        .pinned = pinned,
    };
}

} // namespace

QCoro::Task<WidgetSettings> SharedWidgetPrefs::load()
{
    return wholeRecord(read(PreferenceStore()), kDefaultWidgetSettings);
}

QCoro::Task<> SharedWidgetPrefs::save(WidgetSettings settings)
{
    // The older flag is true for replace alone; any other mode stores false.
    QList<PrefChange> changes{modeKey.change(settings.mode.name()),
                              enabledKey.change(settings.mode == WidgetMode::replace),
                              opacityKey.change(settings.opacity), pinnedKey.change(settings.pinned)};
    // Without a frame the four edge keys are left out of the changes, so edges already stored stay
    // as they are.
    if (settings.frame) {
        changes.append({xKey.change(settings.frame->x), yKey.change(settings.frame->y), wKey.change(settings.frame->w),
                        hKey.change(settings.frame->h)});
    }
    (void)co_await PreferenceStore().setAll(std::move(changes));
}

} // namespace velto
