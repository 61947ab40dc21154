#include "photo_service.h"

#include "base/file_error.h"
#include "data/sync_exception.h"
#include "models/photo_file_name.h"
#include "models/time_range.h"

#include <QHash>
#include <QLoggingCategory>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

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

[[nodiscard]] DayPhoto photoOf(const PhotoInput &input, const ProcessedImage &processed, QString fileName,
                               MicroDateTime createdAt)
{
    return DayPhoto{
        .id = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .day = input.day,
        .fileName = std::move(fileName),
        .createdAt = createdAt,
        .takenAt = input.takenAt ? input.takenAt : processed.takenAt,
        .eventId = input.eventId,
        .visibility = input.visibility,
    };
}

// The picture made fit for keeping, or none when it cannot be read: it is then left out.
[[nodiscard]] QCoro::Task<std::optional<ProcessedImage>> readPicture(const Parts &parts, const QString &path)
{
    try {
        co_return co_await parts.processor->process(path);
    } catch (const std::exception &error) {
        qCInfo(photosLog, "a picture is skipped: %s", error.what());
    }
    co_return std::nullopt;
}

[[nodiscard]] QCoro::Task<AttachOutcome> attachWith(Parts parts, QList<PhotoInput> inputs)
{
    const MicroDateTime base(veltoNow());
    co_await checkLimits(parts, inputs);
    QList<DayPhoto> prepared;
    QStringList unreadable;
    std::exception_ptr failure;
    try {
        for (const PhotoInput &input : std::as_const(inputs)) {
            const std::optional<ProcessedImage> processed = co_await readPicture(parts, input.path);
            if (!processed) {
                unreadable.append(input.path);
                continue;
            }
            // A picture that was read but cannot be kept fails the whole attach: the next one
            // would meet the same full disk or refusing backend.
            QString fileName = co_await storeFiles(parts, *processed);
            // Created-at times one microsecond apart keep the pictures in input order.
            prepared.append(photoOf(input, *processed, std::move(fileName), base.addMicroseconds(prepared.size())));
        }
        if (!prepared.isEmpty())
            co_await parts.repository->addWithinLimits(prepared);
    } catch (const FileError &error) {
        failure = std::make_exception_ptr(PhotoNotStored(QString::fromUtf8(error.what())));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        co_await undoAll(parts, prepared);
        std::rethrow_exception(failure);
    }
    co_return AttachOutcome{.added = int(prepared.size()), .unreadable = unreadable};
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

PhotoNotStored::PhotoNotStored(const QString &detail)
    : UserFacingError(u"사진을 저장하지 못했어요. 저장 공간을 확인해 주세요."_s, detail)
{
}

PhotoService::PhotoService(std::shared_ptr<PhotoRepository> repository, std::shared_ptr<PhotoStore> store,
                           std::shared_ptr<ImageProcessor> processor, std::shared_ptr<RemoteFiles> remoteFiles)
    : m_parts{std::move(repository), std::move(store), std::move(processor), std::move(remoteFiles)}
{
}

QCoro::Task<AttachOutcome> PhotoService::attach(QList<PhotoInput> inputs) const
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
