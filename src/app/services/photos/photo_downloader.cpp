/*
 * Works through the wanted names one at a time: skips a name another run holds, marks it,
 * downloads it if the store lacks it and writes it. All runs of a downloader and stop() share one
 * State, which has no lock, so they have to stay on one thread.
 */
#include "photo_downloader.h"

#include "models/photo_file_name.h"

#include <QLoggingCategory>
#include <QStringList>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(downloadLog, "velto.photos.download")

// Marks a name as being fetched for as long as it lives, however the fetch ends.
class InFlight
{
public:
    InFlight(PhotoDownloader::State &state, QString name) : m_state(state), m_name(std::move(name))
    {
        m_state.inFlight.insert(m_name);
    }
    ~InFlight() { m_state.inFlight.remove(m_name); }
    // A copy's destructor would clear the mark while the first one is still fetching.
    InFlight(const InFlight &) = delete;
    InFlight &operator=(const InFlight &) = delete;

private:
    PhotoDownloader::State &m_state;
    QString m_name;
};

// Names of no form the program writes are outside input and never fetched: the photo shows as
// missing.
[[nodiscard]] QStringList namesToFetch(const QList<DayPhoto> &photos)
{
    QStringList thumbnails;
    QStringList pictures;
    for (const DayPhoto &photo : photos) {
        if (!isPhotoFileName(photo.fileName))
            continue;
        thumbnails.append(thumbFileName(photo.fileName));
        pictures.append(photo.fileName);
    }
    // Photos a and b give both thumbnails, then picture a and picture b.
    return thumbnails + pictures;
}

// Whether the file was written.
[[nodiscard]] QCoro::Task<bool> fetch(PhotoDownloader::State &state, const QString &name)
{
    if (co_await state.store->exists(name))
        co_return false;
    const std::optional<QByteArray> bytes = co_await state.remoteFiles->download(name);
    // Checked again because stop() may have been called while the download was awaited.
    if (!bytes || state.stopped)
        co_return false;
    co_await state.store->writeNamed(name, *bytes);
    co_return true;
}

// Holding the shared pointer by value keeps the state alive for the marks and the loop even when
// the downloader has gone.
[[nodiscard]] QCoro::Task<bool> ensureWith(std::shared_ptr<PhotoDownloader::State> state, QList<DayPhoto> photos)
{
    bool wrote = false;
    const QStringList names = namesToFetch(photos);
    for (const QString &name : names) {
        if (state->stopped)
            break;
        if (state->inFlight.contains(name))
            continue;
        // Nothing is awaited between the test above and this mark, so two overlapping runs cannot
        // both take the name. The mark goes at the end of each round, failed or not, and a later
        // run may try again.
        const InFlight mark(*state, name);
        try {
            if (co_await fetch(*state, name))
                wrote = true;
        } catch (const std::exception &error) {
            qCInfo(downloadLog, "a photo file stays missing for now: %s", error.what());
        }
    }
    co_return wrote;
}

} // namespace

PhotoDownloader::PhotoDownloader(std::shared_ptr<PhotoStore> store, std::shared_ptr<RemoteFiles> remoteFiles)
    : m_state(std::make_shared<State>(State{std::move(store), std::move(remoteFiles), {}}))
{
}

QCoro::Task<bool> PhotoDownloader::ensure(QList<DayPhoto> photos) const
{
    return ensureWith(m_state, std::move(photos));
}

void PhotoDownloader::stop() const
{
    // Nothing here lowers the flag again: a later ensure() ends at its first name and gives false.
    m_state->stopped = true;
}

} // namespace velto
