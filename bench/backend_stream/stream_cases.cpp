/*
 * Measures how long a change by one client takes to reach a table stream of another client of the
 * same user. Each case first brings the table and the stream to a known state, then repeats one
 * pattern: set the expected list on the ListWaiter, take the start time, write, and wait for the
 * list. The wait returns the moment the list arrived, not the moment it was noticed. A missing
 * list is thrown as an error with the stream's own messages.
 */
#include "stream_cases.h"

#include "bench_client.h"
#include "bench_writes.h"
#include "finish.h"
#include "list_waiter.h"

#include <QJsonArray>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace velto::bench {

namespace {

// The first rounds run like the others but are not recorded.
constexpr int warmUps = 3;
constexpr std::chrono::milliseconds listTimeout = 30s;
constexpr qsizetype seedBatch = 1'000;

ListStream<QJsonObject> watchEvents(backend::SupabaseClient &client, const QString &userId)
{
    // As the app watches them: the user's events, newest first.
    return client.watchTable(backend::TableStreamSpec{.table = u"events"_s,
                                                      .keyColumns = {u"user_id"_s, u"id"_s},
                                                      .filter = backend::EqFilter{u"user_id"_s, userId},
                                                      .order = backend::RowOrder{u"start_at"_s, false}});
}

// Runs the step for the warm-ups, then `repetitions` times more into the samples.
void measure(Samples &samples, int repetitions, const std::function<BenchClock::duration(int round)> &step)
{
    // Round numbers run on through the warm-ups, so steps can build unique ids and titles from
    // them.
    for (int round = 0; round < warmUps + repetitions; ++round) {
        const BenchClock::duration took = step(round);
        if (round >= warmUps)
            samples.add(took);
    }
}

BenchClock::time_point waitedFor(ListWaiter &waiter, const char *what)
{
    // An empty result means that the time ran out.
    const std::optional<BenchClock::time_point> passed = waiter.wait(listTimeout);
    if (!passed) {
        throw std::runtime_error(std::string("no list ") + what +
                                 "; stream errors: " + waiter.errors().join(u"; "_s).toStdString());
    }
    return *passed;
}

BenchClock::duration timedWrite(backend::SupabaseClient &client, const QJsonObject &row)
{
    // Covers the whole request up to its answer, as finish returns only then.
    const BenchClock::time_point start = BenchClock::now();
    finish(u"a write"_s, client.from(u"events"_s).upsert({row}));
    return BenchClock::now() - start;
}

void seed(backend::SupabaseClient &client, const QString &userId, qsizetype rows)
{
    // 2,500 rows go out as batches of 1,000, 1,000 and 500; the std::min below cuts the last one
    // short.
    for (qsizetype first = 0; first < rows; first += seedBatch) {
        QJsonArray batch;
        for (qsizetype i = first; i < std::min(rows, first + seedBatch); ++i)
            batch.append(benchRow(userId, u"row-%1"_s.arg(i), int(i)));
        finish(u"a seed write"_s, client.from(u"events"_s).upsert(batch));
    }
}

// A seed's changes go out after its writes are answered, and a stream that subscribed before
// they were all through would get them too. A note written now reaches a stream of notes after
// them.
void waitForSeedChanges(backend::SupabaseClient &client, const QString &userId)
{
    ListWaiter notes(client.watchTable(backend::TableStreamSpec{.table = u"day_notes"_s,
                                                                .keyColumns = {u"user_id"_s, u"day"_s},
                                                                .filter = backend::EqFilter{u"user_id"_s, userId},
                                                                .order = std::nullopt}));
    // The user must have no notes yet, so this works once for each user. Seeing the empty list
    // first also proves that the stream is up before the note is written.
    notes.expect(ofSize(0));
    waitedFor(notes, "of notes at the start");
    notes.expect(ofSize(1));
    finish(u"the note's write"_s,
           client.from(u"day_notes"_s)
               .upsert({QJsonObject{{u"user_id"_s, userId}, {u"day"_s, u"2025-03-05"_s}, {u"text"_s, u"seeded"_s}}}));
    waitedFor(notes, "with the note written after the seed");
}

} // namespace

