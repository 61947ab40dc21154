#pragma once

#include "base/ordered_map.h"
#include "per_user_collection.h"

#include <QDateTime>
#include <QString>

// What the signed-in user chose about rooms and messages, kept per user on this computer. The
// state empties and loads again at every change of user; without a signed-in user a change
// lives only in memory.
namespace velto {

// The muted room ids.
class MutedChatsNotifier final : public PerUserCollection<OrderedSet<QString>>
{
public:
    MutedChatsNotifier();
    // Mutes the room, or unmutes it when it was muted.
    void toggle(const QString &conversationId);
};

// The hidden rooms, each with the moment it was hidden in milliseconds since the epoch.
class HiddenChatsNotifier final : public PerUserCollection<OrderedMap<QString, qint64>>
{
public:
    HiddenChatsNotifier();
    // Hiding a room again moves its moment.
    void hide(const QString &conversationId, const QDateTime &at);
};

// The ids of the messages whose event card the user added to the calendar.
class AddedCardsNotifier final : public PerUserCollection<OrderedSet<QString>>
{
public:
    AddedCardsNotifier();
    // Saves even when the card was added before.
    void add(const QString &messageId);
};

extern const state::NotifierProvider<MutedChatsNotifier> mutedChatsProvider;
extern const state::NotifierProvider<HiddenChatsNotifier> hiddenChatsProvider;
extern const state::NotifierProvider<AddedCardsNotifier> addedCardsProvider;

} // namespace velto
