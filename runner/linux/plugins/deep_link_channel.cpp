/*
 * Passes links between instances over a Unix socket, one line each way: the sender writes the
 * encoded URL and a newline, the receiver answers with "ok" or "refused". listen() watches the
 * socket, acceptPending() gives each connection its own LinkReader, and the reader emits
 * linkReceived on the channel. The receiving side runs from the event loop, while handOver() does
 * its whole exchange within the call.
 */
#include "deep_link_channel.h"

#include "deep_links.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::engine {

namespace {

// handOver() compares the reply with this whole text, newline included, so both ends must change
// together.
constexpr char kTaken[] = "ok\n";
constexpr char kRefused[] = "refused\n";

// The folder exists, is a real folder of this user and nobody else may enter it.
bool isPrivateFolder(const QByteArray &folder)
{
    struct stat info {
    };
    // lstat() does not follow a symbolic link, so a link to a folder elsewhere fails the S_ISDIR
    // test.
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Mode 0750 leaves 050 under the mask, so the folder is narrowed to 0700; mode 0700 leaves 0
    // and needs no change.
    return (info.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

// One peer's line, read as it comes, and the answer to it.
class LinkReader : public QObject
{
public:
    LinkReader(UniqueFd connection, DeepLinkChannel &channel)
        : QObject(&channel), m_connection(std::move(connection)),
          m_readable(m_connection.get(), QSocketNotifier::Read, this), m_channel(channel)
    {
        connect(&m_readable, &QSocketNotifier::activated, this, &LinkReader::readMore);
        // A peer that never finishes its line is not waited for.
        QTimer::singleShot(DeepLinkChannel::kAnswerLimit, this, &QObject::deleteLater);
    }

private:
    void readMore()
    {
        // The extra byte is for the newline: a link of 4096 bytes and its end fit in one read.
        char chunk[DeepLinkChannel::kMaxLinkBytes + 1];
        const ssize_t got = ::read(m_connection.get(), chunk, sizeof(chunk));
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        // Zero is the peer's end of stream. A line without its newline by then is dropped without
        // an answer.
        if (got <= 0) {
            finish();
            return;
        }
        m_line.append(chunk, got);
        const qsizetype end = m_line.indexOf('\n');
        if (end < 0) {
            // At 4096 bytes the newline may still be on its way; at 4097 without one the link is
            // too long whatever follows.
            if (m_line.size() > DeepLinkChannel::kMaxLinkBytes)
                answer(kRefused);
            return;
        }
        // A newline at index 4096 ends a link of the greatest length; one further on is refused
        // without parsing. Bytes after the first newline are ignored.
        const std::optional<QUrl> link =
            end <= DeepLinkChannel::kMaxLinkBytes ? deepLinkFrom(QString::fromUtf8(m_line.first(end))) : std::nullopt;
        answer(link ? kTaken : kRefused);
        if (link)
            Q_EMIT m_channel.linkReceived(*link);
    }

    void answer(const char *reply)
    {
        (void)::send(m_connection.get(), reply, std::strlen(reply), MSG_NOSIGNAL | MSG_DONTWAIT);
        finish();
    }

    void finish()
    {
        // The reader lives on until the event loop deletes it. With the notifier off, readMore()
        // cannot run again in between.
        m_readable.setEnabled(false);
        deleteLater();
    }

    // Declared before the notifier: members are built in this order and destroyed in reverse, so
    // the notifier gets a descriptor already set and is gone before its owner.
    UniqueFd m_connection;
    QSocketNotifier m_readable;
    DeepLinkChannel &m_channel;
    QByteArray m_line;
};

} // namespace

DeepLinkChannel::DeepLinkChannel(QString socketPath, QObject *parent) : QObject(parent), m_path(std::move(socketPath))
{
}

DeepLinkChannel::~DeepLinkChannel()
{
    // A channel whose listen() did not succeed leaves the path alone, as the socket there may
    // belong to another instance.
    if (m_listener.isValid())
        ::unlink(QFile::encodeName(m_path).constData());
}

bool DeepLinkChannel::listen()
{
    // A new socket would take the place of an existing one, so a running instance is asked first.
    if (anotherInstanceListens()) {
        std::fprintf(stderr, "velto: another running instance receives the program's links\n");
        return false;
    }
    m_listener = listenUnixSocket(QFile::encodeName(m_path));
    if (!m_listener.isValid()) {
        std::fprintf(stderr, "velto: cannot receive the program's links (%s)\n", std::strerror(errno));
        return false;
    }
    m_incoming = std::make_unique<QSocketNotifier>(m_listener.get(), QSocketNotifier::Read);
    connect(m_incoming.get(), &QSocketNotifier::activated, this, &DeepLinkChannel::acceptPending);
    return true;
}

void DeepLinkChannel::acceptPending()
{
    // One activation can stand for several waiting connections, so they are taken until accept4()
    // gives no more.
    while (true) {
        UniqueFd connection(::accept4(m_listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!connection.isValid())
            return;
        new LinkReader(std::move(connection), *this);
    }
}

bool DeepLinkChannel::anotherInstanceListens() const
{
    // A full backlog (EAGAIN) is a listener too.
    return connectUnixSocket(QFile::encodeName(m_path)).isValid() || errno == EAGAIN;
}

std::optional<QString> DeepLinkChannel::socketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return std::nullopt;
    const QString folder = runtime + QStringLiteral("/velto");
    const QByteArray encoded = QFile::encodeName(folder);
    // An existing entry of any kind passes here; isPrivateFolder() then decides whether it will
    // do.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!isPrivateFolder(encoded))
        return std::nullopt;
    return folder + QStringLiteral("/deep-links");
}

bool DeepLinkChannel::handOver(const QString &socketPath, const QUrl &link, std::chrono::milliseconds limit)
{
    // Sending and reading share one deadline, so time spent on the first is taken from the second.
    const QDeadlineTimer deadline(limit);
    const UniqueFd socket = connectUnixSocket(QFile::encodeName(socketPath));
    if (!socket.isValid() || !sendAll(socket.get(), link.toEncoded() + '\n', deadline))
        return false;
    return readLine(socket.get(), deadline) == kTaken;
}

} // namespace velto::engine
