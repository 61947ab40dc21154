#include "build_note.h"
#include "report.h"
#include "room_window.h"
#include "seeded_room.h"

#include "support/temp_app_data.h"

#include <QApplication>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kFrameBudgetMs = 16;

[[nodiscard]] qsizetype framesOver(const velto::bench::Samples &frames)
{
    qsizetype over = 0;
    for (std::size_t index = 0; index < frames.size(); ++index)
        over += frames.at(index) > kFrameBudgetMs ? 1 : 0;
    return over;
}

} // namespace

// Times a group room of 5,000 messages, offscreen at 1280 x 720 over the tests' stand-in chat
// service: opening the room until its newest message is painted, one incoming message until its
// bubble is painted, and the frames in which re-reads of the reactions land (the service re-reads
// them every 5 s; here they come back to back). --quick: 500 messages, one run.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool quick = application.arguments().contains(u"--quick"_s);
    const qsizetype messages = quick ? 500 : 5'000;
    const int repetitions = quick ? 1 : 5;
    const int rereads = quick ? 4 : 40;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        velto::test::TempAppData data;
        out << u"bench_chat_room: %1 build, a group room of %2 messages, %3 repetitions after 1 unmeasured"_s.arg(
                   QStringLiteral(VELTO_BENCH_BUILD_TYPE), QString::number(messages), QString::number(repetitions))
            << '\n';
        velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
        out.flush();

        const velto::bench::SeededRoom room = velto::bench::seededRoom(messages);
        velto::bench::Samples opened;
        velto::bench::Samples received;
        velto::bench::Samples rereadFrames;
        for (int run = 0; run <= repetitions; ++run) {
            velto::bench::RoomWindow window(room, QSize(1280, 720));
            const auto open = window.open();
            const auto receive = window.receive(velto::bench::incomingAfter(room, 0));
            velto::bench::Samples frames;
            for (int round = 0; round < rereads / repetitions; ++round)
                frames.add(window.rereadReactions(velto::bench::reactionsAt(room, round + 1)));
            if (run == 0)
                continue;
            opened.add(open);
            received.add(receive);
            rereadFrames.add(frames);
        }

        velto::bench::Report report(out);
        report.heading(u"A group room of %1 messages"_s.arg(messages));
        report.columns();
        report.row(u"open until the newest message is painted"_s, opened);
        report.row(u"an incoming message until its bubble is painted"_s, received);
        report.row(u"a frame in which the reactions' re-read lands"_s, rereadFrames);
        out << u"re-read frames over %1 ms: %2 of %3"_s.arg(kFrameBudgetMs)
                   .arg(framesOver(rereadFrames))
                   .arg(rereadFrames.size())
            << '\n';
    } catch (const std::exception &failure) {
        err << "bench_chat_room: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
