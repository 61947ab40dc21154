/*
 * Speaks JSON frames to the shared local backend over one WebSocket and lets a test wait for the
 * answers. The constructor's message handler appends what arrives to m_frames, and the waiting
 * methods look through that list. A request goes out through push, whose ref replyTo matches; join
 * and roundTrip combine the two. take, takeAll and replyTo remove what they find, whereas waitFor
 * and waitForAll count and leave the frames in place.
 */
#include "phoenix_test_client.h"

#include "support/local_backend.h"
#include "support/wait_until.h"

#include <QJsonDocument>
#include <QUrlQuery>

#include <stdexcept>

namespace velto::test {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr std::chrono::milliseconds kWait{10'000};

// Counts the kept frames that pass a test, each frame that arrives tested once: a bulk's thousands
// of frames come in over as many looks.
class PassingFrames
{
public:
    PassingFrames(const QList<QJsonObject> &frames, const PhoenixTestClient::FrameTest &test)
        : m_frames(frames), m_test(test)
    {
    }

    [[nodiscard]] qsizetype count()
    {
        // Starts where the last look ended: with 3 frames looked at and 5 in the list, just those
        // at index 3 and 4 are tested. This holds while frames are only appended; taking one out
        // in between would shift untested frames below m_looked.
        m_passed += std::count_if(m_frames.begin() + m_looked, m_frames.end(), m_test);
        m_looked = m_frames.size();
        return m_passed;
    }

private:
    const QList<QJsonObject> &m_frames;
    const PhoenixTestClient::FrameTest &m_test;
    qsizetype m_looked = 0;
    qsizetype m_passed = 0;
};

} // namespace

PhoenixTestClient::PhoenixTestClient(const QByteArray &apiKey, const QByteArray &accessToken, const QString &version)
{
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, [this](const QString &message) {
        // A message that is not a JSON object, such as an array, becomes an empty object here; it
        // is still kept and counted, but matches no named topic or event.
        m_frames.append(QJsonDocument::fromJson(message.toUtf8()).object());
        ++m_received;
    });
    QUrl url = LocalBackend::shared().url();
    url.setScheme(u"ws"_s);
    url.setPath(u"/realtime/v1/websocket"_s);
    QUrlQuery query;
    query.addQueryItem(u"apikey"_s, QString::fromUtf8(apiKey));
    if (!accessToken.isEmpty()) {
        query.addQueryItem(u"access_token"_s, QString::fromUtf8(accessToken));
    }
    query.addQueryItem(u"vsn"_s, version);
    url.setQuery(query);
    // Either signal sets this, so a refused handshake ends the wait too and leaves a client whose
    // isOpen() is false; the throw is for silence alone. The lambdas refer to this local, so it is
    // declared before `waiting` and outlives both connections.
    bool answered = false;
    const QObject waiting; // ends both connections below with this constructor
    QObject::connect(&m_socket, &QWebSocket::connected, &waiting, [&answered] { answered = true; });
    QObject::connect(&m_socket, &QWebSocket::disconnected, &waiting, [&answered] { answered = true; });
    m_socket.open(url);
    if (!waitUntil([&answered] { return answered; }, kWait)) {
        throw std::runtime_error("the realtime socket neither opened nor closed");
    }
}

std::optional<QWebSocketProtocol::CloseCode> PhoenixTestClient::waitForClose()
{
    // Looks at the state instead of waiting for a signal, so a socket that closed earlier gives
    // its code at once.
    if (!waitUntil([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, kWait)) {
        return std::nullopt;
    }
    return m_socket.closeCode();
}

QString PhoenixTestClient::push(const QString &topic, const QString &event, const QJsonObject &payload)
{
    // Counts up from "1" with each push, so a ref names one frame of this client and replyTo can
    // tell replies apart.
    const QString ref = QString::number(++m_lastRef);
    const QJsonObject frame{{u"topic"_s, topic}, {u"event"_s, event}, {u"payload"_s, payload}, {u"ref"_s, ref}};
    m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
    return ref;
}

QString PhoenixTestClient::pushJoin(const QString &topic, const QJsonArray &changes, const QByteArray &accessToken)
{
    QJsonObject payload{{u"config"_s, QJsonObject{{u"postgres_changes"_s, changes}}}};
    if (!accessToken.isEmpty()) {
        payload.insert(u"access_token"_s, QString::fromUtf8(accessToken));
    }
    return push(topic, u"phx_join"_s, payload);
}

QJsonObject PhoenixTestClient::join(const QString &topic, const QJsonArray &changes, const QByteArray &accessToken)
{
    return replyTo(pushJoin(topic, changes, accessToken));
}

bool PhoenixTestClient::roundTrip()
{
    return replyTo(push(u"phoenix"_s, u"heartbeat"_s)).value(u"status"_s) == u"ok"_s;
}

QJsonObject PhoenixTestClient::replyTo(const QString &ref)
{
    const std::optional<QJsonObject> reply = take([&ref](const QJsonObject &frame) {
        return frame.value(u"event"_s) == u"phx_reply"_s && frame.value(u"ref"_s) == ref;
    });
    return reply ? reply->value(u"payload"_s).toObject() : QJsonObject();
}

std::optional<QJsonObject> PhoenixTestClient::take(const FrameTest &test)
{
    // Frames are only appended while waiting: each is looked at once, not again at every look.
    std::optional<QJsonObject> taken;
    qsizetype looked = 0;
    (void)waitWhileMoving(
        [&] {
            const auto match = std::find_if(m_frames.begin() + looked, m_frames.end(), test);
            looked = m_frames.size();
            if (match != m_frames.end()) {
                taken = *match;
                m_frames.erase(match);
            }
            return taken.has_value();
        },
        [this] { return m_received; }, kWait);
    return taken;
}

QList<QJsonObject> PhoenixTestClient::takeAll(const FrameTest &test)
{
    QList<QJsonObject> taken;
    // Copies the matches in arrival order before removing them. The test runs again for the
    // removal, so it must give the same answer both times.
    std::copy_if(m_frames.begin(), m_frames.end(), std::back_inserter(taken), test);
    m_frames.removeIf(test);
    return taken;
}

bool PhoenixTestClient::waitFor(const FrameTest &test, qsizetype count, std::chrono::milliseconds time)
{
    PassingFrames passing(m_frames, test);
    return waitUntil([&] { return passing.count() >= count; }, time);
}

MovingWait PhoenixTestClient::waitForAll(const FrameTest &test, qsizetype count)
{
    PassingFrames passing(m_frames, test);
    // Shared by both lambdas: the first stores its count, the second reports it as progress.
    // Frames that fail the test thus do not prolong this wait, unlike in take, where m_received
    // moves with any frame.
    qsizetype passed = 0;
    return waitWhileMoving(
        [&] {
            passed = passing.count();
            return passed >= count;
        },
        [&] { return passed; });
}

PhoenixTestClient::FrameTest onTopic(const QString &topic, const QString &event)
{
    return [topic, event](const QJsonObject &frame) {
        return frame.value(u"topic"_s) == topic && frame.value(u"event"_s) == event;
    };
}

QJsonObject changesOf(const QString &table, const QString &event, const QString &filter)
{
    QJsonObject entry{{u"event"_s, event}, {u"schema"_s, u"public"_s}, {u"table"_s, table}};
    if (!filter.isEmpty()) {
        entry.insert(u"filter"_s, filter);
    }
    return entry;
}

} // namespace velto::test
