// bench_local_store: the local store (LocalEventRepository over LocalDatabase, awaited on this
// thread, run on its worker) against hand-written sqlite3 calls doing the same SQL on one thread,
// side by side in one process. Before measuring, both sides run each case once with every
// statement traced, and the run stops unless they ran the same statements.
//
//   bench_local_store [--quick] [--runs N] [--dir FOLDER]

#include "bench_case.h"
#include "bench_run.h"
#include "build_note.h"
#include "count_option.h"
#include "report_table.h"
#include "statement_log.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdlib>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {
namespace {

using MakeCase = BenchCase (*)(const BenchSizes &, const QString &);
constexpr MakeCase kCases[] = {&savesCase, &batchCase, &upgradeCase};

struct Options {
    BenchSizes sizes;
    QString root;
};

Options parse(const QCoreApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Times the local store against raw sqlite3 calls doing the same SQL, in one process."_s);
    parser.addHelpOption();
    const QCommandLineOption quick(u"quick"_s, u"A short smoke run with small sizes."_s);
    const QCommandLineOption runs(u"runs"_s, u"Counted runs of each side (default 5)."_s, u"N"_s);
    const QCommandLineOption dir(u"dir"_s, u"Where the temporary folders go (default: the system's)."_s, u"FOLDER"_s,
                                 QDir::tempPath());
    parser.addOptions({quick, runs, dir});
    parser.process(application);

    Options options{.sizes = parser.isSet(quick) ? BenchSizes::quick() : BenchSizes(), .root = parser.value(dir)};
    if (!QDir(options.root).exists()) {
        QTextStream(stderr) << "bench_local_store: no folder " << options.root << Qt::endl;
        std::exit(2);
    }
    options.sizes.runs = velto::bench::countOption(parser, runs, options.sizes.runs);
    return options;
}

// Small sizes are enough to see which statements each side runs.
bool sidesRunTheSameStatements(const QString &root, QTextStream &err)
{
    StatementLog log;
    for (const MakeCase make : kCases) {
        const BenchCase benchCase = make(BenchSizes::quick(), root);
        if (const std::optional<QString> difference = statementDifference(benchCase, log)) {
            err << "The two sides ran different statements in " << *difference << Qt::endl;
            return false;
        }
    }
    return true;
}

int run(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const Options options = parse(application);
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        // Without TZ, every local-time conversion makes the C library look at /etc/localtime again.
        const QByteArray zone = qgetenv("TZ");
        out << "Local store against raw sqlite3 - " << VELTO_BENCH_BUILD_TYPE << " build, files under "
            << QDir::toNativeSeparators(options.root) << ", "
            << (zone.isNull() ? u"TZ unset"_s : u"TZ="_s + QString::fromLocal8Bit(zone))
            << "; counted runs per side: " << options.sizes.runs << ", after one warm-up" << Qt::endl;
        velto::bench::noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
        if (!sidesRunTheSameStatements(options.root, err))
            return 1;
        out << "Both sides run the same statements in every case." << Qt::endl << Qt::endl;
        printTableHead(out);
        for (const MakeCase make : kCases)
            printTableRow(out, measure(make(options.sizes, options.root), options.sizes.runs));
        return 0;
    } catch (const std::exception &error) {
        err << "bench_local_store: " << error.what() << Qt::endl;
        return 1;
    }
}

} // namespace
} // namespace velto::bench

int main(int argc, char **argv)
{
    return velto::bench::run(argc, argv);
}
