#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace velto::test {

// A D-Bus daemon of a test's own, with nothing on it but what the test puts there: no service is
// started on demand, so a desktop's real portal never answers on it.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;

    // Empty when the daemon did not come up; why, in `failure()`.
    [[nodiscard]] const QString &address() const { return m_address; }
    [[nodiscard]] const QString &failure() const { return m_failure; }
    // A connection of its own to the bus under `name`, closed with the bus.
    [[nodiscard]] QDBusConnection connect(const QString &name);

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_failure;
    QStringList m_connections;
};

} // namespace velto::test
