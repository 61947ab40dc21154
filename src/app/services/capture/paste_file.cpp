/*
 * Stores bytes in a newly created file and returns its path. Names come from the microsecond
 * clock, and a name already taken leads to another try, up to a fixed number. Once the file is
 * open, both filling and closing it must succeed; otherwise it is unlinked and no path is
 * returned.
 */
#include "paste_file.h"

#include <QFile>
#include <QLoggingCategory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

using namespace Qt::Literals::StringLiterals;

namespace velto {

namespace {

Q_LOGGING_CATEGORY(pasteLog, "velto.capture.paste")

constexpr int kAttempts = 32;
constexpr mode_t kOwnerOnlyMode = S_IRUSR | S_IWUSR;

[[nodiscard]] qint64 microsecondsNow()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// The bytes into the open file, flushed and synced; false on any failure.
[[nodiscard]] bool fill(int descriptor, const QByteArray &bytes)
{
    // This object only borrows the descriptor, which stays open for the caller to close. Its
    // buffer must be flushed before the fsync, which covers just what the kernel has already
    // received.
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return false;
    // The umask can only take bits away; this gives back what an unusual one took from the owner.
    return ::fchmod(descriptor, kOwnerOnlyMode) == 0 && file.write(bytes) == bytes.size() && file.flush() &&
           ::fsync(descriptor) == 0;
}

} // namespace

std::optional<QString> writePasteFile(const QString &folder, const QByteArray &bytes)
{
    qint64 stamp = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Keeps stamps rising even if the clock stands still or steps back: after 1000 was taken,
        // a clock still at 1000 gives 1001.
        stamp = std::max(microsecondsNow(), stamp + 1);
        const QString path = folder + u"/velto_paste_"_s + QString::number(stamp) + u".img"_s;
        const QByteArray name = QFile::encodeName(path);
        const int descriptor =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnlyMode);
        if (descriptor < 0) {
            if (errno == EEXIST)
                continue;
            qCWarning(pasteLog, "no paste file: %s", qPrintable(qt_error_string(errno)));
            return std::nullopt;
        }
        const bool written = fill(descriptor, bytes);
        // The close stands first in the condition so that the descriptor is released even when
        // filling failed.
        if (::close(descriptor) == 0 && written)
            return path;
        qCWarning(pasteLog, "the paste file could not be written: %s", qPrintable(qt_error_string(errno)));
        ::unlink(name.constData());
        return std::nullopt;
    }
    qCWarning(pasteLog, "no free paste file name");
    return std::nullopt;
}

} // namespace velto
