/*
 * Measures three costs of the chat service: a message's way to another user's stream, the reading
 * of a room's rows, and the fetching of a room list with unread counts. The send and unread cases
 * create their own users on the local backend and seed rows through its REST interface; the read
 * case works on rows made in memory. Asynchronous calls are brought to an end with finish(), which
 * lets each round run in sequence. The first rounds of each case run like the rest but are not
 * recorded.
 */
#include "chat_cases.h"

#include "bench_client.h"
#include "finish.h"

#include "base/qt_scheduler.h"
#include "base/value_stream.h"
#include "models/send_ids.h"
#include "services/chat/room_rows.h"
#include "services/chat/supabase_chat_service.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <numeric>
#include <optional>
#include <stdexcept>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// With 20 repetitions a case runs 23 rounds and records the last 20.
constexpr int warmUps = 3;
constexpr std::chrono::milliseconds arrivalTimeout = 30s;
const QDateTime seedStart(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC);

// A user with the chat service the program would build, signed in on a client of their own.
struct BenchChatter {
    BenchChatter(test::LocalBackend &backend, const QString &nickname)
        : user(backend.createUser({{u"nickname"_s, nickname}})), client(backend, user)
    {
    }

    // The order of these members matters: the client is made from the user, and the chat service
    // from the client and the scheduler, so each has to be declared before what uses it.
    test::BackendUser user;
    BenchClient client;
    QtScheduler scheduler;
    SupabaseChatService chat{*client, std::make_shared<ReactionBroadcast>(), scheduler};
};

void serviceWrite(const test::LocalBackend &backend, const QString &table, const QJsonArray &rows)
{
    const test::HttpReply reply = test::sendAndWait(
        backend.serviceCall("POST", u"/rest/v1/"_s + table, QJsonDocument(rows).toJson(QJsonDocument::Compact)));
    // 201 Created is the answer to a REST insert; another status throws here, before a round could
    // be timed on an incomplete room.
    if (reply.status != 201)
        throw std::runtime_error("a seed write failed: " + reply.body.toStdString());
}

void makeFriends(const test::LocalBackend &backend, const test::BackendUser &a, const test::BackendUser &b)
{
    // Written as already accepted, which skips the request and its answer.
    serviceWrite(backend, u"friendships"_s,
                 {QJsonObject{{u"requester_id"_s, a.id}, {u"addressee_id"_s, b.id}, {u"status"_s, u"accepted"_s}}});
}

// Sent now, as the server stamps it.
QJsonObject messageRow(const QString &room, const QString &sender, qsizetype index)
{
    return {{u"conversation_id"_s, room}, {u"sender_id"_s, sender}, {u"body"_s, u"seed %1"_s.arg(index)}};
}

// Notes when the room's message list first holds a message with the awaited body as its last.
class ArrivalWaiter
{
public:
    explicit ArrivalWaiter(const ListStream<ChatMessage> &stream)
    {
        m_subscription = stream.listen(&m_owner, [this](const QList<ChatMessage> &messages) {
            // The clock is read before the checks, so comparing the list does not count towards
            // the arrival.
            const BenchClock::time_point now = BenchClock::now();
            // Once the message has arrived, later lists are ignored and the first moment stands.
            // The message has to be the last of its list; one further up does not count.
            if (m_arrived || messages.isEmpty() || messages.last().body != m_body)
                return;
            m_arrived = now;
            if (m_wake)
                m_wake();
        });
    }

    // To be called before the send. The message can reach the stream while the send is still being
    // awaited, and an arrival noted before this call is wiped.
    void expect(const QString &body)
    {
        m_body = body;
        m_arrived.reset();
    }

