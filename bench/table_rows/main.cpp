// Keeping a read's 10,000 rows in a watched table's ordered list, as a stream does once its first
// list has arrived, next to the least any list must do with them (taking each row as an object).
// The rows come as the server writes them: pages of JSON text, newest first. --quick: 1,000 rows,
// one run of each side, a smoke run that only has to finish.

#include "build_note.h"
#include "count_option.h"
#include "samples.h"

#include "data/backend/table_rows.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {
namespace {

constexpr int kWarmUps = 3;
constexpr qsizetype kPageSize = 1'000;

QString idOf(const char *prefix, qsizetype number)
{
    return u"%1-0000-4000-8000-%2"_s.arg(QLatin1StringView(prefix)).arg(number, 12, 10, QChar(u'0'));
}

// The rows a user's events read answers, in the read's order: by start, newest first, then key.
QJsonArray serverRows(qsizetype count)
{
    const QDateTime first(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC);
    const QString userId = idOf("0b0b0b0b", 7);
    QJsonArray pages;
    for (qsizetype from = 0; from < count; from += kPageSize) {
        QJsonArray page;
        for (qsizetype i = from; i < std::min(count, from + kPageSize); ++i) {
            const QString startAt = first.addSecs(60LL * (count - i)).toString(Qt::ISODate).replace(u'Z', u"+00:00"_s);
            page.append(QJsonObject{{"id"_L1, idOf("a1a1a1a1", i)},
                                    {"user_id"_L1, userId},
                                    {"title"_L1, u"일정 %1"_s.arg(i)},
                                    {"start_at"_L1, startAt},
                                    {"end_at"_L1, startAt},
                                    {"all_day"_L1, false},
                                    {"memo"_L1, QJsonValue::Null},
                                    {"visibility"_L1, "private"_L1},
                                    {"done"_L1, false},
                                    {"updated_at"_L1, "2025-03-05T00:00:00.123+00:00"_L1}});
        }
        // Through JSON text, as a page arrives.
        const QJsonArray parsed = QJsonDocument::fromJson(QJsonDocument(page).toJson(QJsonDocument::Compact)).array();
        for (const QJsonValue &row : parsed)
            pages.append(row);
    }
    return pages;
}

template <typename Step>
Samples timed(int repetitions, Step step)
{
    Samples samples;
    for (int round = 0; round < kWarmUps + repetitions; ++round) {
        const BenchClock::time_point start = BenchClock::now();
        step();
        const BenchClock::duration took = BenchClock::now() - start;
        if (round >= kWarmUps)
            samples.add(took);
    }
    return samples;
}

void row(QTextStream &out, const char *name, const Samples &samples)
{
    out << QString::asprintf("  %-40s median %8.2f ms  min %8.2f  max %8.2f\n", name, samples.median(), samples.min(),
                             samples.max());
}

} // namespace
} // namespace velto::bench

int main(int argc, char *argv[])
{
    using namespace velto;
    using namespace velto::bench;
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption quickOption(u"quick"_s, u"A short smoke run: 1,000 rows, one run of each side."_s);
    const QCommandLineOption rowsOption(u"rows"_s, u"Rows read."_s, u"count"_s);
    const QCommandLineOption repeatOption(u"repeat"_s, u"Counted runs of each side."_s, u"count"_s);
    parser.addOptions({quickOption, rowsOption, repeatOption});
    parser.process(app);
    const bool quick = parser.isSet(quickOption);
    const qsizetype rows = countOption(parser, rowsOption, quick ? 1'000 : 10'000);
    const int repetitions = countOption(parser, repeatOption, quick ? 1 : 15);
    QTextStream out(stdout);
    out << "bench_table_rows: " << rows << " rows, " << repetitions << " runs each\n";
    noteUnoptimisedBuild(out, QStringLiteral(VELTO_BENCH_BUILD_TYPE));
    const QJsonArray read = serverRows(rows);

    const Samples reference = timed(repetitions, [&read] {
        QList<QJsonObject> objects;
        objects.reserve(read.size());
        for (const QJsonValue &value : read)
            objects.append(value.toObject());
        if (objects.size() != read.size())
            qFatal("lost rows");
    });
    const Samples kept = timed(repetitions, [&read] {
        backend::TableRows table(backend::RowOrder{u"start_at"_s, false}, {u"user_id"_s, u"id"_s},
                                 backend::EqFilter{u"user_id"_s, QString()});
        if (!table.reset(read) || table.rows().size() != read.size())
            qFatal("the rows were not kept");
    });
    row(out, "rows taken as objects (reference)", reference);
    row(out, "rows kept in order by TableRows::reset", kept);
    return 0;
}
