#include "deep_link_channel.h"

#include "deep_links.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace velto::engine {

namespace {

constexpr char kTaken[] = "ok\n";
constexpr char kRefused[] = "refused\n";

void answer(QLocalSocket *socket, const char *reply)
{
    socket->write(reply);
    socket->disconnectFromServer();
}

// The folder exists, is a real folder of this user and nobody else may enter it.
bool isPrivateFolder(const QByteArray &folder)
{
    struct stat info {
    };
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

} // namespace

DeepLinkChannel::DeepLinkChannel(QString socketPath, QObject *parent) : QObject(parent), m_path(std::move(socketPath))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection())
            receive(socket);
    });
}

bool DeepLinkChannel::listen()
{
    // Qt puts a new socket in place of an existing one, so a running instance is asked first.
    if (anotherInstanceListens()) {
        std::fprintf(stderr, "velto: another running instance receives the program's links\n");
        return false;
    }
    // What is left is a socket of an instance that ended without cleaning up.
    QLocalServer::removeServer(m_path);
    if (m_server.listen(m_path))
        return true;
    std::fprintf(stderr, "velto: cannot receive the program's links (%s)\n", qPrintable(m_server.errorString()));
    return false;
}

bool DeepLinkChannel::anotherInstanceListens() const
{
    QLocalSocket probe;
    probe.connectToServer(m_path);
    return probe.waitForConnected(static_cast<int>(kAnswerLimit.count()));
}

void DeepLinkChannel::receive(QLocalSocket *socket)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that never finishes its line is not waited for.
    QTimer::singleShot(kAnswerLimit, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > kMaxLinkBytes)
                answer(socket, kRefused);
            return;
        }
        const QByteArray line = socket->readLine(kMaxLinkBytes + 1);
        const std::optional<QUrl> link =
            line.endsWith('\n') ? deepLinkFrom(QString::fromUtf8(line.chopped(1))) : std::nullopt;
        answer(socket, link ? kTaken : kRefused);
        if (link)
            Q_EMIT linkReceived(*link);
    });
}

std::optional<QString> DeepLinkChannel::socketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return std::nullopt;
    const QString folder = runtime + QStringLiteral("/velto");
    const QByteArray encoded = QFile::encodeName(folder);
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!isPrivateFolder(encoded))
        return std::nullopt;
    return folder + QStringLiteral("/deep-links");
}

bool DeepLinkChannel::handOver(const QString &socketPath, const QUrl &link, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    const auto left = [&deadline] { return static_cast<int>(deadline.remainingTime()); };
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(left()))
        return false;
    socket.write(link.toEncoded() + '\n');
    if (!socket.waitForBytesWritten(left()))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(left()))
            return false;
    }
    return socket.readLine() == kTaken;
}

} // namespace velto::engine
