// bench_controls: frame times of the shared controls. Switching the look between light and dark
// over a window of 42 controls and 30 rows, next to the same window repainting without a switch;
// a grid of 200 photo thumbnails with a cold cache, to its first frame and through scrolling.
// Offscreen, so the figures are the program's own drawing, without a display server.
//
//   bench_controls [--switches N] [--passes N]

#include "look_switch.h"
#include "thumb_grid.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

namespace {

int count(QCommandLineParser &parser, const QCommandLineOption &option, int fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1)
        parser.showHelp(2);
    return value;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the frames of the shared controls."));
    parser.addHelpOption();
    const QCommandLineOption switches(QStringLiteral("switches"), QStringLiteral("Look switches to time (default 20)."),
                                      QStringLiteral("N"));
    const QCommandLineOption passes(QStringLiteral("passes"),
                                    QStringLiteral("Cold-cache passes over the thumbnail grid (default 5)."),
                                    QStringLiteral("N"));
    parser.addOptions({switches, passes});
    parser.process(application);

    QTextStream out(stdout);
    out << "bench_controls - " << VELTO_BENCH_BUILD_TYPE << " build, offscreen" << Qt::endl;
    if (QStringLiteral(VELTO_BENCH_BUILD_TYPE) == u"Debug")
        out << "(an unoptimised build: build with VELTO_BUILD_TYPE=Release for figures to quote)" << Qt::endl;
    velto::bench::runLookSwitch(out, count(parser, switches, 20));
    velto::bench::runThumbGrid(out, count(parser, passes, 5));
    return 0;
}
