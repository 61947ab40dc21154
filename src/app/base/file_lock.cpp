#include "file_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace velto {

namespace {

constexpr std::chrono::milliseconds kRetry{5};

} // namespace

FileLock::FileLock(const QString &path, std::chrono::milliseconds patience)
    : m_descriptor(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
{
    if (m_descriptor < 0)
        return;
    // Not blocking: a holder that hangs must not stop this thread for good.
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return;
        QThread::msleep(static_cast<unsigned long>(kRetry.count()));
    }
}

FileLock::~FileLock()
{
    // Closing the descriptor lets go of the lock.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace velto
