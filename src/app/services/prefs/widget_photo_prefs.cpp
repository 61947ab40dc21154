#include "widget_photo_prefs.h"

#include "background_keys.h"
#include "preference_store.h"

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

[[nodiscard]] QCoro::Task<WidgetPhotos> read(PreferenceStore store)
{
    const bool legacySame = co_await SharedWidgetPhotoPrefs::legacyKey.read(store);
    WidgetPhotos photos;
    for (const WidgetKind kind : WidgetKind::values()) {
        const QString prefix = SharedWidgetPhotoPrefs::prefixOf(kind);
        const PrefField<QString> modeKey = modeKeyOf(prefix);
        const std::optional<QString> modeName = co_await modeKey.present(store);
        WidgetPhoto photo;
        if (modeName)
            photo.mode = WidgetPhotoMode::byName(*modeName).value_or(WidgetPhotoMode::off);
        else
            photo.mode = legacySame ? WidgetPhotoMode::same : WidgetPhotoMode::off;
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

QCoro::Task<bool> SharedWidgetPhotoPrefs::save(WidgetPhotos photos)
{
    QList<PrefChange> changes;
    for (const WidgetKind kind : WidgetKind::values()) {
        const WidgetPhoto photo = photos.of(kind);
        const QString prefix = prefixOf(kind);
        changes.append(modeKeyOf(prefix).change(photo.mode.name()));
        changes.append(backgroundChanges(prefix, photo.own));
    }
    co_return co_await PreferenceStore().setAll(std::move(changes));
}

} // namespace velto
