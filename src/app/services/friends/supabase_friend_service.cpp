/*
 * Carries friend operations to the server and reads the replies into records. One-off requests run
 * inside the guard with the friend wordings, reply reading included. Reads of friends' entries
 * also pass a gate shared by the whole service, while the stored relations come as a mapped table
 * stream.
 */
#include "supabase_friend_service.h"

#include "data/backend/supabase_client.h"
#include "data/remote/row_fields.h"
#include "friend_rows.h"
#include "models/day_photo.h"
#include "services/request_guard.h"

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

// Tested in this order: a refusal that names both is about the friend limit.
constexpr RefusalWording kFriendWordings[] = {
    {"friend limit"_L1, u"친구는 최대 100명까지 만들 수 있어요"},
    {"blocked"_L1, u"이 사람에게는 친구 신청을 보낼 수 없어요"},
    {"too many friend code attempts"_L1, u"친구 코드를 너무 많이 입력했어요. 잠시 후 다시 시도해 주세요"},
};

template <typename T>
[[nodiscard]] QCoro::Task<T> guarded(QCoro::Task<T> request)
{
    return guardRequest(std::move(request), kFriendWordings);
}

// The row reader is a plain function pointer, so one coroutine serves friendships and events. A
// row that throws ends the loop, and no partial list is returned.
template <typename Record>
[[nodiscard]] QCoro::Task<QList<Record>> recordsFrom(QCoro::Task<QJsonArray> rows,
                                                     Record (*fromRow)(const QJsonObject &))
{
    QList<Record> records;
    for (const QJsonObject &row : row_fields::rowsOf(co_await std::move(rows)))
        records.append(fromRow(row));
    co_return records;
}

[[nodiscard]] QCoro::Task<FriendRequestResult> resultFrom(QCoro::Task<QJsonValue> reply)
{
    const QJsonValue word = co_await std::move(reply);
    // A reply that is no text becomes an empty string here, and fromServer decides what it means.
    co_return FriendRequestResult::fromServer(word.toString());
}

// The request goes out only once the gate lets it in.
[[nodiscard]] QCoro::Task<QList<Event>> eventsOnceLetIn(ConcurrencyGate &gate, backend::SupabaseClient &client,
                                                        QJsonObject params)
{
    // The pass is held until this coroutine ends, so its place covers both the request and the
    // reading of rows. With four reads under way, a fifth waits here.
    const ConcurrencyGate::Pass pass = co_await gate.enter();
    // Must stay below the gate: a QCoro task starts running when it is created, so making it
    // earlier would send the request without waiting.
    QCoro::Task<QJsonArray> reading = client.rpcRows(u"friend_events"_s, params, {u"event_id"_s});
    co_return co_await recordsFrom(std::move(reading), &friendEventFromRow);
}

} // namespace

QCoro::Task<QList<Friendship>> SupabaseFriendService::list()
{
    return guarded(recordsFrom(m_client.rpcRows(u"my_friendships"_s, {}, {u"id"_s}), &friendshipFromRow));
}

ListStream<StoredFriendship> SupabaseFriendService::watchStored()
{
    // Row-level security lets the user see their own relations alone, from either side.
    return m_client.watchTable({.table = u"friendships"_s, .keyColumns = {u"id"_s}, .filter = {}, .order = {}})
        .map([](const QList<QJsonObject> &rows) {
            // Each delivery is mapped as a whole into a new list, so nothing is carried over from
            // the last one.
            QList<StoredFriendship> stored;
            stored.reserve(rows.size());
            for (const QJsonObject &row : rows)
                stored.append(storedFriendshipFromRow(row));
            return stored;
        });
}

QCoro::Task<FriendRequestResult> SupabaseFriendService::requestByCode(QString code)
{
    return guarded(resultFrom(m_client.rpc(u"request_friend"_s, {{u"p_code"_s, code}})));
}

QCoro::Task<> SupabaseFriendService::respond(QString friendshipId, bool accept)
{
    return guardedCall(m_client, u"respond_friend_request"_s, {{u"p_id"_s, friendshipId}, {u"p_accept"_s, accept}},
                       kFriendWordings);
}

QCoro::Task<> SupabaseFriendService::remove(QString friendshipId)
{
    // Deletes the row itself, whether the relation was accepted or only requested. The id filter
    // is what limits the deletion to one relation.
    return guarded(m_client.from(u"friendships"_s).eq(u"id"_s, friendshipId).delete_());
}

QCoro::Task<QList<Event>> SupabaseFriendService::eventsOf(QString friendId, QDate first, QDate last)
{
    // The gate and the client are passed by reference, so the service must live until the task is
    // done, including the time spent waiting at the gate.
    return guarded(eventsOnceLetIn(
        m_eventReads, m_client, {{u"p_friend"_s, friendId}, {u"p_from"_s, dayKey(first)}, {u"p_to"_s, dayKey(last)}}));
}

} // namespace velto
