#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace velto {

// One entry of the photo folder other than a folder, and when it was last written.
struct PhotoFolderEntry {
    QString name;
    QDateTime modified;
};

// The photo folder, held open by its descriptor. Every file is opened, made, renamed and removed
// relative to that descriptor and never through a symbolic link, so that nothing planted in the
// folder leads outside it; the folder itself is refused when it is a link. Files are made readable
// by their owner alone. Names are plain file names. Blocking: for worker threads, several at once.
// File-system failures throw FileError.
class PhotoFolder
{
public:
    // Opens the folder, making it (for its owner alone) when it is missing.
    explicit PhotoFolder(const QString &path);
    ~PhotoFolder();
    PhotoFolder(const PhotoFolder &) = delete;
    PhotoFolder &operator=(const PhotoFolder &) = delete;

    [[nodiscard]] const QString &path() const { return m_path; }

    // The bytes of the file; none when there is no regular file of that name (a link or a pipe
    // of that name is none as well).
    [[nodiscard]] std::optional<QByteArray> read(const QString &name) const;
    // Whether a regular file of that name is there.
    [[nodiscard]] bool holdsFile(const QString &name) const;
    // Writes the bytes under a temporary name, flushes them to disk and renames the file over
    // `name`, so that a torn write never shows up under it. Whatever held the name before is
    // replaced, a link included: a link is never written through.
    void write(const QString &name, const QByteArray &bytes) const;
    // Removes the entry, a link itself and never what it points at; a missing one is no failure.
    void remove(const QString &name) const;
    // Every entry that is not a folder: files, and links or whatever else was put here.
    [[nodiscard]] QList<PhotoFolderEntry> entries() const;

    // The name of a file that a torn write left, for `name`: none for any other entry.
    [[nodiscard]] static std::optional<QString> tornWriteOf(const QString &entry);

private:
    QString m_path;
    int m_descriptor = -1;
};

} // namespace velto