SmallTableFigures measureSmallTable(test::LocalBackend &backend, int repetitions)
{
    const test::BackendUser user = backend.createUser();
    BenchClient a(backend, user);
    BenchClient b(backend, user);
    // The writes nobody watches go to a user of their own, round by round with the watched one, so
    // that a change of the machine's load between rounds meets both sides alike.
    const test::BackendUser unwatched = backend.createUser();
    BenchClient alone(backend, unwatched);
    // The bare request carries the same user's token as the client's write, so both are made as
    // the same user.
    const QByteArray token = alone->auth().currentSession()->accessToken.toUtf8();
    SmallTableFigures figures;
    ListWaiter stream(watchEvents(*b, user.id));
    // Starting from an empty list makes sure the stream is running before the first timed round.
    stream.expect(ofSize(0));
    waitedFor(stream, "at the start");
    for (int round = 0; round < warmUps + repetitions; ++round) {
        const int minute = round + 1;
        const QString id = u"stream-%1"_s.arg(round);
        // Set before the write, since the list may arrive before the write is answered.
        stream.expect(holdingId(id));
        const BenchClock::time_point start = BenchClock::now();
        const BenchClock::duration write = timedWrite(*a, benchRow(user.id, id, minute));
        // If the list came during the write, this returns its earlier moment at once, so the
        // stream's figure can be smaller than the write's.
        const BenchClock::time_point emitted = waitedFor(stream, "with the new row");
        const BenchClock::duration writeAlone =
            timedWrite(*alone, benchRow(unwatched.id, u"alone-%1"_s.arg(round), minute));
        const BenchClock::duration bareWrite =
            timedBareWrite(backend, token, {benchRow(unwatched.id, u"bare-%1"_s.arg(round), minute)});
        // All four figures are kept or dropped together, so sample n of each comes from the same
        // round.
        if (round >= warmUps) {
            figures.toStream.add(emitted - start);
            figures.writeWithStream.add(write);
            figures.writeAlone.add(writeAlone);
            figures.bareWrite.add(bareWrite);
        }
    }
    // Each round adds one row, warm-ups included: 30 repetitions end with 33 rows.
    figures.tableRows = stream.latest().size();
    return figures;
}

OneChangeFigures measureOneChange(test::LocalBackend &backend, qsizetype rows, int repetitions)
{
    const test::BackendUser user = backend.createUser();
    BenchClient a(backend, user);
    BenchClient b(backend, user);
    seed(*a, user.id, rows);
    // Without this, late changes of the seed could cause extra lists during the timed rounds.
    waitForSeedChanges(*a, user.id);
    OneChangeFigures figures{.rows = rows};

    // Fresh subscriptions, each with a read of the whole table.
    for (int round = 0; round < std::min(repetitions, 5); ++round) {
        const BenchClock::time_point start = BenchClock::now();
        ListWaiter fresh(watchEvents(*b, user.id));
        // Only lists that arrive after expect count, so nothing that runs the event loop may come
        // between it and the constructor.
        fresh.expect(ofSize(rows));
        figures.firstList.add(waitedFor(fresh, "with every row") - start);
    }

    // One subscription serves all the rounds below; the whole list must be in before the first
    // change.
    ListWaiter stream(watchEvents(*b, user.id));
    stream.expect(ofSize(rows));
    waitedFor(stream, "with every row");
    measure(figures.reEmit, repetitions, [&](int round) {
        // A row from the middle of the list changes its title.
        const QString id = u"row-%1"_s.arg((rows / 2 + round) % rows);
        // The modulo above wraps within the table: with 10 rows, round 0 takes row-5 and round 5
        // row-0. Rows therefore come up again, and the round in the title keeps an older list from
        // passing.
        const QString title = u"changed-%1"_s.arg(round);
        stream.expect(holdingTitle(id, title));
        const BenchClock::time_point start = BenchClock::now();
        finish(u"a title's change"_s,
               a->from(u"events"_s).eq(u"user_id"_s, user.id).eq(u"id"_s, id).update({{u"title"_s, title}}));
        // Includes the time of the update request itself, as the clock started before it was sent.
        return waitedFor(stream, "with the changed row") - start;
    });
    return figures;
}

} // namespace velto::bench
