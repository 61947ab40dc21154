#pragma once

#include "data/photos/photo_store.h"
#include "data/photos/remote_files.h"
#include "models/day_photo.h"

#include <QList>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace velto {

// Fetches the files of the account's photos that this device lacks: every thumbnail first, so
// that grids fill quickly, then the full pictures. A file already here is never fetched again.
class PhotoDownloader
{
public:
    PhotoDownloader(std::shared_ptr<PhotoStore> store, std::shared_ptr<RemoteFiles> remoteFiles);

    // Whether at least one file was written. Never raises: a file that cannot be fetched stays
    // missing until the next photo list. Runs may overlap; a name being fetched by one is
    // skipped by the others. The run keeps what it needs alive by itself.
    [[nodiscard]] QCoro::Task<bool> ensure(QList<DayPhoto> photos) const;
    // Writes nothing more: the runs under way end without another file, as when the account they
    // fetch for has signed out.
    void stop() const;

    struct State {
        std::shared_ptr<PhotoStore> store;
        std::shared_ptr<RemoteFiles> remoteFiles;
        QSet<QString> inFlight;
        bool stopped = false;
    };

private:
    std::shared_ptr<State> m_state;
};

} // namespace velto
