/*
 * Makes Unix stream sockets and moves bytes over them. Both makers build the address with fill,
 * hold the descriptor in a UniqueFd and leave errno set when they return none. sendAll and
 * readLine poll before each system call against one deadline for the whole transfer, so a peer
 * that trickles bytes cannot stretch it.
 */
#include "unix_socket.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velto::engine {

namespace {

constexpr int kBacklog = 8;

// False, with errno ENAMETOOLONG, when the path does not fit.
bool fill(sockaddr_un &address, const QByteArray &path)
{
    address.sun_family = AF_UNIX;
    // One byte of sun_path stays free for the terminating zero, which the callers' zeroed address
    // supplies: with the 108 bytes Linux has, the longest path that fits is 107.
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

const sockaddr *asAddress(const sockaddr_un &address)
{
    return reinterpret_cast<const sockaddr *>(&address);
}

// Closes the socket and gives none, with errno as the failure left it.
UniqueFd failed(UniqueFd &socket)
{
    // Closing the socket can change errno, so it is saved before and put back after.
    const int failure = errno;
    socket = UniqueFd();
    errno = failure;
    return {};
}

bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd watched{.fd = fd, .events = events, .revents = 0};
    int ready = 0;
    do {
        // The remaining time is asked for on each turn, so a signal does not restart the full
        // wait. A deadline that never expires gives -1, which poll takes as no limit.
        ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

UniqueFd &UniqueFd::operator=(UniqueFd &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

UniqueFd connectUnixSocket(const QByteArray &path)
{
    sockaddr_un address{};
    if (!fill(address, path))
        return {};
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.isValid() || ::connect(socket.get(), asAddress(address), sizeof(address)) != 0)
        return failed(socket);
    return socket;
}

UniqueFd listenUnixSocket(const QByteArray &path)
{
    sockaddr_un address{};
    if (!fill(address, path))
        return {};
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isValid())
        return {};
    ::unlink(path.constData());
    // Nobody can connect before listen(), so the mode is the user's alone before anyone may.
    if (::bind(socket.get(), asAddress(address), sizeof(address)) != 0 || ::chmod(path.constData(), 0600) != 0 ||
        ::listen(socket.get(), kBacklog) != 0)
        return failed(socket);
    return socket;
}

bool sendAll(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        if (!waitFor(fd, POLLOUT, deadline))
            return false;
        // With MSG_NOSIGNAL a peer that has gone gives EPIPE here; without it, SIGPIPE would by
        // default end the process.
        const ssize_t written =
            ::send(fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        // An interrupted or refused send returns -1 and counts as 0, so the loop waits again and
        // retries the same bytes.
        sent += qMax<ssize_t>(written, 0);
    }
    return true;
}

QByteArray readLine(int fd, const QDeadlineTimer &deadline)
{
    QByteArray line;
    char next = 0;
    while (!line.endsWith('\n') && waitFor(fd, POLLIN, deadline)) {
        // Reads one byte at a time, so nothing after the newline is taken from the socket. The
        // deadline also ends the loop, so callers must look for the newline to know that the line
        // is complete.
        const ssize_t got = ::read(fd, &next, 1);
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
            break;
        if (got == 1)
            line.append(next);
    }
    return line;
}

} // namespace velto::engine
