/*
 * Offers typed, asynchronous reads and writes of a preference file. A call packs its path and what
 * it needs into a job for the single worker of a process-wide queue, and the job works on the
 * cache there while the caller awaits the future. Every write, from a single value to a removal,
 * ends in edit(), which turns a list of changes into one file update. Stores must be created on
 * the application's thread while the application object exists, since creating one may create the
 * queue.
 */
#include "preference_store.h"

#include "base/app_paths.h"
#include "preference_cache.h"
#include "preference_folder_watch.h"
#include "serial_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <QCoro/QCoroFuture>

#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

// One queue for the whole process: stores opened anew by each caller still keep call order and
// share what was read. It ends with the application object, after running every job still waiting.
struct PreferenceQueue {
    // Worker thread only, but for noteChange.
    PreferenceCache cache;
    // UI thread only.
    PreferenceFolderWatch watch{[this] { cache.noteChange(); }};
    // Declared last, so that it ends first and its last jobs still find the cache.
    SerialWorker worker;
};

namespace {

std::unique_ptr<PreferenceQueue> &queueSlot()
{
    static std::unique_ptr<PreferenceQueue> queue;
    return queue;
}

PreferenceQueue *preferenceQueue()
{
    Q_ASSERT(QCoreApplication::instance() != nullptr);
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    std::unique_ptr<PreferenceQueue> &queue = queueSlot();
    if (!queue) {
        queue = std::make_unique<PreferenceQueue>();
        // Qt runs this when the application object is destroyed. The slot is then empty, so a
        // store made under a later application object would start a new queue and register again.
        qAddPostRoutine([] { queueSlot().reset(); });
    }
    return queue.get();
}

// A free coroutine, so that a store handle may be gone by the time the result arrives.
template <typename T>
[[nodiscard]] QCoro::Task<T> awaited(QFuture<T> future)
{
    co_return co_await future;
}

} // namespace

PreferenceStore::PreferenceStore() : PreferenceStore(QDir(appDataFolder()).filePath(u"preferences.json"_s)) {}

PreferenceStore::PreferenceStore(QString filePath) : m_path(std::move(filePath)), m_queue(preferenceQueue())
{
    m_queue->watch.watchFolderOf(m_path);
}

template <typename T>
QCoro::Task<PrefValue<T>> PreferenceStore::get(const QString &key) const
{
    // The job copies the path and key but only points at the cache, which the queue keeps until
    // its worker has ended.
    return awaited(m_queue->worker.run<PrefValue<T>>(
        [cache = &m_queue->cache, path = m_path, key] { return prefValueOf<T>(cache->known(path).values, key); }));
}

// Tells whether the document changed: setting a key to the value it already holds gives false, as
// does removing an absent key.
bool PreferenceStore::apply(PreferenceDocument &values, const PrefChange &change)
{
    const auto &[key, value] = change;
    if (!value) {
        // Asked first: removing from a shared map copies it whole, even for a key it lacks.
        if (!values.contains(key))
            return false;
        values.remove(key);
        return true;
    }
    const auto found = values.constFind(key);
    if (found != values.constEnd() && found.value() == *value)
        return false;
    values.insert(key, *value);
    return true;
}

QCoro::Task<bool> PreferenceStore::set(const QString &key, PrefEntry value) const
{
    return setAll({{key, std::move(value)}});
}

QCoro::Task<bool> PreferenceStore::setAll(QList<PrefChange> changes) const
{
    // Ignores the stored document, as the changes are fixed at the call. They are applied in list
    // order, so with two for one key the later wins, and all reach the file in one write.
    return edit([changes = std::move(changes)](const PreferenceDocument &) { return changes; });
}

QCoro::Task<bool> PreferenceStore::edit(PrefEdit edit) const
{
    const PreferenceFile::Edit change = [edit = std::move(edit)](PreferenceDocument &values) {
        // Runs on the worker, with the document as just read under the file's lock, so the edit
        // must not touch UI state.
        const QList<PrefChange> changes = edit(values);
        bool altered = false;
        // apply() stands first so that it runs for every change: after one that alters, the
        // reverse order would skip the rest.
        for (const PrefChange &one : changes)
            altered = apply(values, one) || altered;
        return altered;
    };
    return awaited(m_queue->worker.run<bool>(
        [cache = &m_queue->cache, path = m_path, change] { return cache->change(path, change); }));
}

QCoro::Task<PrefValue<bool>> PreferenceStore::getBool(const QString &key) const
{
    return get<bool>(key);
}
QCoro::Task<PrefValue<int>> PreferenceStore::getInt(const QString &key) const
{
    return get<int>(key);
}
QCoro::Task<PrefValue<qint64>> PreferenceStore::getInt64(const QString &key) const
{
    return get<qint64>(key);
}
QCoro::Task<PrefValue<double>> PreferenceStore::getDouble(const QString &key) const
{
    return get<double>(key);
}
QCoro::Task<PrefValue<QString>> PreferenceStore::getString(const QString &key) const
{
    return get<QString>(key);
}
QCoro::Task<PrefValue<QStringList>> PreferenceStore::getStringList(const QString &key) const
{
    return get<QStringList>(key);
}

QCoro::Task<std::optional<PreferenceDocument>> PreferenceStore::getAll() const
{
    return awaited(m_queue->worker.run<std::optional<PreferenceDocument>>(
        [cache = &m_queue->cache, path = m_path]() -> std::optional<PreferenceDocument> {
            const PreferenceFile::Snapshot &snapshot = cache->known(path);
            // A missing file gives an empty document; one that is corrupt or cannot be read gives
            // none, so the caller can tell the two cases apart.
            if (snapshot.state == PreferenceFile::State::corrupt || snapshot.state == PreferenceFile::State::unreadable)
                return std::nullopt;
            return snapshot.values;
        }));
}

QCoro::Task<bool> PreferenceStore::setBool(const QString &key, bool value) const
{
    return set(key, value);
}
QCoro::Task<bool> PreferenceStore::setInt(const QString &key, int value) const
{
    // Widened, as the document has no 32-bit entry; getInt() checks the range on the way back.
    return set(key, qint64{value});
}
QCoro::Task<bool> PreferenceStore::setInt64(const QString &key, qint64 value) const
{
    return set(key, value);
}
QCoro::Task<bool> PreferenceStore::setDouble(const QString &key, double value) const
{
    return set(key, value);
}
QCoro::Task<bool> PreferenceStore::setString(const QString &key, const QString &value) const
{
    return set(key, value);
}
QCoro::Task<bool> PreferenceStore::setStringList(const QString &key, const QStringList &value) const
{
    return set(key, value);
}

QCoro::Task<bool> PreferenceStore::remove(const QString &key) const
{
    return setAll({{key, std::nullopt}});
}

QCoro::Task<bool> PreferenceStore::editStringList(const QString &key,
                                                  std::function<QStringList(QStringList)> edit) const
{
    return this->edit([key, edit = std::move(edit)](const PreferenceDocument &stored) -> QList<PrefChange> {
        // An absent key or one of another type gives the edit an empty list, and the result is
        // then stored as a list.
        return {{key, edit(prefValueOf<QStringList>(stored, key).valueOr({}))}};
    });
}

} // namespace velto
