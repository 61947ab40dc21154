/*
 * Builds event rows at fixed, rising times and measures how long one plain HTTP upsert of them
 * takes.
 */
#include "bench_writes.h"

#include "support/event_rows.h"

#include <QDateTime>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

QJsonObject benchRow(const QString &userId, const QString &id, int minute)
{
    // Counted from a fixed start at 9:00, so each run writes the same times: minute 90 is 10:30.
    const QDateTime start(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC);
    return test::eventRow(userId, id, u"t"_s, start.addSecs(60LL * minute).toString(u"yyyy-MM-ddTHH:mm:ss"_s));
}

BenchClock::duration timedBareWrite(const test::LocalBackend &backend, const QByteArray &token, const QJsonArray &rows)
{
    test::HttpCall call =
        backend.call("POST", u"/rest/v1/events"_s, token, QJsonDocument(rows).toJson(QJsonDocument::Compact));
    call.headers.append({"Prefer"_ba, "resolution=merge-duplicates,return=minimal"_ba});
    // The clock starts once the body is built, so only sending and waiting are measured.
    const BenchClock::time_point start = BenchClock::now();
    const test::HttpReply reply = test::sendAndWait(std::move(call));
    const BenchClock::duration took = BenchClock::now() - start;
    // Whole-number division lets 200 to 299 pass.
    if (reply.status / 100 != 2)
        throw std::runtime_error("a bare write failed: " + reply.body.toStdString());
    return took;
}

} // namespace velto::bench
