/*
 * Reads the options, brings up the gateway and then the realtime service, joins the two and runs
 * the event loop. It exits with 2 when the database or port given is unusable and with 1 when
 * either service fails to start; otherwise the event loop's result is the exit code.
 */
#include "gateway.h"
#include "quit_on_signal.h"
#include "realtime/realtime_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

// Starts the gateway over a running local cluster and prints, one per line, the settings a
// client needs: VELTO_BACKEND_URL, VELTO_BACKEND_ANON_KEY and VELTO_BACKEND_SERVICE_KEY.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"velto-localbase"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Supabase's HTTP interfaces over a local PostgreSQL cluster made by backend/localbase/start."_s);
    parser.addHelpOption();
    const QCommandLineOption databaseOption(
        u"database"_s, u"libpq connection string or URL of the cluster's owner (default: $VELTO_PG_URL)."_s,
        u"conninfo"_s);
    const QCommandLineOption portOption(u"port"_s, u"Port on 127.0.0.1 (default: a free one)."_s, u"port"_s, u"0"_s);
    parser.addOption(databaseOption);
    parser.addOption(portOption);
    // Ends the process itself after --help or an unknown option.
    parser.process(application);

    QTextStream err(stderr);
    // The option wins over the environment even when its value is empty, which then ends in the
    // error below.
    const QByteArray conninfo =
        parser.isSet(databaseOption) ? parser.value(databaseOption).toUtf8() : qgetenv("VELTO_PG_URL");
    if (conninfo.isEmpty()) {
        err << "velto-localbase: no database given (--database or VELTO_PG_URL)\n";
        return 2;
    }
    bool portValid = false;
    const uint port = parser.value(portOption).toUInt(&portValid);
    // toUInt already refuses signs and letters that make no number; the upper bound keeps the cast
    // to quint16 from wrapping, as 65536 would become 0, which means a free port.
    if (!portValid || port > 65535) {
        err << "velto-localbase: invalid port\n";
        return 2;
    }

    velto::gateway::Gateway gateway(conninfo);
    if (!gateway.start(quint16(port))) {
        err << "velto-localbase: " << gateway.errorMessage() << '\n';
        return 1;
    }
    // Declared after the gateway, whose identities it is given, so it is destroyed first.
    velto::gateway::RealtimeService realtime(gateway.conninfo(), gateway.identities());
    if (!realtime.start()) {
        err << "velto-localbase: " << realtime.errorMessage() << '\n';
        return 1;
    }
    gateway.setRealtimeHandler(&realtime);
    velto::gateway::quitOnTerminationSignals();

    QTextStream out(stdout);
    // Printed only once both services have started, so whoever reads these lines can take them as
    // the sign to connect.
    out << "VELTO_BACKEND_URL=" << gateway.url().toString() << '\n'
        << "VELTO_BACKEND_ANON_KEY=" << gateway.identities().anonKey() << '\n'
        << "VELTO_BACKEND_SERVICE_KEY=" << gateway.identities().serviceKey() << '\n';
    out.flush();
    // A piped stdout is block-buffered and the event loop keeps running, so without the flushes a
    // waiting reader would not see the lines.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
