#include "bench_case.h"
#include "bench_events.h"
#include "layer_store.h"
#include "raw_event_store.h"

#include "finish.h"
#include "repositories/local_event_repository.h"

#include <QObject>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

const QString kSeries = u"bench-series"_s;

// The layer side: the stored events in the local store, with a watcher on all of them as the
// calendar has. Each run saves the batch, waits for the list that holds it, then deletes it again.
class WatchedStore
{
public:
    WatchedStore(const QString &root, const QList<Event> &stored)
        : m_folder(scratchTemplate(root)), m_database(openLocalStore(m_folder.path())), m_repository(m_database),
          m_stored(stored.size())
    {
        finish(u"the stored events to be saved"_s, m_repository.saveAll(stored));
        m_repository.watchAll().listen(&m_owner, [this](const QList<Event> &events) { delivered(events); });
        waitUntil(u"the list of the stored events"_s, [this] { return m_size == m_stored; });
    }

    double run(Stopwatch &stopwatch, const QList<Event> &batch)
    {
        m_expected = m_stored + batch.size();
        m_measured.reset();
        m_stopwatch = &stopwatch;
        stopwatch.start();
        finish(u"the batch's save"_s, m_repository.saveAll(batch));
        waitUntil(u"the list with the batch"_s, [this] { return m_measured.has_value(); });

        finish(u"the batch's removal"_s, m_repository.deleteSeries(kSeries));
        waitUntil(u"the list without the batch"_s, [this] { return m_size == m_stored; });
        return *m_measured;
    }

private:
    void delivered(const QList<Event> &events)
    {
        m_size = events.size();
        if (m_stopwatch != nullptr && m_size == m_expected)
            m_measured = std::exchange(m_stopwatch, nullptr)->stop();
    }

    QTemporaryDir m_folder;
    std::shared_ptr<LocalDatabase> m_database;
    LocalEventRepository m_repository;
    const qsizetype m_stored;
    // Ends the subscription first when the store goes.
    QObject m_owner;
    qsizetype m_size = -1;
    qsizetype m_expected = -1;
    Stopwatch *m_stopwatch = nullptr;
    std::optional<double> m_measured;
};

// The raw side: the same file content; each run writes the batch in one transaction and reads
// its rows back into events, then deletes the batch again.
class RereadStore
{
public:
    RereadStore(const QString &root, const QList<Event> &stored)
        : m_folder(scratchTemplate(root)), m_store(createCurrentFile(m_folder.path()))
    {
        (void)m_store.saveAll(stored);
    }

    double run(Stopwatch &stopwatch, const QList<Event> &batch)
    {
        stopwatch.start();
        const QList<Event> events = m_store.readRows(m_store.saveAll(batch));
        const double milliseconds = stopwatch.stop();
        require(events.size() == batch.size(), "the raw side read the batch back");

        m_store.deleteSeries(kSeries);
        return milliseconds;
    }

private:
    QTemporaryDir m_folder;
    RawEventStore m_store;
};

} // namespace

BenchCase batchCase(const BenchSizes &sizes, const QString &root)
{
    const QList<Event> stored = storedEvents(sizes.stored);
    const auto batch = std::make_shared<const QList<Event>>(repeatedEvent(kSeries, sizes.batch));
    const auto watched = std::make_shared<WatchedStore>(root, stored);
    const auto reread = std::make_shared<RereadStore>(root, stored);
    return BenchCase{
        .label = u"(b) %1-date saveAll, %2 stored, watched"_s.arg(sizes.batch).arg(sizes.stored),
        .layer = [watched, batch](Stopwatch &stopwatch, int) { return watched->run(stopwatch, *batch); },
        .raw = [reread, batch](Stopwatch &stopwatch, int) { return reread->run(stopwatch, *batch); },
        .aim = {u"<= 1.5x raw"_s, [](double layerMs, double rawMs) { return layerMs <= 1.5 * rawMs; }},
    };
}

} // namespace velto::bench
