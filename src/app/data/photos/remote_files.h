#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

namespace velto {

// The signed-in user's picture files in the backend's file storage, by file name. A name that is
// not of a form the program writes (isPhotoFileName) is never uploaded, fetched or removed.
class RemoteFiles
{
public:
    virtual ~RemoteFiles() = default;

    // Stores the JPEG bytes under `name`, replacing an object there. Raises SyncException.
    [[nodiscard]] virtual QCoro::Task<> upload(QString name, QByteArray bytes) = 0;
    // None on any failure: a missing object, no network, a refusal.
    [[nodiscard]] virtual QCoro::Task<std::optional<QByteArray>> download(QString name) = 0;
    // Removes the objects with one request; an empty list sends nothing. Never fails.
    [[nodiscard]] virtual QCoro::Task<> remove(QStringList names) = 0;
};

} // namespace velto
