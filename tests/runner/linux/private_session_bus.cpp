/*
 * Starts a dbus-daemon as a child process for one test and hands out connections to it. The
 * constructor finds the program, writes a configuration into a temporary folder, starts the daemon
 * and reads the address it prints; a step that fails leaves the address empty and its reason in
 * m_failure. connect() needs that address, and the destructor closes the named connections before
 * it ends the daemon.
 */
#include "private_session_bus.h"

#include <QFile>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

constexpr int kStartLimitMs = 10'000;

// Anyone may own any name and talk to anyone; services are only those the test registers.
constexpr char kConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
    if (daemon.isEmpty()) {
        m_failure = u"dbus-daemon is not installed (scripts/setup installs it)"_s;
        return;
    }
    const QString configPath = m_folder.filePath(u"bus.conf"_s);
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly) ||
        config.write(QString::fromLatin1(kConfig).arg(m_folder.path()).toUtf8()) < 0) {
        m_failure = u"the bus configuration could not be written"_s;
        return;
    }
    // Closing flushes the buffered text, so the daemon finds the whole configuration when it opens
    // the file.
    config.close();
    // --nofork keeps the daemon a direct child of m_daemon, so the destructor can end it;
    // --print-address writes the address to standard output, where the wait below sees it.
    m_daemon.start(daemon, {u"--config-file="_s + configPath, u"--nofork"_s, u"--nopidfile"_s, u"--print-address"_s});
    if (!m_daemon.waitForReadyRead(kStartLimitMs)) {
        m_failure = u"dbus-daemon did not start: "_s + QString::fromLocal8Bit(m_daemon.readAllStandardError());
        return;
    }
    m_address = QString::fromLatin1(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Qt keeps named connections in a table for the whole process, so they stay there until they
    // are disconnected by name.
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }
}

QDBusConnection PrivateSessionBus::connect(const QString &name)
{
    m_connections.append(name);
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace velto::test