    // The moment the awaited message arrived, waiting for it as long as needed.
    [[nodiscard]] BenchClock::time_point wait()
    {
        // If the message came during the send, its moment is already noted and no loop is run.
        if (!m_arrived) {
            QEventLoop loop;
            // The loop is the timer's context, so a timeout still pending when the loop is
            // destroyed is dropped and not run on a dead object.
            QTimer::singleShot(arrivalTimeout, &loop, &QEventLoop::quit);
            m_wake = [&loop] { loop.quit(); };
            loop.exec();
            // The callback refers to the local loop, and a later list must not call it after this
            // block ends.
            m_wake = nullptr;
        }
        if (!m_arrived)
            throw std::runtime_error("the message did not reach the other user's stream");
        return *m_arrived;
    }

private:
    QString m_body;
    std::optional<BenchClock::time_point> m_arrived;
    std::function<void()> m_wake;
    // Declared before the subscription, so that the subscription is destroyed first and its owner
    // after it.
    QObject m_owner;
    ListStream<ChatMessage>::Subscription m_subscription;
};

BenchClock::duration timedBareSend(const test::LocalBackend &backend, const QByteArray &token, const QString &room,
                                   const QString &body)
{
    const QJsonObject params{{u"p_conv"_s, room}, {u"p_body"_s, body}};
    test::HttpCall call = backend.call("POST", u"/rest/v1/rpc/send_message"_s, token,
                                       QJsonDocument(params).toJson(QJsonDocument::Compact));
    call.headers.append({"Content-Type"_ba, "application/json"_ba});
    // The call is fully built by now, so the figure holds the request and its answer but not the
    // making of the JSON.
    const BenchClock::time_point start = BenchClock::now();
    const test::HttpReply reply = test::sendAndWait(std::move(call));
    const BenchClock::duration took = BenchClock::now() - start;
    // Integer division accepts the whole 2xx range: 204 / 100 is 2.
    if (reply.status / 100 != 2)
        throw std::runtime_error("a bare send failed: " + reply.body.toStdString());
    return took;
}

// A row as the room's table stream delivers it, a millisecond after the one before.
QJsonObject stampedRow(const QString &id, qsizetype index)
{
    QJsonObject row = messageRow(u"room"_s, u"sender"_s, index);
    row.insert(u"id"_s, id);
    // Qt formats down to milliseconds, so three literal zeros fill up the microseconds: index 1234
    // gives 2025-03-05T09:00:01.234000+00:00. The fixed offset is right because seedStart is in
    // UTC.
    row.insert(u"created_at"_s, seedStart.addMSecs(index).toString(u"yyyy-MM-ddTHH:mm:ss.zzz000+00:00"_s));
    return row;
}

QList<QJsonObject> roomRows(qsizetype rows)
{
    QList<QJsonObject> list;
    for (qsizetype i = 0; i < rows; ++i) {
        list.append(stampedRow(u"m%1"_s.arg(i, 6, 10, QLatin1Char('0')), i));
    }
    return list;
}

} // namespace

SendFigures measureSend(test::LocalBackend &backend, qsizetype roomMessages, int repetitions)
{
    BenchChatter a(backend, u"보내는 이"_s);
    BenchChatter b(backend, u"받는 이"_s);
    makeFriends(backend, a.user, b.user);
    const QString room = finish(u"the room to open"_s, a.chat.openDm(b.user.id));
    QJsonArray seed;
    for (qsizetype i = 0; i < roomMessages; ++i)
        seed.append(messageRow(room, a.user.id, i));
    // With no messages to seed, as for the empty room, the write is left out.
    if (!seed.isEmpty())
        serviceWrite(backend, u"messages"_s, seed);

    SendFigures figures{.roomMessages = roomMessages};
    // B listens before the measured sends begin, so setting up the stream is not part of a round.
    ArrivalWaiter waiter(b.chat.watchMessages(room));
    // The seeds share one stamp, so their order is the ids'; a first message says the room is in.
    waiter.expect(u"first"_s);
    finish(u"the first message's send"_s, a.chat.send(room, u"first"_s, newMessageId()));
    (void)waiter.wait();
    // The bare calls carry A's own token, so both kinds of write come from the same user.
    const QByteArray token = a.client->auth().currentSession()->accessToken.toUtf8();
    // The send and the bare call take turns, so that a change of the machine's load between rounds
    // meets both alike.
    for (int round = 0; round < warmUps + repetitions; ++round) {
        // The round's number makes each body unique, so a list that still ends with an older
        // message cannot end the wait.
        const QString body = u"message %1"_s.arg(round);
        waiter.expect(body);
        const BenchClock::time_point start = BenchClock::now();
        finish(u"a message's send"_s, a.chat.send(room, body, newMessageId()));
        // Taken before the wait, since the two events are independent: B's stream may hold the
        // message before A's send is answered. Both figures count from the same start.
        const BenchClock::time_point answered = BenchClock::now();
        const BenchClock::time_point arrived = waiter.wait();
        const QString bareBody = u"bare %1"_s.arg(round);
        waiter.expect(bareBody);
        const BenchClock::duration bare = timedBareSend(backend, token, room, bareBody);
        (void)waiter.wait(); // the room stream settles before the next write
        if (round >= warmUps) {
            figures.toStream.add(arrived - start);
            figures.sendAnswered.add(answered - start);
            figures.bareWrite.add(bare);
        }
    }
    return figures;
}

