#pragma once

#include "pg_connection.h"
#include "pg_transaction.h"
#include "phoenix_test_client.h"
#include "support/local_backend.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace velto::test {

// Rows written as the cluster's owner, past row-level security, the way any user's app
// could have written them.
namespace rows {

void insertEvent(const QString &userId, const QString &id, const QString &memo = {});
// One event per id in one statement, in the order given.
void insertEvents(const QString &userId, const QStringList &ids);
// One event of each of these users, all with this id, in one statement.
void insertEventOfEach(const QStringList &userIds, const QString &id);
void renameEvent(const QString &userId, const QString &id, const QString &title);
void deleteEvent(const QString &userId, const QString &id);
void writeNote(const QString &userId, const QString &text);
// A group room of these members; its id.
[[nodiscard]] QString createRoom(const QStringList &memberIds);
void removeMember(const QString &roomId, const QString &userId);
// A text message; its id.
[[nodiscard]] QString sendMessage(const QString &roomId, const QString &senderId, const QString &body);
void deleteMessage(const QString &messageId);

} // namespace rows

// Ends the gateway's realtime database connections from outside, as a failing server does;
// how many there were.
int cutRealtimeDatabaseConnections();

// How many row changes the database still queues for the fan-out.
[[nodiscard]] int queuedChanges();

// While it lives, the gateway cannot judge who may see changes of the events table: their
// rows are refused where it stages them.
class UnjudgedEvents
{
public:
    UnjudgedEvents();
    ~UnjudgedEvents();
    UnjudgedEvents(const UnjudgedEvents &) = delete;
    UnjudgedEvents &operator=(const UnjudgedEvents &) = delete;
};

// While it lives, the gateway's fan-out waits where it stages changes of the events table, in
// the middle of judging a batch; changes are still queued meanwhile.
class HeldEventsStage
{
public:
    HeldEventsStage();
    HeldEventsStage(const HeldEventsStage &) = delete;
    HeldEventsStage &operator=(const HeldEventsStage &) = delete;

    // Whether the fan-out came to wait within a few seconds.
    [[nodiscard]] bool fanOutWaits();

private:
    gateway::PgConnection m_holder;
    gateway::PgTransaction m_lock;
};

// A signed-in user (a new one unless given) with an open realtime socket (the anonymous key as
// "apikey"), joined to a marker channel on its own day notes.
struct Subscriber {
    Subscriber();
    explicit Subscriber(BackendUser signedIn);

    // Writes a day note and waits for it, so that each change made before has reached the socket.
    void settle();
    // The postgres_changes that reached the topic and were not taken yet.
    [[nodiscard]] QList<QJsonObject> changesOn(const QString &topic);
    // Waits for the next postgres_changes on the topic; its payload, empty when none came.
    [[nodiscard]] QJsonObject nextChangeOn(const QString &topic);

    BackendUser user;
    PhoenixTestClient client;
};

// Shorthands for a change's payload.
[[nodiscard]] QJsonObject dataOf(const QJsonObject &payload);
[[nodiscard]] QString typeOf(const QJsonObject &payload);

} // namespace velto::test
