/*
 * Runs the two cases one after the other and prints a table for each. The options fix the sizes
 * and the repetitions, the backend is started, then the attach case and the day panel case hand
 * back samples, which the two print helpers lay out in the same columns. A failure in either case
 * throws and ends the program with code 1.
 */
#include "attach_case.h"
#include "day_panel_case.h"
#include "run_options.h"

#include "support/local_backend.h"

#include <QApplication>
#include <QTextStream>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

void printRow(QTextStream &out, const QString &name, const velto::bench::Samples &times)
{
    // A field width stays set for everything written after it, so it is put back to 0 before the
    // line end; otherwise the newline itself would be padded to ten characters.
    out << qSetFieldWidth(46) << Qt::left << name << qSetFieldWidth(10) << Qt::right
        << QString::number(times.median(), 'f', 1) << QString::number(times.min(), 'f', 1)
        << QString::number(times.max(), 'f', 1) << qSetFieldWidth(0) << Qt::endl;
}

void printColumns(QTextStream &out)
{
    // The widths 46 and 10 must match those of the rows, or the heads no longer stand over their
    // figures.
    out << qSetFieldWidth(46) << Qt::left << "ms" << qSetFieldWidth(10) << Qt::right << "median"
        << "min"
        << "max" << qSetFieldWidth(0) << Qt::endl;
}

} // namespace

// Times an attach of ten camera pictures end to end over the local test backend (which it starts
// itself) and on this device, and the first paint of the day photos view of a day with 200 photos
// with a cold picture cache. --quick makes a short run that only has to finish.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const velto::bench::RunOptions options = velto::bench::parseRunOptions(
        application, u"Photo attach over the local test backend and the day photos view's first paint."_s,
        u"A short smoke run: fewer pictures and photos, one repetition."_s);
    // A request for 9 repetitions is cut to 5, one for 3 stays 3, and a quick run makes 1 whatever
    // was asked.
    const int repetitions = options.quick ? 1 : std::min(options.repetitions, 5);
    const int pictures = options.quick ? 2 : 10;
    const int photos = options.quick ? 20 : 200;

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        // Fetched inside the try block, so that an exception while the backend starts is reported
        // like one from a case.
        velto::test::LocalBackend &backend = velto::test::LocalBackend::shared();
        out << u"bench_photo_views: %1 build, %2 repetitions after 1 unmeasured"_s.arg(
                   QStringLiteral(VELTO_BENCH_BUILD_TYPE), QString::number(repetitions))
            << Qt::endl;

        // The attach table is printed before the second case begins, so its figures remain if that
        // case fails.
        const velto::bench::AttachFigures attach = velto::bench::measureAttach(backend, pictures, repetitions);
        out << Qt::endl
            << u"Attach of %1 pictures of 4000 × 3000 (photo, thumbnail, record)"_s.arg(attach.pictures) << Qt::endl;
        printColumns(out);
        printRow(out, u"local test backend: table and bucket"_s, attach.onBackend);
        printRow(out, u"this device only (nobody signed in)"_s, attach.onDevice);
        out.flush();

        const velto::bench::DayPanelFigures panel = velto::bench::measureDayPanel(photos, repetitions);
        out << Qt::endl
            << u"Day photos view of a day with %1 photos, 400 × 800, cold picture cache"_s.arg(panel.photos)
            << Qt::endl;
        printColumns(out);
        printRow(out, u"first frame, tiles in place"_s, panel.firstFrame);
        printRow(out, u"pictures in sight drawn"_s, panel.visibleDrawn);
        printRow(out, u"all pictures decoded"_s, panel.allDecoded);
    } catch (const std::exception &failure) {
        // Failures go to the error stream and leave the table output free of them.
        err << "bench_photo_views: " << failure.what() << Qt::endl;
        return 1;
    }
    return 0;
}
