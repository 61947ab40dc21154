/*
 * Collects, from one snapshot of the preferences, the file names held under the background keys of
 * the calendar, the chat and each widget kind.
 */
#include "settings_pictures.h"

#include "background_keys.h"
#include "calendar_background_prefs.h"
#include "chat_style_prefs.h"
#include "preference_store.h"
#include "widget_photo_prefs.h"

#include <QStringList>

namespace velto {

QCoro::Task<std::optional<QSet<QString>>> storedSettingsPictures()
{
    const std::optional<PreferenceDocument> stored = co_await PreferenceStore().getAll();
    // An empty set would claim that no picture is named, which an unreadable file cannot show.
    if (!stored)
        co_return std::nullopt;
    QStringList keys{backgroundFileKey(SharedCalendarBackgroundPrefs::prefix),
                     SharedChatStylePrefs::backgroundImageKey.name()};
    for (const WidgetKind kind : WidgetKind::values())
        keys.append(backgroundFileKey(SharedWidgetPhotoPrefs::prefixOf(kind)));
    QSet<QString> names;
    for (const QString &key : keys) {
        // A key without a usable text adds nothing, and a name found under two keys is in the set
        // once.
        const PrefValue<QString> name = prefValueOf<QString>(*stored, key);
        if (name.hasValue())
            names.insert(name.value());
    }
    co_return names;
}

} // namespace velto
