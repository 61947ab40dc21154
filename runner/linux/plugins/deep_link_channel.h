#pragma once

#include "engine_export.h"
#include "unix_socket.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace velto::engine {

// The running instance's mailbox for links: a local socket in the user's own runtime folder. A
// later start with a link hands it over here and ends instead of opening a second window. Only
// links of the program's scheme are taken; anything else gets a refusal.
class VELTO_ENGINE_EXPORT DeepLinkChannel : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype kMaxLinkBytes = 4096;
    static constexpr std::chrono::milliseconds kAnswerLimit{2000};

    explicit DeepLinkChannel(QString socketPath, QObject *parent = nullptr);
    // Takes the socket away with it, so the next start finds nobody listening.
    ~DeepLinkChannel() override;

    // Starts receiving; false (said on standard error) when another running instance receives
    // already or the socket cannot be made.
    bool listen();

    // The socket's place for this user, in a folder only the user can enter (made so when it is
    // the user's own); none when no such folder can be had.
    [[nodiscard]] static std::optional<QString> socketPath();
    // Hands the link to the instance receiving at `socketPath`; true once that instance took it.
    [[nodiscard]] static bool handOver(const QString &socketPath, const QUrl &link,
                                       std::chrono::milliseconds limit = kAnswerLimit);

Q_SIGNALS:
    void linkReceived(const QUrl &link);

private:
    void acceptPending();
    [[nodiscard]] bool anotherInstanceListens() const;

    QString m_path;
    UniqueFd m_listener;
    std::unique_ptr<QSocketNotifier> m_incoming;
};

} // namespace velto::engine
