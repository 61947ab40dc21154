/*
 * Times single saves of one event list through the local store's repository and through plain
 * sqlite3, cutting each run into ten parts that go to the same file. A side makes its store at
 * part 0, times one slice per part, then checks the row count and drops the store after the last
 * part. The store lives in the side between calls, so the parts have to come in order from 0 to 9.
 * Making, counting and dropping the store stay outside the stopwatch.
 */
#include "bench_case.h"
#include "bench_events.h"
#include "layer_store.h"
#include "raw_event_store.h"

#include "finish.h"
#include "repositories/local_event_repository.h"

#include <QTemporaryDir>

#include <span>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// Each part is a few hundred milliseconds of saves on this machine's disk.
constexpr int kParts = 10;

std::span<const Event> partOf(const QList<Event> &events, int part)
{
    // Multiplying before dividing leaves no gap or overlap, as each part's end is the next one's
    // begin. With 10000 events part 3 is [3000, 4000); with 25, part 0 is [0, 2) and part 1 is [2,
    // 5).
    const qsizetype begin = events.size() * part / kParts;
    const qsizetype end = events.size() * (part + 1) / kParts;
    // The span borrows the list's memory, so the list has to outlive it unchanged; SavesSide holds
    // it as a shared const list.
    return {events.constData() + begin, static_cast<std::size_t>(end - begin)};
}

// The task keeps only a reference and a span, so the repository and the events must stay alive
// until it has finished.
[[nodiscard]] QCoro::Task<> saveEach(EventRepository &repository, std::span<const Event> events)
{
    for (const Event &event : events) {
        // The next save starts only once this one has completed, so no two saves of the loop
        // overlap.
        auto saved = repository.save(event);
        co_await std::move(saved);
    }
}

// A fresh current file in the local store, saved to as the program saves: awaited, one by one.
struct LayerStore {
    explicit LayerStore(const QString &root)
        : folder(scratchTemplate(root)), database(openLocalStore(folder.path())), repository(database)
    {
    }
    void save(std::span<const Event> events) { finish(u"the saves"_s, saveEach(repository, events)); }
    [[nodiscard]] qint64 count() { return countEvents(*database); }

    // Destroyed in reverse order: the repository and this handle on the database go before the
    // folder is deleted.
    QTemporaryDir folder;
    std::shared_ptr<LocalDatabase> database;
    LocalEventRepository repository;
};

// The same fresh file, saved to with plain sqlite3 calls.
struct RawStore {
    explicit RawStore(const QString &root) : folder(scratchTemplate(root)), store(createCurrentFile(folder.path())) {}
    void save(std::span<const Event> events)
    {
        for (const Event &event : events)
            store.save(event);
    }
    [[nodiscard]] qint64 count() { return store.count(); }

    // Declared before the store, so the connection closes before the folder is deleted.
    QTemporaryDir folder;
    RawEventStore store;
};

// One side: its store is made before a run's first part, and checked and dropped after its last.
template <typename Store>
class SavesSide
{
public:
    SavesSide(QString root, std::shared_ptr<const QList<Event>> events, const char *storedEvery)
        : m_root(std::move(root)), m_events(std::move(events)), m_storedEvery(storedEvery)
    {
    }

    double run(Stopwatch &stopwatch, int part)
    {
        if (part == 0)
            m_store = std::make_unique<Store>(m_root);
        const std::span<const Event> events = partOf(*m_events, part);
        stopwatch.start();
        m_store->save(events);
        const double milliseconds = stopwatch.stop();
        if (part == kParts - 1) {
            // A save whose id is already present updates that row, so the count matches only when
            // the ids all differ and every save has landed.
            require(m_store->count() == m_events->size(), m_storedEvery);
            m_store.reset();
        }
        return milliseconds;
    }

private:
    const QString m_root;
    const std::shared_ptr<const QList<Event>> m_events;
    const char *const m_storedEvery;
    std::unique_ptr<Store> m_store;
};

} // namespace

BenchCase savesCase(const BenchSizes &sizes, const QString &root)
{
    // Both sides read one shared list, and the lambdas own the sides, so everything lives as long
    // as the returned case. By the aim below, 109 ms against 100 ms raw passes and 111 ms does
    // not.
    const auto events = std::make_shared<const QList<Event>>(storedEvents(sizes.saves));
    const auto layer = std::make_shared<SavesSide<LayerStore>>(root, events, "the layer stored every event");
    const auto raw = std::make_shared<SavesSide<RawStore>>(root, events, "the raw side stored every event");
    return BenchCase{
        .label = u"(a) %1 saves, each awaited"_s.arg(sizes.saves),
        .layer = [layer](Stopwatch &stopwatch, int part) { return layer->run(stopwatch, part); },
        .raw = [raw](Stopwatch &stopwatch, int part) { return raw->run(stopwatch, part); },
        .aim = {u"<= 1.1x raw"_s, [](double layerMs, double rawMs) { return layerMs <= 1.1 * rawMs; }},
        .parts = kParts,
    };
}

} // namespace velto::bench
