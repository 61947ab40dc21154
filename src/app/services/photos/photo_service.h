#pragma once

#include "base/user_facing_error.h"
#include "data/photos/photo_store.h"
#include "data/photos/remote_files.h"
#include "images/image_processor.h"
#include "photo_input.h"
#include "repositories/photo_repository.h"

#include <QList>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

// What an attach did: how many photos it added, and the pictures it left out because they could
// not be read, by path in input order.
struct AttachOutcome {
    int added = 0;
    QStringList unreadable;
};

// The photo folder could not take a picture's files, a full disk as a rule; nothing of the
// attach stays. `detail` goes to the log only.
class PhotoNotStored : public UserFacingError
{
public:
    explicit PhotoNotStored(const QString &detail);
};

// The one place where day photos are added, removed and linked to events: a photo record never
// exists without its files, the photo limits hold, and an attach the backend fails is undone.
// Calls may outlive the service object: each takes its own share of the parts it works with.
class PhotoService
{
public:
    // Without remote files (nobody signed in) photos stay on this device and the account limit
    // does not apply.
    PhotoService(std::shared_ptr<PhotoRepository> repository, std::shared_ptr<PhotoStore> store,
                 std::shared_ptr<ImageProcessor> processor, std::shared_ptr<RemoteFiles> remoteFiles);

    // Adds the pictures in order: a picture that cannot be read is left out and named in the
    // outcome. Raises PhotoLimitException before anything is written when the photo list shows a
    // limit passed, and after undoing everything this call wrote when the store finds it passed
    // as the photos are added (another attach got there first); any failure to keep a picture
    // (PhotoNotStored for the photo folder, the backend's SyncException, the local store's
    // StorageError) after undoing everything this call added.
    [[nodiscard]] QCoro::Task<AttachOutcome> attach(QList<PhotoInput> inputs) const;
    // Deletes the record, then its files here and in the storage.
    [[nodiscard]] QCoro::Task<> remove(DayPhoto photo) const;
    // One after the other; the first failure ends it.
    [[nodiscard]] QCoro::Task<> removeAll(QList<DayPhoto> photos) const;
    // None unlinks.
    [[nodiscard]] QCoro::Task<> linkEvent(DayPhoto photo, std::optional<QString> eventId) const;

    // For the attach sheet, which reads taken times before attaching.
    [[nodiscard]] ImageProcessor &imageProcessor() const { return *m_parts.processor; }

    // What a call works with; copied into each call.
    struct Parts {
        std::shared_ptr<PhotoRepository> repository;
        std::shared_ptr<PhotoStore> store;
        std::shared_ptr<ImageProcessor> processor;
        std::shared_ptr<RemoteFiles> remoteFiles;
    };

private:
    Parts m_parts;
};

} // namespace velto
