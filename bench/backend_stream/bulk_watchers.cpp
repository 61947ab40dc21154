/*
 * Counts and times the inserts of one bulk as they reach several realtime clients on a second
 * thread. The constructor moves a Clients object to that thread and blocks until its open has
 * signed in and subscribed every watch, or throws. From then on the channel callbacks write to
 * m_arrivals by watch index, while arrivals copies that list from the calling thread; m_mutex
 * guards both. The destructor stops the thread, which also deletes the clients.
 */
#include "bulk_watchers.h"

#include "bench_client.h"

#include "data/backend/realtime_channel.h"
#include "data/backend/realtime_client.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

constexpr std::chrono::milliseconds subscribeTimeout = 30s;

} // namespace

// The watchers' clients: made, used and deleted on the watchers' thread.
class BulkWatchers::Clients : public QObject
{
public:
    Clients(BulkWatchers &watchers, const QString &bulkPrefix) : m_watchers(watchers), m_bulkPrefix(bulkPrefix) {}

    // Why a watch could not be subscribed; empty when all are.
    QString open(const test::LocalBackend &backend, const QList<Watch> &watches)
    {
        try {
            for (qsizetype index = 0; index < watches.size(); ++index)
                subscribe(*m_clients.emplace_back(std::make_unique<BenchClient>(backend, watches[index].user)),
                          watches[index], index);
        } catch (const std::exception &failure) {
            // This runs inside an event handler of the watchers' thread, where an exception must
            // not escape, so it goes back as text and the constructor throws it again on its own
            // thread.
            return QString::fromUtf8(failure.what());
        }
        QEventLoop loop;
        QTimer::singleShot(subscribeTimeout, &loop, &QEventLoop::quit);
        // Each channel answers on its own turn of the loop; the wait ends with the last, or a failure.
        m_wake = [&] {
            if (m_subscribed == watches.size() || !m_failure.isEmpty())
                loop.quit();
        };
        // Answers that came before m_wake was set are already counted, so the loop starts only if
        // something is still awaited.
        if (m_subscribed < watches.size() && m_failure.isEmpty())
            loop.exec();
        // The callback refers to the local loop, and later status changes would call it after the
        // loop is gone.
        m_wake = nullptr;
        if (!m_failure.isEmpty())
            return m_failure;
        return m_subscribed == watches.size() ? QString() : u"a watch was not subscribed in time"_s;
    }

private:
    void subscribe(BenchClient &client, const Watch &watch, qsizetype index)
    {
        backend::RealtimeChannel *channel = client->realtime().channel(u"bulk-%1"_s.arg(index));
        backend::PostgresChangesFilter filter{.event = u"INSERT"_s, .table = u"events"_s};
        if (watch.ownRowsOnly)
            filter.filter = backend::eqFilter(u"user_id"_s, watch.user.id);
        // Handler and status connection are in place before subscribe, so no early answer or
        // change is missed.
        channel->onPostgresChanges(filter, [this, index](const backend::PostgresChange &change) {
            if (change.record.value("id"_L1).toString().startsWith(m_bulkPrefix))
                arrived(index);
        });
        connect(channel, &backend::RealtimeChannel::statusChanged, this,
                [this](backend::ChannelStatus status, const QString &detail) {
                    if (status == backend::ChannelStatus::subscribed)
                        ++m_subscribed;
                    else
                        m_failure = detail;
                    if (m_wake)
                        m_wake();
                });
        channel->subscribe();
    }

    void arrived(qsizetype index)
    {
        // Taken before the lock, so that waiting for a reader of the arrivals does not count as
        // delivery time.
        const BenchClock::time_point now = BenchClock::now();
        const QMutexLocker locker(&m_watchers.m_mutex);
        BulkArrivals &arrivals = m_watchers.m_arrivals[index];
        ++arrivals.count;
        if (!arrivals.first)
            arrivals.first = now;
        arrivals.last = now;
    }

    BulkWatchers &m_watchers;
    QString m_bulkPrefix;
    std::vector<std::unique_ptr<BenchClient>> m_clients;
    qsizetype m_subscribed = 0;
    QString m_failure;
    std::function<void()> m_wake;
};

BulkWatchers::BulkWatchers(const test::LocalBackend &backend, const QList<Watch> &watches, const QString &bulkPrefix)
    : m_arrivals(watches.size())
{
    // Deleted on its thread as the thread ends.
    auto *clients = new Clients(*this, bulkPrefix);
    clients->moveToThread(&m_thread);
    // The constructor's failure path and the destructor both rely on this connection to free the
    // clients.
    QObject::connect(&m_thread, &QThread::finished, clients, &QObject::deleteLater);
    m_thread.start();
    QString failure;
    QMetaObject::invokeMethod(
        clients, [&] { return clients->open(backend, watches); }, Qt::BlockingQueuedConnection, &failure);
    // A constructor that throws gets no destructor call, and a QThread must not be destroyed while
    // it runs, so the thread is stopped here first.
    if (!failure.isEmpty()) {
        m_thread.quit();
        m_thread.wait();
        throw std::runtime_error("the bulk's watchers: " + failure.toStdString());
    }
}

BulkWatchers::~BulkWatchers()
{
    m_thread.quit();
    m_thread.wait();
}

QList<BulkArrivals> BulkWatchers::arrivals() const
{
    const QMutexLocker locker(&m_mutex);
    return m_arrivals;
}

} // namespace velto::bench
