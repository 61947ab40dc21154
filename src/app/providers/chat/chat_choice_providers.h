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

protected:
    void loaded() override;
};

// Whether the signed-in user's hidden rooms have been read from the store, always so with nobody
// signed in: until then a list of rooms cannot tell which to leave out.
class HiddenChatsReadNotifier final : public state::Notifier<bool>
{
public:
    bool build(state::Ref &ref) override;
    void markRead() { setState(true); }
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
    // message, so a card saved twice is still one entry, and an entry stored under that id
    // already is left as it is and the card recorded as added. A failed save records nothing.
    [[nodiscard]] QCoro::Task<bool> addToCalendar(QString messageId, EventCard card);

private:
    QSet<QString> m_adding;
};

extern const state::NotifierProvider<MutedChatsNotifier> mutedChatsProvider;
extern const state::NotifierProvider<HiddenChatsNotifier> hiddenChatsProvider;
extern const state::NotifierProvider<AddedCardsNotifier> addedCardsProvider;
extern const state::NotifierProvider<HiddenChatsReadNotifier> hiddenChatsReadProvider;

} // namespace velto
