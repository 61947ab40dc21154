#include "build_note.h"
#include "report.h"
#include "social_window.h"

#include "support/temp_app_data.h"

#include <QApplication>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// Times the social tab with 200 rooms and 50 open plans, offscreen at 1280 x 720 over the tests'
// stand-in services: making the tab until its rooms and plans are painted, and one incoming
// message until its room is painted at the top. --quick: 20 rooms and 5 plans, one run.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool quick = application.arguments().contains(u"--quick"_s);
    const int rooms = quick ? 20 : 200;
    const int plans = quick ? 5 : 50;
    const int repetitions = quick ? 1 : 5;
    const int messages = quick ? 2 : 10;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        velto::test::TempAppData data;
        out << u"bench_social_tab: %1 build, %2 rooms and %3 plans, %4 repetitions after 1 unmeasured"_s.arg(
                   QStringLiteral(VELTO_BENCH_BUILD_TYPE), QString::number(rooms), QString::number(plans),
                   QString::number(repetitions))
            << '\n';
        velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
        out.flush();

        velto::bench::Samples opened;
        velto::bench::Samples received;
        for (int run = 0; run <= repetitions; ++run) {
            velto::bench::SocialWindow window(rooms, plans, QSize(1280, 720));
            const auto open = window.open();
            velto::bench::Samples reorders;
            for (int message = 0; message < messages; ++message)
                reorders.add(window.receive(message));
            if (run == 0)
                continue;
            opened.add(open);
            received.add(reorders);
        }

        velto::bench::Report report(out);
        report.heading(u"The social tab with %1 rooms and %2 plans"_s.arg(rooms).arg(plans));
        report.columns();
        report.row(u"open until the rooms and plans are painted"_s, opened);
        report.row(u"an incoming message until its room is painted first"_s, received);
    } catch (const std::exception &failure) {
        err << "bench_social_tab: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
