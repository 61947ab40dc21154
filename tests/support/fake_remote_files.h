#pragma once

#include "data/photos/remote_files.h"
#include "support/pending.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace velto::test {

// The storage bucket in memory: what was uploaded, and every call in order.
class FakeRemoteFiles : public RemoteFiles
{
public:
    [[nodiscard]] QCoro::Task<> upload(QString name, QByteArray bytes) override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> download(QString name) override;
    [[nodiscard]] QCoro::Task<> remove(QStringList names) override;

    QHash<QString, QByteArray> objects;
    // "upload <name>", "download <name>", "remove <names…>".
    QStringList calls;
    // The upload with this number, counted from 1, raises the network SyncException.
    std::optional<int> failUpload;
    int uploads = 0;
    // While set, downloads wait for it.
    std::optional<Pending<bool>> downloadsWait;
};

} // namespace velto::test
