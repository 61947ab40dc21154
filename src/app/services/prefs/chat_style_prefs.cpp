#include "chat_style_prefs.h"

#include "preference_store.h"
#include "whole_record.h"

#include <array>
#include <optional>
#include <utility>

namespace velto {

namespace {

[[nodiscard]] QCoro::Task<std::optional<quint32>> storedColor(const PreferenceStore &store, QString key)
{
    const std::optional<qint64> value = presentValue(co_await store.getInt64(key));
    co_return value ? std::optional(static_cast<quint32>(*value)) : std::nullopt;
}

// Writes the value, or removes the key when there is none; whether the store holds the change.
[[nodiscard]] QCoro::Task<bool> keep(const PreferenceStore &store, QString key, std::optional<quint32> color)
{
    if (color)
        co_return co_await store.setInt64(key, *color);
    co_return co_await store.remove(key);
}

[[nodiscard]] QCoro::Task<bool> keep(const PreferenceStore &store, QString key, std::optional<QString> text)
{
    if (text)
        co_return co_await store.setString(key, *text);
    co_return co_await store.remove(key);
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

QCoro::Task<> SharedChatStylePrefs::save(ChatStyle style)
{
    const PreferenceStore store;
    const std::array<std::pair<QString, std::optional<quint32>>, 3> colors{
        {{backgroundKey, style.background}, {mineKey, style.mine}, {theirsKey, style.theirs}}};
    for (const auto &[key, color] : colors) {
        if (!co_await keep(store, key, color))
            co_return;
    }
    (void)co_await keep(store, backgroundImageKey, style.backgroundImage);
}

} // namespace velto
