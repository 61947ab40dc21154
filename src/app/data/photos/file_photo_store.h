#pragma once

#include "photo_store.h"

#include <optional>

namespace velto {

// The folder "photos" in the application data folder. Its files are written under a temporary
// name and renamed, so a torn write never counts as present; reads and writes run on worker
// threads.
class FilePhotoStore : public PhotoStore
{
public:
    [[nodiscard]] QCoro::Task<QString> writeBytes(QByteArray bytes) override;
    [[nodiscard]] QCoro::Task<> writeNamed(QString name, QByteArray bytes) override;
    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> read(QString name) override;
    [[nodiscard]] QCoro::Task<bool> exists(QString name) override;
    [[nodiscard]] QCoro::Task<> delete_(QString name) override;
    [[nodiscard]] QCoro::Task<QString> directoryPath() override;

private:
    // Resolved and created at the first operation, then kept. Throws FileError when the folder
    // cannot be made.
    [[nodiscard]] const QString &folder();

    std::optional<QString> m_folder;
};

// The path of `name` in the photo folder `directory`; none for a name of no form the program
// writes, which the views then show as missing.
[[nodiscard]] std::optional<QString> photoFilePath(const QString &directory, const QString &name);

} // namespace velto
