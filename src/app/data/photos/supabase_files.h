#pragma once

#include "remote_files.h"

namespace velto::backend {
class SupabaseClient;
} // namespace velto::backend

namespace velto {

// The bucket "photos" of the backend project: every object at "<userId>/<name>", which the
// bucket's policy keeps to its owner.
class SupabaseFiles : public RemoteFiles
{
public:
    // The client must outlive this object.
    SupabaseFiles(backend::SupabaseClient &client, QString userId);

    [[nodiscard]] QCoro::Task<> upload(QString name, QByteArray bytes) override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> download(QString name) override;
    [[nodiscard]] QCoro::Task<> remove(QStringList names) override;

    [[nodiscard]] const QString &userId() const { return m_userId; }

private:
    [[nodiscard]] QString objectPath(const QString &name) const;

    backend::SupabaseClient &m_client;
    QString m_userId;
};

} // namespace velto
