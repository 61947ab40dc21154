/*
 * Keeps a mode and an own background for each widget kind. Loading reads the older switch first
 * and uses it for kinds without a stored mode. Saving compares the two given states key by key,
 * then completes that difference against the file's current document inside the store's edit, so
 * that decisions about missing modes rest on what the file holds at that moment.
 */
#include "widget_photo_prefs.h"

#include "background_keys.h"
#include "preference_store.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// The kind's mode, "<prefix>_mode".
[[nodiscard]] PrefField<QString> modeKeyOf(const QString &prefix)
{
    return PrefField<QString>(prefix + u"_mode"_s);
}

// The mode of a kind that has none stored, by the older switch.
[[nodiscard]] WidgetPhotoMode modeBySwitch(bool legacySame)
{
    return legacySame ? WidgetPhotoMode::same : WidgetPhotoMode::off;
}

// Every kind's keys as `photos` has them.
[[nodiscard]] QList<PrefChange> fieldsOf(const WidgetPhotos &photos)
{
    // Lists every kind, changed or not; save builds this list for both states and keeps only the
    // differences.
    QList<PrefChange> fields;
    for (const WidgetKind kind : WidgetKind::values()) {
        const WidgetPhoto photo = photos.of(kind);
        const QString prefix = SharedWidgetPhotoPrefs::prefixOf(kind);
        fields.append(modeKeyOf(prefix).change(photo.mode.name()));
        fields.append(backgroundChanges(prefix, photo.own));
    }
    return fields;
}

// `changes` with the mode, as `stored` reads it, of each kind that has none stored and gets none.
[[nodiscard]] QList<PrefChange> withModesPinned(QList<PrefChange> changes, const PreferenceDocument &stored)
{
    // Taken from the document being edited, not from an earlier load, since another instance may
    // have altered the switch meanwhile.
    const WidgetPhotoMode implied =
        modeBySwitch(prefValueOf<bool>(stored, SharedWidgetPhotoPrefs::legacyKey.name()).valueOr(false));
    for (const WidgetKind kind : WidgetKind::values()) {
        const PrefField<QString> modeKey = modeKeyOf(SharedWidgetPhotoPrefs::prefixOf(kind));
        const bool changed = std::any_of(changes.cbegin(), changes.cend(), [&modeKey](const PrefChange &change) {
            return change.first == modeKey.name();
        });
        // A mode set by this save wins, and a stored one is left alone. If the switch is on and
        // only another kind's picture changed, a kind without a mode gets the name of
        // WidgetPhotoMode::same here.
        if (!changed && !stored.contains(modeKey.name()))
            changes.append(modeKey.change(implied.name()));
    }
    return changes;
}

[[nodiscard]] QCoro::Task<WidgetPhotos> read(PreferenceStore store)
{
    // Read even if every kind has its own mode, so a switch of the wrong kind makes the whole load
    // fall back.
    const bool legacySame = co_await SharedWidgetPhotoPrefs::legacyKey.read(store);
    WidgetPhotos photos;
    for (const WidgetKind kind : WidgetKind::values()) {
        const QString prefix = SharedWidgetPhotoPrefs::prefixOf(kind);
        const PrefField<QString> modeKey = modeKeyOf(prefix);
        const std::optional<QString> modeName = co_await modeKey.present(store);
        WidgetPhoto photo;
        // A stored name that is not recognised means off; the older switch counts only when the
        // key is absent.
        if (modeName)
            photo.mode = WidgetPhotoMode::byName(*modeName).value_or(WidgetPhotoMode::off);
        else
            photo.mode = modeBySwitch(legacySame);
        photo.own = co_await readBackground(store, prefix);
        photos.photos.append({kind, photo});
    }
    co_return photos;
}

} // namespace

QString SharedWidgetPhotoPrefs::prefixOf(WidgetKind kind)
{
    return u"wphoto_"_s + kind.name();
}

QCoro::Task<WidgetPhotos> SharedWidgetPhotoPrefs::load()
{
    return wholeRecord(read(PreferenceStore()), WidgetPhotos{});
}

QCoro::Task<bool> SharedWidgetPhotoPrefs::save(WidgetPhotos before, WidgetPhotos after)
{
    // The difference is worked out now, but the pinning runs later on the store's queue thread, so
    // the closure owns its list and touches nothing else. The edit is handed in even when nothing
    // differs, and may then still pin modes.
    PrefEdit edit = [changes = changedFields(fieldsOf(before), fieldsOf(after))](const PreferenceDocument &stored) {
        return withModesPinned(changes, stored);
    };
    co_return co_await PreferenceStore().edit(std::move(edit));
}

} // namespace velto
