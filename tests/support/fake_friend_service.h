#pragma once

#include "data/sync_exception.h"
#include "services/friends/friend_service.h"
#include "support/pending.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace velto::test {

// One question the service was asked for a friend's days.
struct EventsQuestion {
    QString friendId;
    QDate first;
    QDate last;

    friend bool operator==(const EventsQuestion &, const EventsQuestion &) = default;
};

// A friend service whose answers the test sets and whose questions it counts. Reads of friends'
// events answer at once, or when the test resolves `hold`.
class FakeFriendService final : public FriendService
{
public:
    [[nodiscard]] QCoro::Task<QList<Friendship>> list() override
    {
        ++listQuestions;
        if (listHold)
            (void)co_await *listHold;
        if (listFails)
            throw SyncException::networkFailure();
        co_return QList<Friendship>(relations); // a copy: co_return moves out of lvalues
    }

    [[nodiscard]] ListStream<StoredFriendship> watchStored() override { return stored.stream(); }

    [[nodiscard]] QCoro::Task<QList<Event>> eventsOf(QString friendId, QDate first, QDate last) override
    {
        eventQuestions.append({friendId, first, last});
        if (hold)
            (void)co_await *hold;
        if (failing.contains(friendId))
            throw SyncException::networkFailure();
        QList<Event> touching;
        for (const Event &event : events.value(friendId)) {
            if (event.startAt.date() <= last && event.endAt.date() >= first)
                touching.append(event);
        }
        co_return touching;
    }

    [[nodiscard]] QCoro::Task<FriendRequestResult> requestByCode(QString code) override
    {
        codesRequested.append(code);
        co_await write();
        co_return requestAnswer;
    }
    [[nodiscard]] QCoro::Task<> respond(QString friendshipId, bool accept) override
    {
        responses.append({friendshipId, accept});
        co_await write();
    }
    [[nodiscard]] QCoro::Task<> remove(QString friendshipId) override
    {
        removals.append(friendshipId);
        co_await write();
    }

    // The friends asked about, in order.
    [[nodiscard]] QStringList friendsAsked() const
    {
        QStringList asked;
        for (const EventsQuestion &question : eventQuestions)
            asked.append(question.friendId);
        return asked;
    }

    QList<Friendship> relations;
    // What the server reports of the stored relations; the test adds to it.
    ListStream<StoredFriendship>::Source stored;
    QHash<QString, QList<Event>> events;
    bool listFails = false;
    QSet<QString> failing; // friends whose events cannot be read
    std::optional<Pending<bool>> hold;
    // While set, the relations come only when the test resolves it.
    std::optional<Pending<bool>> listHold;
    int listQuestions = 0;
    QList<EventsQuestion> eventQuestions;

    // The writes: what they were asked, what a request answers, and, while set, a hold on each
    // write and the message every write is refused with.
    QStringList codesRequested;
    QList<std::pair<QString, bool>> responses;
    QStringList removals;
    FriendRequestResult requestAnswer = FriendRequestResult::requested;
    std::optional<Pending<bool>> writeHold;
    std::optional<QString> writeRefusal;

private:
    [[nodiscard]] QCoro::Task<> write()
    {
        if (writeHold)
            (void)co_await *writeHold;
        if (writeRefusal)
            throw SyncException(*writeRefusal);
    }
};

} // namespace velto::test
