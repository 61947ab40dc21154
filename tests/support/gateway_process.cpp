/*
 * Runs the gateway program as a child process and learns its address and keys from the settings it
 * prints on standard output. The constructor blocks until the service key shows up there, then
 * takes all three values from the text gathered so far. The request builders only combine those
 * values into an HttpCall and send nothing themselves.
 */
#include "gateway_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::test {

namespace {

// Only a gateway that never comes up waits this long; a sanitized one on a loaded machine took over 30 s.
constexpr int kStartMs = 120'000;
constexpr int kStopMs = 30'000;

} // namespace

QByteArray printedSetting(const QByteArray &output, QByteArrayView name)
{
    for (const QByteArray &line : output.split('\n')) {
        // The check for '=' keeps a longer name that begins with this one from matching, and the
        // size test before it keeps at() within the line.
        if (line.startsWith(name) && line.size() > name.size() && line.at(name.size()) == '=') {
            QByteArray value;
            const QByteArray quoted = line.mid(name.size() + 1);
            for (qsizetype i = 0; i < quoted.size(); ++i) {
                // The backslash is dropped and the character after it kept, so a\&b becomes a&b; a
                // backslash that ends the line stays.
                if (quoted.at(i) == '\\' && i + 1 < quoted.size()) {
                    ++i;
                }
                value.append(quoted.at(i));
            }
            return value;
        }
    }
    return {};
}

GatewayProcess::GatewayProcess(const QByteArray &databaseUrl, QProcessEnvironment environment)
{
    environment.insert(u"VELTO_PG_URL"_s, QString::fromUtf8(databaseUrl));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs in the child before exec and stays in force after it: the kernel sends SIGTERM once the
    // parent thread that started the child ends, even in a crash where no destructor runs.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QCoreApplication::applicationDirPath() + u"/velto-localbase"_s, {});

    QByteArray printed;
    const QDeadlineTimer deadline(kStartMs);
    // Output can arrive in pieces, so the whole text is searched again after each read. The
    // service key ends the wait, so the other two settings have to be printed before it.
    while (printedSetting(printed, "VELTO_BACKEND_SERVICE_KEY").isEmpty()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            // A constructor that throws gets no destructor call, so the child is ended here.
            m_process.kill();
            m_process.waitForFinished(kStopMs);
            throw std::runtime_error("local backend: the gateway did not start");
        }
        printed += m_process.readAllStandardOutput();
    }
    m_url = QUrl(QString::fromUtf8(printedSetting(printed, "VELTO_BACKEND_URL")));
    m_anonKey = printedSetting(printed, "VELTO_BACKEND_ANON_KEY");
    m_serviceKey = printedSetting(printed, "VELTO_BACKEND_SERVICE_KEY");
}

GatewayProcess::~GatewayProcess()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(kStopMs)) {
        m_process.kill();
        m_process.waitForFinished(kStopMs);
    }
}

HttpCall GatewayProcess::call(const QByteArray &method, const QString &path, const QByteArray &bearer,
                              const QByteArray &body) const
{
    return makeCall(method, path, m_anonKey, bearer, body);
}

HttpCall GatewayProcess::serviceCall(const QByteArray &method, const QString &path, const QByteArray &body) const
{
    return makeCall(method, path, m_serviceKey, m_serviceKey, body);
}

HttpCall GatewayProcess::makeCall(const QByteArray &method, const QString &path, const QByteArray &apiKey,
                                  const QByteArray &bearer, const QByteArray &body) const
{
    HttpCall call{.method = method, .url = QUrl(m_url.toString() + path), .headers = {}, .body = body};
    call.headers.append({QByteArrayLiteral("apikey"), apiKey});
    if (!bearer.isEmpty()) {
        call.headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + bearer});
    }
    if (!body.isEmpty()) {
        call.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    }
    return call;
}

} // namespace velto::test
