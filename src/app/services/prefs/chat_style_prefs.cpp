/*
 * Keeps the chat look as three optional colours and an optional picture name, where an unset part
 * means an absent key. load gathers the four keys into one look, and save compares the fields of
 * two looks and writes the difference.
 */
#include "chat_style_prefs.h"

#include "preference_store.h"

#include <optional>
#include <utility>

namespace velto {

namespace {

using Keys = SharedChatStylePrefs;

// `key` is a reference used by a coroutine, so it must outlive the task; the callers pass static
// keys. The cast keeps the low 32 bits of the stored number.
[[nodiscard]] QCoro::Task<std::optional<quint32>> storedColor(PreferenceStore store, const PrefField<qint64> &key)
{
    const std::optional<qint64> value = co_await key.present(store);
    co_return value ? std::optional(static_cast<quint32>(*value)) : std::nullopt;
}

// Opaque 0xFF336699 is 4281558681, too large for a signed 32-bit number, hence the 64-bit form.
// The test is on the optional and not on the number, so a colour of 0 is stored and not removed.
[[nodiscard]] std::optional<qint64> storedForm(const std::optional<quint32> &color)
{
    return color ? std::optional<qint64>(*color) : std::nullopt;
}

// The four keys as the look has them, each removed when its value is unset.
[[nodiscard]] QList<PrefChange> fieldsOf(const ChatStyle &style)
{
    return {Keys::backgroundKey.change(storedForm(style.background)), Keys::mineKey.change(storedForm(style.mine)),
            Keys::theirsKey.change(storedForm(style.theirs)), Keys::backgroundImageKey.change(style.backgroundImage)};
}

[[nodiscard]] QCoro::Task<ChatStyle> read(PreferenceStore store)
{
    ChatStyle style;
    style.background = co_await storedColor(store, Keys::backgroundKey);
    style.mine = co_await storedColor(store, Keys::mineKey);
    style.theirs = co_await storedColor(store, Keys::theirsKey);
    style.backgroundImage = co_await Keys::backgroundImageKey.present(store);
    co_return style;
}

} // namespace

QCoro::Task<ChatStyle> SharedChatStylePrefs::load()
{
    return wholeRecord(read(PreferenceStore()), ChatStyle{});
}

QCoro::Task<bool> SharedChatStylePrefs::save(ChatStyle before, ChatStyle after)
{
    co_return co_await PreferenceStore().setAll(changedFields(fieldsOf(before), fieldsOf(after)));
}

} // namespace velto
