#include "preference_store.h"

#include "base/app_paths.h"
#include "preference_file.h"
#include "serial_worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <QCoro/QCoroFuture>

#include <memory>
#include <utility>

namespace velto {

namespace {

std::unique_ptr<SerialWorker> &workerSlot()
{
    static std::unique_ptr<SerialWorker> worker;
    return worker;
}

// One queue for the whole process: stores opened anew by each caller still keep call order. It
// ends with the application object, after running every job still waiting.
SerialWorker *preferenceWorker()
{
    Q_ASSERT(QCoreApplication::instance() != nullptr);
    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
    std::unique_ptr<SerialWorker> &worker = workerSlot();
    if (!worker) {
        worker = std::make_unique<SerialWorker>();
        qAddPostRoutine([] { workerSlot().reset(); });
    }
    return worker.get();
}

// A free coroutine, so that a store handle may be gone by the time the result arrives.
template <typename T>
[[nodiscard]] QCoro::Task<T> awaited(QFuture<T> future)
{
    co_return co_await future;
}

} // namespace

PreferenceStore::PreferenceStore() : PreferenceStore(QDir(appDataFolder()).filePath(QStringLiteral("preferences.json")))
{
}

PreferenceStore::PreferenceStore(QString filePath) : m_path(std::move(filePath)), m_worker(preferenceWorker()) {}

template <typename T>
QCoro::Task<PrefValue<T>> PreferenceStore::get(const QString &key) const
{
    return awaited(m_worker->run<PrefValue<T>>(
        [path = m_path, key] { return prefValueOf<T>(PreferenceFile(path).read().values, key); }));
}

QCoro::Task<bool> PreferenceStore::change(std::function<void(PreferenceDocument &)> edit) const
{
    return awaited(m_worker->run<bool>([path = m_path, edit = std::move(edit)] {
        const PreferenceFile file(path);
        PreferenceFile::Snapshot found = file.read();
        if (found.state == PreferenceFile::State::unreadable)
            return false;
        const PreferenceDocument before = found.values;
        edit(found.values);
        if (found.values == before && found.state != PreferenceFile::State::corrupt)
            return true;
        return file.write(found.state, found.values);
    }));
}

QCoro::Task<bool> PreferenceStore::set(const QString &key, PrefEntry value) const
{
    return change([key, value = std::move(value)](PreferenceDocument &values) { values.insert(key, value); });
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

QCoro::Task<bool> PreferenceStore::setBool(const QString &key, bool value) const
{
    return set(key, value);
}
QCoro::Task<bool> PreferenceStore::setInt(const QString &key, int value) const
{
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
    return change([key](PreferenceDocument &values) { values.remove(key); });
}

} // namespace velto
