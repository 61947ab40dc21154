#include "photo_service.h"

#include "data/sync_exception.h"
#include "models/photo_file_name.h"
#include "models/time_range.h"

#include <QHash>
#include <QLoggingCategory>
#include <QUuid>

namespace velto {

namespace {

Q_LOGGING_CATEGORY(photosLog, "velto.photos")

using Parts = PhotoService::Parts;

// Refuses the inputs before anything is written when, by the photo list at hand, they would
// break a limit. The list may be behind the store: the store counts again as it adds them.
[[nodiscard]] QCoro::Task<> checkLimits(const Parts &parts, const QList<PhotoInput> &inputs)
{
    const QList<DayPhoto> stored = co_await firstList(parts.repository->watchAll());
    QHash<QString, int> perEvent;
    for (const DayPhoto &photo : stored) {
        if (photo.eventId)
            ++perEvent[*photo.eventId];
    }
    for (const PhotoInput &input : inputs) {
        if (input.eventId && ++perEvent[*input.eventId] > kPhotosPerEvent)
            throw PhotoLimitException::perEvent();
    }
    if (parts.remoteFiles && stored.size() + inputs.size() > kPhotosPerAccount)
        throw PhotoLimitException::perAccount();
}

// Removes a photo's files: its objects in the storage (failures ignored), then its local files.
// A name of no form of the program's came from outside and names no file of this photo.
[[nodiscard]] QCoro::Task<> removeFiles(const Parts &parts, const QString &fileName)
{
    if (!isPhotoFileName(fileName))
        co_return;
    const QString thumbnail = thumbFileName(fileName);
    if (parts.remoteFiles) {
        QStringList names{fileName, thumbnail};
        co_await parts.remoteFiles->remove(std::move(names));
    }
    co_await parts.store->delete_(fileName);
    co_await parts.store->delete_(thumbnail);
}

// Best effort while another failure is on its way to the caller.
[[nodiscard]] QCoro::Task<> undoFiles(const Parts &parts, const QString &fileName)
{
    try {
        co_await removeFiles(parts, fileName);
    } catch (const std::exception &error) {
        qCWarning(photosLog, "the files of an undone photo stay: %s", error.what());
    }
}

[[nodiscard]] QCoro::Task<> undoAll(const Parts &parts, const QList<DayPhoto> &prepared)
{
    for (const DayPhoto &photo : prepared)
        co_await undoFiles(parts, photo.fileName);
}

// Processes one picture and stores its files here and, when signed in, in the storage. Whatever
// fails leaves none of this picture's files behind, uploaded objects included.
[[nodiscard]] QCoro::Task<QString> storeFiles(const Parts &parts, const ProcessedImage &processed)
{
    const QString fileName = co_await parts.store->writeBytes(processed.photo);
    std::exception_ptr failure;
    try {
        co_await parts.store->writeNamed(thumbFileName(fileName), processed.thumbnail);
        if (parts.remoteFiles) {
            co_await parts.remoteFiles->upload(fileName, processed.photo);
            co_await parts.remoteFiles->upload(thumbFileName(fileName), processed.thumbnail);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await undoFiles(parts, fileName);
        std::rethrow_exception(failure);
    }
    co_return fileName;
}

[[nodiscard]] QCoro::Task<DayPhoto> preparePhoto(const Parts &parts, const PhotoInput &input, MicroDateTime createdAt)
{
    const ProcessedImage processed = co_await parts.processor->process(input.path);
    QString fileName = co_await storeFiles(parts, processed);
    co_return DayPhoto{
        .id = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .day = input.day.date().startOfDay(),
        .fileName = std::move(fileName),
        .createdAt = createdAt,
        .takenAt = input.takenAt ? input.takenAt : processed.takenAt,
        .eventId = input.eventId,
        .visibility = input.visibility,
    };
}

[[nodiscard]] QCoro::Task<int> attachWith(Parts parts, QList<PhotoInput> inputs)
{
    const MicroDateTime base(veltoNow());
    co_await checkLimits(parts, inputs);
    QList<DayPhoto> prepared;
    std::exception_ptr syncFailure;
    for (const PhotoInput &input : std::as_const(inputs)) {
        try {
            // Created-at times one microsecond apart keep the pictures in input order.
            prepared.append(co_await preparePhoto(parts, input, base.addMicroseconds(prepared.size())));
        } catch (const SyncException &) {
            syncFailure = std::current_exception();
            break;
        } catch (const std::exception &error) {
            qCInfo(photosLog, "a picture is skipped: %s", error.what());
        }
    }
    if (!syncFailure && !prepared.isEmpty()) {
        try {
            co_await parts.repository->addWithinLimits(prepared);
        } catch (const SyncException &) {
            syncFailure = std::current_exception();
        }
    }
    if (syncFailure) {
        co_await undoAll(parts, prepared);
        std::rethrow_exception(syncFailure);
    }
    co_return int(prepared.size());
}

[[nodiscard]] QCoro::Task<> removeWith(Parts parts, DayPhoto photo)
{
    co_await parts.repository->delete_(photo.id);
    co_await removeFiles(parts, photo.fileName);
}

[[nodiscard]] QCoro::Task<> removeAllWith(Parts parts, QList<DayPhoto> photos)
{
    for (DayPhoto &photo : photos)
        co_await removeWith(parts, std::move(photo));
}

[[nodiscard]] QCoro::Task<> linkWith(Parts parts, DayPhoto photo, std::optional<QString> eventId)
{
    co_await parts.repository->setEvent(photo.id, std::move(eventId));
}

} // namespace

PhotoService::PhotoService(std::shared_ptr<PhotoRepository> repository, std::shared_ptr<PhotoStore> store,
                           std::shared_ptr<ImageProcessor> processor, std::shared_ptr<RemoteFiles> remoteFiles)
    : m_parts{std::move(repository), std::move(store), std::move(processor), std::move(remoteFiles)}
{
}

QCoro::Task<int> PhotoService::attach(QList<PhotoInput> inputs) const
{
    return attachWith(m_parts, std::move(inputs));
}

QCoro::Task<> PhotoService::remove(DayPhoto photo) const
{
    return removeWith(m_parts, std::move(photo));
}

QCoro::Task<> PhotoService::removeAll(QList<DayPhoto> photos) const
{
    return removeAllWith(m_parts, std::move(photos));
}

QCoro::Task<> PhotoService::linkEvent(DayPhoto photo, std::optional<QString> eventId) const
{
    return linkWith(m_parts, std::move(photo), std::move(eventId));
}

} // namespace velto
