#include "widget_photo_prefs.h"

#include "background_keys.h"
#include "preference_store.h"
#include "whole_record.h"

#include <optional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<WidgetPhotos> read(PreferenceStore store)
{
    const bool legacySame = presentValue(co_await store.getBool(SharedWidgetPhotoPrefs::legacyKey)).value_or(false);
    WidgetPhotos photos;
    for (const WidgetKind kind : WidgetKind::values()) {
        const QString prefix = SharedWidgetPhotoPrefs::prefixOf(kind);
        const std::optional<QString> modeName = presentValue(co_await store.getString(prefix + u"_mode"_s));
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
    try {
        co_return co_await read(PreferenceStore());
    } catch (const WrongPrefKind &) {
        co_return WidgetPhotos{};
    }
}

QCoro::Task<bool> SharedWidgetPhotoPrefs::save(WidgetPhotos photos)
{
    QList<PrefChange> changes;
    for (const WidgetKind kind : WidgetKind::values()) {
        const WidgetPhoto photo = photos.of(kind);
        const QString prefix = prefixOf(kind);
        changes.append({prefix + u"_mode"_s, photo.mode.name()});
        changes.append(backgroundChanges(prefix, photo.own));
    }
    co_return co_await PreferenceStore().setAll(std::move(changes));
}

} // namespace velto
