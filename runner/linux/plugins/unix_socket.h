#pragma once

#include <QByteArray>
#include <QDeadlineTimer>

#include <utility>

// Unix stream sockets on the C API: the deep-link channel's only network, so that the host needs no
// QtNetwork (and its Kerberos chain) to start.

namespace velto::engine {

// Owns a file descriptor; -1 is none.
class UniqueFd
{
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    UniqueFd &operator=(UniqueFd &&other) noexcept;
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;
    ~UniqueFd();

    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool isValid() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// A socket connected to the one listening at `path`; none (errno says why) when nobody listens.
[[nodiscard]] UniqueFd connectUnixSocket(const QByteArray &path);

// A non-blocking socket listening at `path`, which only this user may reach; none (errno says why)
// when it cannot be made. A file already at `path` is taken for one left by an ended listener.
[[nodiscard]] UniqueFd listenUnixSocket(const QByteArray &path);

// Writes all of `bytes` before the deadline.
[[nodiscard]] bool sendAll(int fd, const QByteArray &bytes, const QDeadlineTimer &deadline);

// Reads up to and with the first newline before the deadline; what came when the peer closed first.
[[nodiscard]] QByteArray readLine(int fd, const QDeadlineTimer &deadline);

} // namespace velto::engine
