#include "chat_style_prefs.h"

#include "preference_store.h"
#include "whole_record.h"

#include <optional>
#include <utility>

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<std::optional<quint32>> storedColor(const PreferenceStore &store, QString key)
{
    const std::optional<qint64> value = presentValue(co_await store.getInt64(key));
    co_return value ? std::optional(static_cast<quint32>(*value)) : std::nullopt;
}

// The value as the store keeps it (colours, unsigned ARGB, as int64), none to remove its key.
template <typename Stored, typename T>
[[nodiscard]] std::optional<PrefEntry> entryOf(const std::optional<T> &value)
{
    return value ? std::optional<PrefEntry>(Stored(*value)) : std::nullopt;
}

[[nodiscard]] QCoro::Task<ChatStyle> read(PreferenceStore store)
{
    ChatStyle style;
    style.background = co_await storedColor(store, SharedChatStylePrefs::backgroundKey);
    style.mine = co_await storedColor(store, SharedChatStylePrefs::mineKey);
    style.theirs = co_await storedColor(store, SharedChatStylePrefs::theirsKey);
    style.backgroundImage = presentValue(co_await store.getString(SharedChatStylePrefs::backgroundImageKey));
    co_return style;
}

} // namespace

QCoro::Task<ChatStyle> SharedChatStylePrefs::load()
{
    try {
        co_return co_await read(PreferenceStore());
    } catch (const WrongPrefKind &) {
        co_return ChatStyle{};
    }
}

QCoro::Task<bool> SharedChatStylePrefs::save(ChatStyle style)
{
    QList<PrefChange> changes{{backgroundKey, entryOf<qint64>(style.background)},
                              {mineKey, entryOf<qint64>(style.mine)},
                              {theirsKey, entryOf<qint64>(style.theirs)},
                              {backgroundImageKey, entryOf<QString>(style.backgroundImage)}};
    co_return co_await PreferenceStore().setAll(std::move(changes));
}

} // namespace velto
