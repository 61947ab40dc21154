#pragma once

#include "data/photos/photo_store.h"
#include "data/photos/remote_files.h"
#include "images/image_processor.h"
#include "repositories/calendar_repositories.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace velto {

// Copies what was kept on this device without an account (events, colour themes, memos and
// photos) into the signed-in user's account. The local data is only read. Ids are kept and memos
// go by their day, so a second run adds no duplicates: it finishes what a failed one left.
class LocalImporter
{
public:
    struct Parts {
        // None on a device nobody used without an account: there is nothing to count or copy.
        std::optional<CalendarRepositories> local;
        CalendarRepositories account;
        std::shared_ptr<PhotoStore> store;
        std::shared_ptr<ImageProcessor> processor;
        // None: photos are neither counted nor copied.
        std::shared_ptr<RemoteFiles> remoteFiles;
    };

    explicit LocalImporter(Parts parts);

    // Local events plus memos plus, with remote files, photos; themes are not counted, and items
    // the account already holds count all the same.
    [[nodiscard]] QCoro::Task<int> countImportable() const;
    // Copies everything and gives the events and memos written plus the photos copied. The first
    // SyncException ends it; what was copied before stays in the account.
    [[nodiscard]] QCoro::Task<int> run() const;

private:
    Parts m_parts;
};

} // namespace velto
