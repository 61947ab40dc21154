#pragma once

#include "data/sync_exception.h"
#include "services/friends/friend_service.h"
#include "support/pending.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <stdexcept>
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
        if (listFails)
            throw SyncException::networkFailure();
        co_return relations;
    }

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

    [[nodiscard]] QCoro::Task<FriendRequestResult> requestByCode(QString) override { throw unused(); }
    [[nodiscard]] QCoro::Task<> respond(QString, bool) override { throw unused(); }
    [[nodiscard]] QCoro::Task<> remove(QString) override { throw unused(); }

    // The friends asked about, in order.
    [[nodiscard]] QStringList friendsAsked() const
    {
        QStringList asked;
        for (const EventsQuestion &question : eventQuestions)
            asked.append(question.friendId);
        return asked;
    }

    QList<Friendship> relations;
    QHash<QString, QList<Event>> events;
    bool listFails = false;
    QSet<QString> failing; // friends whose events cannot be read
    std::optional<Pending<bool>> hold;
    int listQuestions = 0;
    QList<EventsQuestion> eventQuestions;

private:
    static std::logic_error unused() { return std::logic_error("not used by the holders"); }
};

} // namespace velto::test
