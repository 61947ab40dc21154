#include "chat_cases.h"
#include "report.h"
#include "run_options.h"

#include "support/local_backend.h"

#include <QCoreApplication>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// Times one user's message until the other user's room stream holds it, next to the same write
// as a bare request, in an empty room and a room of many messages; a room's new row read with
// and without the rows read before; and the unread total of many rooms, over the local test
// backend that it starts itself. --quick makes a short run that only has to finish.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const velto::bench::RunOptions options = velto::bench::parseRunOptions(
        application, u"Chat message latency and unread totals over the local test backend."_s,
        u"A short smoke run: few repetitions, smaller rooms."_s);
    const bool quick = options.quick;
    const int repetitions = options.repetitions;
    const qsizetype bigRoom = quick ? 100 : 1'000;
    const qsizetype unreadRooms = quick ? 5 : 50;
    const qsizetype unreadMessages = quick ? 100 : 1'000;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        velto::test::LocalBackend &backend = velto::test::LocalBackend::shared();
        out << u"bench_chat_stream: %1 build, %2 repetitions after 3 unmeasured, local test backend at %3"_s.arg(
                   QStringLiteral(VELTO_BENCH_BUILD_TYPE), QString::number(repetitions), backend.url().toString())
            << '\n';
        out.flush();

        velto::bench::Report report(out);
        report.heading(u"A sends a text to B; B's room stream follows the room"_s);
        report.columns();
        for (const qsizetype seeded : {qsizetype(0), bigRoom}) {
            const velto::bench::SendFigures send = velto::bench::measureSend(backend, seeded, repetitions);
            report.row(u"send → B's stream holds it (room of %1)"_s.arg(seeded), send.toStream);
            report.row(u"  A's send answered, while B watches"_s, send.sendAnswered);
            report.row(u"  the same call as a bare HTTP request"_s, send.bareWrite);
            report.roundRatio(u"  stream holds it / bare HTTP write"_s, send.toStream, send.bareWrite);
            out.flush();
        }

        const velto::bench::ReadFigures read = velto::bench::measureRead(bigRoom, repetitions);
        report.heading(u"B's room stream reads the room's rows into messages after one new row"_s);
        report.columns();
        report.row(u"%1 rows, those read before kept"_s.arg(read.rows + 1), read.withKnownRows);
        report.row(u"%1 rows read afresh"_s.arg(read.rows + 1), read.afresh);
        out.flush();

        const velto::bench::UnreadFigures unread =
            velto::bench::measureUnread(backend, unreadRooms, unreadMessages, repetitions);
        report.heading(
            u"A is in %1 group rooms with %2 unread messages between them; unread total %3"_s.arg(unread.rooms)
                .arg(unread.messages)
                .arg(unread.total));
        report.columns();
        report.row(u"room list fetched and its unread counts summed"_s, unread.fetched);
        if (unread.total != unread.messages)
            throw std::runtime_error("the unread total is not the number of messages");
    } catch (const std::exception &failure) {
        err << "bench_chat_stream: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