ReadFigures measureRead(qsizetype rows, int repetitions)
{
    ReadFigures figures{.rows = rows};
    QList<QJsonObject> room = roomRows(rows);
    // The untimed first read gives the reader the rows it is to know, so that round 0 already
    // meets a single new row.
    MessageRowsReader reader;
    (void)reader.read(room);
    for (int round = 0; round < warmUps + repetitions; ++round) {
        // The room grows by one row a round, outside the clock: from 1,000 rows, round 0 reads
        // 1,001 and round 1 reads 1,002. The index goes on from the seeded rows, which keeps the
        // stamps rising.
        room.append(stampedRow(u"new-%1"_s.arg(round), rows + round));
        BenchClock::time_point start = BenchClock::now();
        const qsizetype kept = reader.read(room).size();
        const BenchClock::duration withKnown = BenchClock::now() - start;
        start = BenchClock::now();
        // A temporary reader has no earlier rows to draw on, so it has to convert the whole room.
        const qsizetype fresh = MessageRowsReader().read(room).size();
        const BenchClock::duration afresh = BenchClock::now() - start;
        // Both readers have to return one message per row; otherwise the times would compare
        // unequal work.
        if (kept != fresh || kept != room.size())
            throw std::runtime_error("the readers disagree");
        if (round >= warmUps) {
            figures.withKnownRows.add(withKnown);
            figures.afresh.add(afresh);
        }
    }
    return figures;
}

UnreadFigures measureUnread(test::LocalBackend &backend, qsizetype rooms, qsizetype messages, int repetitions)
{
    BenchChatter reader(backend, u"읽는 이"_s);
    BenchChatter first(backend, u"하나"_s);
    BenchChatter second(backend, u"둘"_s);
    makeFriends(backend, reader.user, first.user);
    makeFriends(backend, reader.user, second.user);
    QStringList roomIds;
    for (qsizetype i = 0; i < rooms; ++i)
        roomIds.append(
            finish(u"a room to be made"_s, reader.chat.createGroup({first.user.id, second.user.id}, std::nullopt)));
    QJsonArray seed;
    // Messages go round the rooms in turn, 100 over 5 rooms making 20 in each, and the two friends
    // alternate as senders. None comes from the reader, whose unread count they are meant to
    // raise. At least one room is needed for the remainder.
    for (qsizetype i = 0; i < messages; ++i)
        seed.append(messageRow(roomIds[i % rooms], (i % 2 == 0 ? first : second).user.id, i));
    serviceWrite(backend, u"messages"_s, seed);

    UnreadFigures figures{.rooms = rooms, .messages = messages};
    for (int round = 0; round < warmUps + repetitions; ++round) {
        const BenchClock::time_point start = BenchClock::now();
        const QList<Conversation> list = finish(u"the rooms' read"_s, reader.chat.conversations());
        // The sum lies inside the timed span. Each round overwrites the total, so the last round's
        // is returned for the caller to compare with the number of messages.
        figures.total = std::accumulate(list.cbegin(), list.cend(), 0,
                                        [](int total, const Conversation &room) { return total + room.unread; });
        if (round >= warmUps)
            figures.fetched.add(BenchClock::now() - start);
    }
    return figures;
}

} // namespace velto::bench
