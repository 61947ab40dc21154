// bench_startup: the time from process start to the main window's first frame, for the host
// (empty local-only store) and for a minimal Qt Widgets program showing one window, launched in
// turn in one run, each on the offscreen platform with a new empty home.
//
//   bench_startup [--quick] [--runs N]

#include "first_frame_launch.h"
#include "samples.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>

namespace velto::bench {
namespace {

// How much slower than the minimal program the host may start.
constexpr double kAim = 1.5;
constexpr std::chrono::seconds kLaunchLimit{30};

int parseRuns(const QCoreApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Times the host's start to its first frame against a minimal Qt Widgets program."));
    parser.addHelpOption();
    const QCommandLineOption quick(QStringLiteral("quick"), QStringLiteral("A short run of 3 launches of each."));
    const QCommandLineOption runs(
        QStringLiteral("runs"), QStringLiteral("Counted launches of each program (default 20)."), QStringLiteral("N"));
    parser.addOptions({quick, runs});
    parser.process(application);
    if (!parser.isSet(runs))
        return parser.isSet(quick) ? 3 : 20;
    bool ok = false;
    const int count = parser.value(runs).toInt(&ok);
    if (!ok || count < 1)
        parser.showHelp(2);
    return count;
}

QString figure(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

void printLine(QTextStream &out, const QString &name, const QStringList &columns)
{
    out << qSetFieldWidth(16) << Qt::left << name << qSetFieldWidth(10) << Qt::right;
    for (const QString &column : columns)
        out << column;
    out << qSetFieldWidth(0) << Qt::endl;
}

void printTimes(QTextStream &out, const QString &name, const Samples &times)
{
    printLine(out, name, {figure(times.median()), figure(times.min()), figure(times.max())});
}

int run(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = parseRuns(application);
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString host = bin.absoluteFilePath(QStringLiteral(VELTO_HOST_FILE));
    const QString minimal = bin.absoluteFilePath(QStringLiteral(VELTO_MINIMAL_FILE));
    QTextStream out(stdout);
    try {
        out << "Process start to first frame - " << VELTO_BENCH_BUILD_TYPE
            << " build, offscreen, a new empty home and no backend for every launch; " << runs
            << " counted launches of each, alternating, after one warm-up each" << Qt::endl;
        if (QStringLiteral(VELTO_BENCH_BUILD_TYPE) == u"Debug")
            out << "(an unoptimised build: build with VELTO_BUILD_TYPE=Release for figures to quote)" << Qt::endl;
        // The warm-up puts both programs' files in the page cache.
        (void)timeToFirstFrame(host, kLaunchLimit);
        (void)timeToFirstFrame(minimal, kLaunchLimit);
        Samples hostTimes;
        Samples minimalTimes;
        Samples ratios;
        for (int run = 0; run < runs; ++run) {
            const double hostTime = timeToFirstFrame(host, kLaunchLimit);
            const double minimalTime = timeToFirstFrame(minimal, kLaunchLimit);
            hostTimes.add(hostTime);
            minimalTimes.add(minimalTime);
            ratios.add(hostTime / minimalTime);
        }
        out << Qt::endl;
        printLine(out, QStringLiteral("ms"), {QStringLiteral("median"), QStringLiteral("min"), QStringLiteral("max")});
        printTimes(out, QStringLiteral("velto"), hostTimes);
        printTimes(out, QStringLiteral("minimal window"), minimalTimes);
        const double ratio = hostTimes.median() / minimalTimes.median();
        out << Qt::endl
            << "velto / minimal: " << figure(ratio, 2) << " (launch by launch: median " << figure(ratios.median(), 2)
            << ", " << figure(ratios.min(), 2) << " to " << figure(ratios.max(), 2) << ")" << Qt::endl
            << "aim, at most " << figure(kAim) << "x: " << (ratio <= kAim ? "met" : "missed") << Qt::endl;
        return 0;
    } catch (const std::exception &error) {
        QTextStream(stderr) << "bench_startup: " << error.what() << Qt::endl;
        return 1;
    }
}

} // namespace
} // namespace velto::bench

int main(int argc, char **argv)
{
    return velto::bench::run(argc, argv);
}
