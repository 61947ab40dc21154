// bench_controls: frame times of the shared controls. Switching the look between light and dark
// over a window of 42 controls and 30 rows, next to the same window repainting without a switch;
// a grid of 200 photo thumbnails with a cold cache, to its first frame and through scrolling.
// Offscreen, so the figures are the program's own drawing, without a display server. --quick: two
// switches and one pass, a smoke run that only has to finish.
//
//   bench_controls [--quick] [--switches N] [--passes N]

#include "build_note.h"
#include "count_option.h"
#include "look_switch.h"
#include "thumb_grid.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Times the frames of the shared controls."_s);
    parser.addHelpOption();
    const QCommandLineOption quickOption(u"quick"_s, u"A short smoke run: two switches and one pass."_s);
    const QCommandLineOption switches(u"switches"_s, u"Look switches to time (default 20)."_s, u"N"_s);
    const QCommandLineOption passes(u"passes"_s, u"Cold-cache passes over the thumbnail grid (default 5)."_s, u"N"_s);
    parser.addOptions({quickOption, switches, passes});
    parser.process(application);
    const bool quick = parser.isSet(quickOption);

    QTextStream out(stdout);
    out << "bench_controls - " << VELTO_BENCH_BUILD_TYPE << " build, offscreen" << Qt::endl;
    velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
    velto::bench::runLookSwitch(out, velto::bench::countOption(parser, switches, quick ? 2 : 20));
    velto::bench::runThumbGrid(out, velto::bench::countOption(parser, passes, quick ? 1 : 5));
    return 0;
}
