#pragma once

#include "backend_client.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

namespace velto::backend {

// Objects in the storage buckets of the project, always acting for the signed-in user.
class StorageClient
{
public:
    explicit StorageClient(BackendClient &http) : m_http(http) {}

    // Writes the object, replacing one at the same path.
    [[nodiscard]] QCoro::Task<> upload(QString bucket, QString path, QByteArray bytes, QByteArray contentType,
                                       int cacheSeconds = 3600) const;
    [[nodiscard]] QCoro::Task<QByteArray> download(QString bucket, QString path) const;
    // Deletes every object named in `paths` with one request.
    [[nodiscard]] QCoro::Task<> remove(QString bucket, QStringList paths) const;

private:
    BackendClient &m_http;
};

} // namespace velto::backend
