#include "photo_folder.h"

#include "base/file_error.h"
#include "base/private_files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

constexpr mode_t kOwnerOnlyMode = S_IRUSR | S_IWUSR;

// Closes a descriptor when it goes.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    [[nodiscard]] int get() const { return m_descriptor; }
    // Closes it now, for the error close reports on some file systems.
    [[nodiscard]] bool close() { return ::close(std::exchange(m_descriptor, -1)) == 0; }

private:
    int m_descriptor;
};

// A plain name inside the folder: never a path, never the folder or its parent.
[[nodiscard]] QByteArray entryName(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        throw std::invalid_argument("not a plain file name");
    return QFile::encodeName(name);
}

[[nodiscard]] QString temporaryName(const QString &name)
{
    return u".%1.%2.part"_s.arg(name).arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
}

[[nodiscard]] QDateTime modifiedTime(const struct stat &status)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1'000'000,
                                          Qt::UTC);
}

} // namespace

PhotoFolder::PhotoFolder(const QString &path) : m_path(QDir::cleanPath(QDir().absoluteFilePath(path)))
{
    const QByteArray encoded = QFile::encodeName(m_path);
    struct stat status {
    };
    if (::lstat(encoded.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        throw FileError(m_path, u"a link stands where the photo folder belongs"_s);
    if (!makeDataFolder(m_path))
        throw FileError(m_path, u"the folder cannot be made"_s);
    // No link in the last step even if one was put there after the check.
    m_descriptor = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_descriptor < 0) {
        const int error = errno;
        throw FileError(m_path, error == ELOOP || error == ENOTDIR ? u"a link stands where the photo folder belongs"_s
                                                                   : qt_error_string(error));
    }
}

PhotoFolder::~PhotoFolder()
{
    ::close(m_descriptor);
}

std::optional<QByteArray> PhotoFolder::read(const QString &name) const
{
    // Without waiting: a pipe put here under a photo's name would block the open.
    const Descriptor file(
        ::openat(m_descriptor, entryName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO)
            return std::nullopt;
        throw FileError(QDir(m_path).filePath(name), qt_error_string(errno));
    }
    struct stat status {
    };
    if (::fstat(file.get(), &status) != 0)
        throw FileError(QDir(m_path).filePath(name), qt_error_string(errno));
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(status.st_size);
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk, sizeof chunk);
        if (got == 0)
            return bytes;
        if (got < 0 && errno != EINTR)
            throw FileError(QDir(m_path).filePath(name), qt_error_string(errno));
        if (got > 0)
            bytes.append(chunk, got);
    }
}

bool PhotoFolder::holdsFile(const QString &name) const
{
    struct stat status {
    };
    if (::fstatat(m_descriptor, entryName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return S_ISREG(status.st_mode);
    if (errno == ENOENT)
        return false;
    throw FileError(QDir(m_path).filePath(name), qt_error_string(errno));
}

void PhotoFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QByteArray target = entryName(name);
    const QByteArray temporary = entryName(temporaryName(name));
    const auto fail = [&](int error) {
        ::unlinkat(m_descriptor, temporary.constData(), 0);
        throw FileError(QDir(m_path).filePath(name), qt_error_string(error));
    };
    Descriptor file(::openat(m_descriptor, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             kOwnerOnlyMode));
    if (file.get() < 0)
        throw FileError(QDir(m_path).filePath(name), qt_error_string(errno));
    // The umask can only take bits away; this gives back what an unusual one took from the owner.
    if (::fchmod(file.get(), kOwnerOnlyMode) != 0)
        fail(errno);
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(file.get(), next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        next += written;
        left -= written;
    }
    if (::fsync(file.get()) != 0 || !file.close())
        fail(errno);
    // A rename replaces the entry of that name, whatever it is, and never follows it.
    if (::renameat(m_descriptor, temporary.constData(), m_descriptor, target.constData()) != 0)
        fail(errno);
    // The new entry itself on disk; a file system that cannot sync a folder keeps it all the same.
    ::fsync(m_descriptor);
}

void PhotoFolder::remove(const QString &name) const
{
    if (::unlinkat(m_descriptor, entryName(name).constData(), 0) != 0 && errno != ENOENT)
        throw FileError(QDir(m_path).filePath(name), qt_error_string(errno));
}

QList<PhotoFolderEntry> PhotoFolder::entries() const
{
    // A descriptor of its own: the listing moves its position, and closing the listing closes it.
    const int listed = ::openat(m_descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        throw FileError(m_path, qt_error_string(errno));
    DIR *listing = ::fdopendir(listed);
    if (listing == nullptr) {
        const int error = errno;
        ::close(listed);
        throw FileError(m_path, qt_error_string(error));
    }
    QList<PhotoFolderEntry> found;
    while (const dirent *entry = ::readdir(listing)) {
        struct stat status {
        };
        // Gone meanwhile, or a folder: not an entry of the kind asked for.
        if (::fstatat(m_descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(status.st_mode))
            continue;
        found.append({QFile::decodeName(entry->d_name), modifiedTime(status)});
    }
    ::closedir(listing);
    return found;
}

std::optional<QString> PhotoFolder::tornWriteOf(const QString &entry)
{
    static const QRegularExpression form(uR"(^\.(.+)\.[0-9a-f]{16}\.part$)"_s);
    const QRegularExpressionMatch match = form.match(entry);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

} // namespace velto
