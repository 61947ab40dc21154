#pragma once

#include "base/value_stream.h"
#include "models/event.h"
#include "models/friend.h"

#include <QDate>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

namespace velto {

// The signed-in user's friend relations. Every failure comes out as a SyncException whose Korean
// message screens show unchanged; nothing is cached, retried or kept for later. A caller keeps
// the service until its calls are done.
class FriendService
{
public:
    virtual ~FriendService() = default;

    // Friends, requests received and requests sent, in the order the server lists them.
    [[nodiscard]] virtual QCoro::Task<QList<Friendship>> list() = 0;
    // The stored relations, read while listened to whenever the server's change stream (re)joins,
    // since changes may have gone by meanwhile, and again after each change of one of them,
    // whoever made it. A failed read or channel comes as a stream error.
    [[nodiscard]] virtual ListStream<StoredFriendship> watchStored() = 0;
    // `code` is the whole friend code: "TOVAK-" and the four characters the user typed.
    [[nodiscard]] virtual QCoro::Task<FriendRequestResult> requestByCode(QString code) = 0;
    // Accepts or refuses a request the user received.
    [[nodiscard]] virtual QCoro::Task<> respond(QString friendshipId, bool accept) = 0;
    // Ends a friendship, or withdraws a request the user sent.
    [[nodiscard]] virtual QCoro::Task<> remove(QString friendshipId) = 0;
    // The friend's entries that touch the days from `first` to `last`, both included, in the
    // server's order. Never private ones; busy-only ones carry neither title nor memo.
    [[nodiscard]] virtual QCoro::Task<QList<Event>> eventsOf(QString friendId, QDate first, QDate last) = 0;
};

// The text the friends tab shares to invite someone, ending in the user's own friend code.
[[nodiscard]] QString inviteMessage(const QString &friendCode);

} // namespace velto
