/*
 * Gives gateway tests direct writes to the backend's tables, ways to disturb the change fan-out,
 * and a socket on which to watch the result. The row helpers share one database connection, opened
 * on first use; holding a stage table takes a second one. A Subscriber joins its marker channel
 * when built. A test then writes rows, calls settle() so that their changes have arrived, and
 * reads them by topic, which also takes them out of the client.
 */
#include "realtime_fixture.h"

#include "pg_connection.h"
#include "realtime/change_fan_out.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <stdexcept>

namespace velto::test {

using namespace Qt::Literals::StringLiterals;
using gateway::PgConnection;
using gateway::PgValue;

namespace {

const QString kMarkerTopic = u"realtime:marker"_s;

PgConnection &ownerDatabase()
{
    static PgConnection connection(LocalBackend::shared().databaseUrl());
    return connection;
}

gateway::PgResult exec(const char *sql, const QStringList &values)
{
    // Values bind by position: the first in the list is $1, wherever the statement mentions it.
    QList<PgValue> parameters;
    for (const QString &value : values) {
        parameters.append(value.toUtf8());
    }
    return ownerDatabase().exec(QByteArray(sql), parameters);
}

} // namespace

namespace rows {

void insertEvent(const QString &userId, const QString &id, const QString &memo)
{
    exec("insert into public.events (user_id, id, title, start_at, end_at, memo) "
         "values ($1, $2, 'planned', '2025-03-07 10:00', '2025-03-07 11:00', $3)",
         {userId, id, memo});
}

// The ids travel as one JSON array, so the statement has two parameters however many there are.
// For {"b", "a"} the ordinality gives (b, 1) and (a, 2), and sorting by it inserts b first. An
// empty list inserts nothing.
void insertEvents(const QString &userId, const QStringList &ids)
{
    const QJsonArray idList = QJsonArray::fromStringList(ids);
    exec("insert into public.events (user_id, id, title, start_at, end_at) "
         "select $1, e.id, 'planned', '2025-03-07 10:00', '2025-03-07 11:00' "
         "from jsonb_array_elements_text($2) with ordinality e(id, n) order by e.n",
         {userId, QString::fromUtf8(QJsonDocument(idList).toJson(QJsonDocument::Compact))});
}

void insertEventOfEach(const QStringList &userIds, const QString &id)
{
    const QJsonArray users = QJsonArray::fromStringList(userIds);
    // The JSON elements come out as text, which PostgreSQL does not turn into a uuid without the
    // cast.
    exec("insert into public.events (user_id, id, title, start_at, end_at) "
         "select u.id::uuid, $2, 'planned', '2025-03-07 10:00', '2025-03-07 11:00' "
         "from jsonb_array_elements_text($1) u(id)",
         {QString::fromUtf8(QJsonDocument(users).toJson(QJsonDocument::Compact)), id});
}

void renameEvent(const QString &userId, const QString &id, const QString &title)
{
    exec("update public.events set title = $3 where user_id = $1 and id = $2", {userId, id, title});
}

void deleteEvent(const QString &userId, const QString &id)
{
    exec("delete from public.events where user_id = $1 and id = $2", {userId, id});
}

// The day is fixed, so a user has at most one such note: the first call inserts it and later ones
// update it. That is why the marker channel listens for "*" and not for one kind of event.
void writeNote(const QString &userId, const QString &text)
{
    exec("insert into public.day_notes (user_id, day, text) values ($1, '2025-03-07', $2) "
         "on conflict (user_id, day) do update set text = excluded.text",
         {userId, text});
}

// The room and each membership are separate statements, so members join one after another in the
// order given.
QString createRoom(const QStringList &memberIds)
{
    const QString roomId =
        exec("insert into public.conversations (kind, title) values ('group', 'room') returning id", {}).text(0, 0);
    for (const QString &memberId : memberIds) {
        exec("insert into public.conversation_members (conversation_id, user_id) values ($1, $2)", {roomId, memberId});
    }
    return roomId;
}

void removeMember(const QString &roomId, const QString &userId)
{
    exec("delete from public.conversation_members where conversation_id = $1 and user_id = $2", {roomId, userId});
}

QString sendMessage(const QString &roomId, const QString &senderId, const QString &body)
{
    return exec("insert into public.messages (conversation_id, sender_id, body) values ($1, $2, $3) returning id",
                {roomId, senderId, body})
        .text(0, 0);
}

void deleteMessage(const QString &messageId)
{
    exec("delete from public.messages where id = $1", {messageId});
}

} // namespace rows

// Termination is only a signal, so a counted connection may still be closing when this returns.
int cutRealtimeDatabaseConnections()
{
    // Only this executable's: other gateways of the run may share the cluster.
    return exec("select count(pg_terminate_backend(pid)) from pg_stat_activity"
                " where application_name = $1 and datname = current_database()",
                {QString::fromLatin1(gateway::ChangeFanOut::applicationName)})
        .text(0, 0)
        .toInt();
}

int queuedChanges()
{
    return exec("select count(*) from localbase_realtime.changes", {}).text(0, 0).toInt();
}

// The constraint fails each row inserted while it stands. Adding it also checks rows already
// there, so the stage table must be empty, and it needs an exclusive lock on the table: built
// while a HeldEventsStage lives, this would wait for that lock.
UnjudgedEvents::UnjudgedEvents()
{
    exec("alter table localbase_realtime.stage_public_events add constraint refused check (false)", {});
}

UnjudgedEvents::~UnjudgedEvents()
{
    exec("alter table localbase_realtime.stage_public_events drop constraint refused", {});
}

// The lock lasts as long as its transaction, so it sits on a connection of its own and leaves the
// shared one free to write rows meanwhile. The connection is declared before the transaction,
// hence built first and destroyed last.
HeldEventsStage::HeldEventsStage() : m_holder(LocalBackend::shared().databaseUrl()), m_lock(m_holder)
{
    m_lock.exec("lock table localbase_realtime.stage_public_events in access exclusive mode"_ba);
}

// The polling loop runs inside the server: up to 5000 turns with a sleep of 1 ms each, so at least
// five seconds pass before it gives up. A DO block returns no rows, so the condition is queried
// once more for the answer.
bool HeldEventsStage::fanOutWaits()
{
    const QByteArray waiting = "select from pg_stat_activity where application_name = '"_ba +
                               gateway::ChangeFanOut::applicationName +
                               "' and datname = current_database() and wait_event_type = 'Lock'"_ba;
    // Read anew on each turn: a transaction keeps the activity it read first.
    ownerDatabase().exec(
        "do $$ begin for turn in 1..5000 loop perform pg_stat_clear_snapshot(); exit when exists ("_ba + waiting +
        "); perform pg_sleep(0.001); end loop; end $$"_ba);
    return ownerDatabase().exec(waiting).rowCount() == 1;
}

Subscriber::Subscriber() : Subscriber(LocalBackend::shared().createUser()) {}

Subscriber::Subscriber(BackendUser signedIn) : user(std::move(signedIn)), client(LocalBackend::shared().anonKey())
{
    const QJsonObject reply =
        client.join(kMarkerTopic, {changesOf(u"day_notes"_s, u"*"_s, u"user_id=eq."_s + user.id)}, user.accessToken);
    // A constructor cannot use the ASSERT macros, so a refusal ends the test by throwing.
    if (reply.value(u"status"_s) != u"ok"_s) {
        throw std::runtime_error("the marker channel was refused");
    }
}

// The note's text is a fresh UUID, so the change of an earlier note cannot pass for this one. Once
// it is seen, the other changes on the marker topic are dropped too, while those on other topics
// stay for the test to read.
void Subscriber::settle()
{
    const QString marker = QUuid::createUuid().toString(QUuid::WithoutBraces);
    rows::writeNote(user.id, marker);
    const std::optional<QJsonObject> seen = client.take([&](const QJsonObject &frame) {
        return onTopic(kMarkerTopic, u"postgres_changes"_s)(frame) &&
               dataOf(frame.value(u"payload"_s).toObject())[u"record"_s][u"text"_s] == marker;
    });
    if (!seen) {
        throw std::runtime_error("the marker change did not arrive");
    }
    client.takeAll(onTopic(kMarkerTopic, u"postgres_changes"_s));
}

QList<QJsonObject> Subscriber::changesOn(const QString &topic)
{
    QList<QJsonObject> payloads;
    for (const QJsonObject &frame : client.takeAll(onTopic(topic, u"postgres_changes"_s))) {
        payloads.append(frame.value(u"payload"_s).toObject());
    }
    return payloads;
}

// On a timeout the empty payload makes typeOf() return an empty string, so a comparison fails
// instead of reading a missing frame.
QJsonObject Subscriber::nextChangeOn(const QString &topic)
{
    const std::optional<QJsonObject> frame = client.take(onTopic(topic, u"postgres_changes"_s));
    return frame ? frame->value(u"payload"_s).toObject() : QJsonObject();
}

QJsonObject dataOf(const QJsonObject &payload)
{
    return payload.value(u"data"_s).toObject();
}

QString typeOf(const QJsonObject &payload)
{
    return dataOf(payload).value(u"type"_s).toString();
}

} // namespace velto::test
