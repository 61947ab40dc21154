#pragma once

#include "photo_store.h"

#include <memory>
#include <optional>

namespace velto {

class PhotoFolder;

// The folder "photos" in the application data folder, reached through a PhotoFolder: no link
// planted in it is followed, and a link in its place is refused. Files are written under a
// temporary name and renamed, so a torn write never counts as present; reads and writes run on
// worker threads.
class FilePhotoStore : public PhotoStore
{
public:
    FilePhotoStore();
    ~FilePhotoStore() override;

    [[nodiscard]] QCoro::Task<QString> writeBytes(QByteArray bytes) override;
    [[nodiscard]] QCoro::Task<> writeNamed(QString name, QByteArray bytes) override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> read(QString name) override;
    [[nodiscard]] QCoro::Task<bool> exists(QString name) override;
    [[nodiscard]] QCoro::Task<> delete_(QString name) override;
    [[nodiscard]] QCoro::Task<QString> directoryPath() override;
    [[nodiscard]] QCoro::Task<QStringList> removeStrays(QSet<QString> needed, std::optional<QDateTime> writtenBefore,
                                                        StrayKinds kinds) override;

private:
    // Opened and made at the first operation, then kept; shared with the workers of the calls
    // under way. Throws FileError when the folder cannot be made or is a link.
    [[nodiscard]] std::shared_ptr<const PhotoFolder> folder();

    std::shared_ptr<const PhotoFolder> m_folder;
};

} // namespace velto
