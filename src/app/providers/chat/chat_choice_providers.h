#pragma once

#include "base/ordered_map.h"
#include "models/chat_payloads.h"
#include "per_user_collection.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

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
    // Saves the card's entry in the user's calendar and records the card as added, as one step
    // that finishes whether or not the room that asked is still open. False, with nothing done,
    // for a card added already or being added. The entry's id follows from the user and the
    // message, so a card saved twice is still one entry. A failed save records nothing.
    [[nodiscard]] QCoro::Task<bool> addToCalendar(QString messageId, EventCard card);

private:
    QSet<QString> m_adding;
};

extern const state::NotifierProvider<MutedChatsNotifier> mutedChatsProvider;
extern const state::NotifierProvider<HiddenChatsNotifier> hiddenChatsProvider;
extern const state::NotifierProvider<AddedCardsNotifier> addedCardsProvider;

} // namespace velto
