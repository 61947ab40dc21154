// bench_startup: the time from process start to the main window's first frame, and the resident
// memory then, for the host (empty local-only store), for the fair floor (a Qt Widgets window
// drawing one line of Korean text in a registered bundled font) and for a plain empty Qt Widgets
// window, launched in turn in one run, each on the offscreen platform with a new empty home; then
// the host's start until its calendar shows the entries of a store of 10,000 and of 100,000, next
// to an empty data folder.
//
//   bench_startup [--quick] [--runs N]

#include "build_note.h"
#include "count_option.h"
#include "first_frame_launch.h"
#include "samples.h"
#include "stored_entries.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <array>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {
namespace {

// How much slower than the fair floor the host may start, and how much more memory it may hold then.
constexpr double kAim = 1.15;
constexpr double kMemoryAim = 1.2;
constexpr std::chrono::seconds kLaunchLimit{30};

int parseRuns(const QCoreApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Times the host's start to its first frame against minimal Qt Widgets programs."_s);
    parser.addHelpOption();
    const QCommandLineOption quick(u"quick"_s, u"A short run of 3 launches of each."_s);
    const QCommandLineOption runs(u"runs"_s, u"Counted launches of each program (default 20)."_s, u"N"_s);
    parser.addOptions({quick, runs});
    parser.process(application);
    return velto::bench::countOption(parser, runs, parser.isSet(quick) ? 3 : 20);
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

void printSamples(QTextStream &out, const QString &name, const Samples &samples)
{
    printLine(out, name, {figure(samples.median()), figure(samples.min()), figure(samples.max())});
}

// One program launched in turn with the others, its times and its resident megabytes.
struct Contender {
    QString name;
    QString path;
    Samples times;
    Samples memory;
};

int run(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int runs = parseRuns(application);
    const QDir bin(QCoreApplication::applicationDirPath());
    std::array contenders{
        Contender{u"velto"_s, bin.absoluteFilePath(QStringLiteral(VELTO_HOST_FILE)), {}, {}},
        Contender{u"fair floor"_s, bin.absoluteFilePath(QStringLiteral(VELTO_FAIR_FLOOR_FILE)), {}, {}},
        Contender{u"empty window"_s, bin.absoluteFilePath(QStringLiteral(VELTO_MINIMAL_FILE)), {}, {}}};
    Contender &host = contenders[0];
    Contender &floor = contenders[1];
    Contender &empty = contenders[2];
    QTextStream out(stdout);
    try {
        out << "Process start to first frame - " << VELTO_BENCH_BUILD_TYPE
            << " build, offscreen, a new empty home and no backend for every launch; " << runs
            << " counted launches of each, in turn, after one warm-up each" << Qt::endl;
        velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
        // The warm-up puts every program's files in the page cache.
        for (const Contender &contender : contenders)
            (void)launchToFirstFrame(contender.path, kLaunchLimit);
        Samples floorRatios;
        for (int run = 0; run < runs; ++run) {
            std::array<double, contenders.size()> times{};
            for (std::size_t at = 0; at < contenders.size(); ++at) {
                const FirstFrame frame = launchToFirstFrame(contenders[at].path, kLaunchLimit);
                times[at] = frame.milliseconds;
                contenders[at].times.add(frame.milliseconds);
                contenders[at].memory.add(frame.residentMegabytes);
            }
            floorRatios.add(times[0] / times[1]);
        }
        out << Qt::endl;
        printLine(out, u"ms"_s, {u"median"_s, u"min"_s, u"max"_s});
        for (const Contender &contender : contenders)
            printSamples(out, contender.name, contender.times);
        const double ratio = host.times.median() / floor.times.median();
        out << Qt::endl
            << "velto / fair floor: " << figure(ratio, 2) << " (launch by launch: median "
            << figure(floorRatios.median(), 2) << ", " << figure(floorRatios.min(), 2) << " to "
            << figure(floorRatios.max(), 2) << ")" << Qt::endl
            << "velto / empty window: " << figure(host.times.median() / empty.times.median(), 2) << Qt::endl
            << "aim, at most " << figure(kAim, 2) << "x the fair floor: " << (ratio <= kAim ? "met" : "missed")
            << Qt::endl
            << Qt::endl;
        printLine(out, u"MB resident"_s, {u"median"_s, u"min"_s, u"max"_s});
        for (const Contender &contender : contenders)
            printSamples(out, contender.name, contender.memory);
        const double memoryRatio = host.memory.median() / floor.memory.median();
        out << Qt::endl
            << "velto / fair floor: " << figure(memoryRatio, 2) << "; aim, at most " << figure(kMemoryAim, 2)
            << "x: " << (memoryRatio <= kMemoryAim ? "met" : "missed") << Qt::endl;
        timeStoredEntries(out, host.path, runs);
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
