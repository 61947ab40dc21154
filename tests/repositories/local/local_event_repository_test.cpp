/*
 * Tests the SQLite event repository by writing through it and reading back in two ways: as records
 * from watchAll() or readDays(), and as raw rows through SQL. describe() gives a record the same
 * text as its row, so that both can be compared as strings. Tests that count lists first wait for
 * the watch's opening list and call settle() on the database after writing, so that a late list is
 * not missed.
 */
#include "local_store_fixture.h"

#include "models/local_time.h"
#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"

#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace velto {
namespace {

using test::at;
using test::seconds;
using test::settle;

// Absent values read as "NULL", the same text a row shows for an SQL NULL. A stored string "NULL"
// would look no different.
QString optional(const std::optional<QString> &value)
{
    return value.value_or(u"NULL"_s);
}

// Times compare through seconds(), so a fraction of a second makes no difference to describe().
QString optional(const std::optional<QDateTime> &value)
{
    return value ? seconds(*value) : u"NULL"_s;
}

// An event the way its row reads, so that records and rows compare alike.
QString describe(const Event &event)
{
    // The order has to match the columns of the table, because the rows come from SELECT *. A
    // column added to the table needs its field at the same place here, or each comparison with
    // kRows fails.
    return QStringList{event.id,
                       event.title,
                       seconds(event.startAt),
                       seconds(event.endAt),
                       event.allDay ? u"1"_s : u"0"_s,
                       event.memo,
                       event.visibility.name(),
                       optional(event.themeId),
                       event.done ? u"1"_s : u"0"_s,
                       optional(event.seriesId),
                       optional(event.startedAt),
                       optional(event.endedAt)}
        .join(u'|');
}

// Keeps the order of the list. When the result is compared with kRows, the events must therefore
// be given in the order of their ids.
QStringList describe(const QList<Event> &events)
{
    QStringList described;
    for (const Event &event : events)
        described.append(describe(event));
    return described;
}

// A one-hour event with the remaining fields at their defaults. The id is part of the title, so
// events with different ids differ in that column too.
Event event(const QString &id, const QDateTime &start)
{
    return Event{.id = id, .title = u"일정 "_s + id, .startAt = start, .endAt = start.addSecs(3600)};
}

// Sorted by id and not by start, so the expected lists below follow the alphabet: "ended", "idle",
// "running".
const QString kRows = uR"(SELECT * FROM "events" ORDER BY "id")"_s;

class LocalEventRepositoryTest : public test::LocalStoreTest
{
protected:
    // The base class is built first, so m_database is there when the repository takes it.
    LocalEventRepository m_events{m_database};
};

// A watch on an empty store must still send a list, or whoever waits for the first one would wait
// forever.
TEST_F(LocalEventRepositoryTest, NewStoreListsNoEvents)
{
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    EXPECT_TRUE(recorder.lists().front().isEmpty());
}

TEST_F(LocalEventRepositoryTest, EveryFieldMakesTheRoundTripInWholeSeconds)
{
    Event full = event(u"e1"_s, at(2026, 3, 7, 9, 30));
    // The fraction is cut off and not rounded: 09:30:00.750 reads back as 09:30:00, where rounding
    // would give 09:30:01.
    full.startAt = full.startAt.addMSecs(750);
    full.allDay = true;
    // The quotes would break a statement that had the text pasted into it.
    full.memo = u"치과 '예약'"_s;
    full.visibility = EventVisibility::private_;
    full.themeId = u"theme-work"_s;
    full.done = true;
    full.seriesId = u"s1"_s;
    full.startedAt = at(2026, 3, 7, 9, 31, 5).addMSecs(999);
    // Handed over in UTC. It must come back as the same instant in local time, which the checks on
    // endedAt below confirm.
    full.endedAt = at(2026, 3, 7, 10, 0).toUTC();
    test::waitForTask(m_events.save(full));

    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    ASSERT_EQ(recorder.lists().front().size(), 1);
    const Event &read = recorder.lists().front().front();
    // full still holds its fractions, but describe() leaves them out on both sides. The loss
    // itself is checked on startAt alone.
    EXPECT_EQ(describe(read), describe(full));
    EXPECT_EQ(read.startAt, at(2026, 3, 7, 9, 30)); // the fraction is gone
    EXPECT_EQ(read.endedAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(*read.endedAt, at(2026, 3, 7, 10, 0));
    EXPECT_EQ(rows(kRows), QStringList{describe(full)});
}

// A save replaces the whole row and does not merge. The second event sets no theme, series or
// start, so the values of the first must be gone.
TEST_F(LocalEventRepositoryTest, SaveReplacesEveryColumnOfAStoredEvent)
{
    Event stored = event(u"e1"_s, at(2026, 3, 7, 9));
    stored.themeId = u"theme-work"_s;
    stored.done = true;
    stored.seriesId = u"s1"_s;
    stored.startedAt = at(2026, 3, 7, 9, 5);
    test::waitForTask(m_events.save(stored));

    const Event plain = event(u"e1"_s, at(2026, 3, 8, 10));
    test::waitForTask(m_events.save(plain));
    EXPECT_EQ(rows(kRows), QStringList{describe(plain)});
    // Sections count from 0, so 7 is the theme id, followed by done, series id, startedAt and
    // endedAt.
    EXPECT_EQ(rows(kRows).front().section(u'|', 7), u"NULL|0|NULL|NULL|NULL"_s);
}

// An event may name a theme that does not exist: saving does not fail on it, and reading gives the
// id back unchanged.
TEST_F(LocalEventRepositoryTest, ThemeIdIsStoredWithoutLookingItUp)
{
    Event themed = event(u"e1"_s, at(2026, 3, 7, 9));
    themed.themeId = u"no-such-theme"_s;
    test::waitForTask(m_events.save(themed));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    EXPECT_EQ(recorder.lists().front().front().themeId, u"no-such-theme"_s);
}

// The match is exact, so "Private" with a capital is as unknown as "friends". Both read as
// busyOnly and not as everyone, which keeps an unreadable setting from showing more than was
// meant.
TEST_F(LocalEventRepositoryTest, VisibilityIsStoredByNameAndUnknownNamesReadAsBusyOnly)
{
    struct Case {
        QString stored;
        EventVisibility read;
    };
    const Case cases[] = {
        {u"everyone"_s, EventVisibility::everyone}, {u"busyOnly"_s, EventVisibility::busyOnly},
        {u"private"_s, EventVisibility::private_},  {u"Private"_s, EventVisibility::busyOnly},
        {u"friends"_s, EventVisibility::busyOnly},
    };
    // Ids e0 to e4 go with starts on 1 to 5 March, so sorting by id and by start both give the
    // order of the cases, and index i fits each result.
    for (int i = 0; i < 3; ++i) {
        Event saved = event(u"e%1"_s.arg(i), at(2026, 3, 1 + i));
        saved.visibility = cases[i].read;
        test::waitForTask(m_events.save(saved));
    }
    // The enum has no value for an unknown name, so these two rows are written with SQL. One arg()
    // call fills both places of %2, which gives the event the same start and end.
    for (int i = 3; i < 5; ++i) {
        exec(uR"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "visibility") )"
             uR"(VALUES ('e%1', 't', %2, %2, '%3'))"_s.arg(i)
                 .arg(at(2026, 3, 1 + i).toSecsSinceEpoch())
                 .arg(cases[i].stored));
    }
    // Only the first three went through the repository; the other two would merely show the text
    // inserted above.
    EXPECT_EQ(rows(uR"(SELECT "visibility" FROM "events" ORDER BY "id")"_s).first(3),
              (QStringList{cases[0].stored, cases[1].stored, cases[2].stored}));

    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    ASSERT_EQ(recorder.lists().front().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(recorder.lists().front()[i].visibility, cases[i].read) << cases[i].stored.toStdString();
}

TEST_F(LocalEventRepositoryTest, ListIsOrderedByStart)
{
    // Saved as late, early, middle, so neither the order of writing nor its reverse gives the
    // expected list.
    for (const auto &[id, start] : {std::pair(u"late"_s, at(2026, 3, 9)), std::pair(u"early"_s, at(2026, 3, 1)),
                                    std::pair(u"middle"_s, at(2026, 3, 5))})
        test::waitForTask(m_events.save(event(id, start)));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    QStringList ids;
    for (const Event &e : recorder.lists().front())
        ids.append(e.id);
    EXPECT_EQ(ids, (QStringList{u"early"_s, u"middle"_s, u"late"_s}));
}

// An entry belongs to the days if it starts before the day after the last and ends no earlier than
// the first day begins. "across" starts on 27 February but ends on 2 March, so it counts;
// "endsAsTheFirstBegins" touches the limit and counts too. "startsTheDayAfter" begins exactly at
// the upper limit and is left out.
TEST_F(LocalEventRepositoryTest, ReadDaysGivesTheEntriesOnThoseDaysInTheListsOrder)
{
    const QDate first(2026, 3, 1);
    const QDate last(2026, 3, 31);
    const auto timed = [](const QString &id, const QDateTime &start, const QDateTime &end) {
        return Event{.id = id, .title = id, .startAt = start, .endAt = end};
    };
    // Start and end are the same moment, so an entry without any length must still be found on its
    // day.
    Event allDay = timed(u"allDayOnTheLast"_s, dayStart(last), dayStart(last));
    allDay.allDay = true;
    // Saved out of order; "tieB" after "tieA", with the same start.
    const QList<Event> stored{
        timed(u"tieB"_s, localWallClock(QDate(2026, 3, 15), QTime(9, 0)), at(2026, 3, 15, 10)),
        timed(u"before"_s, at(2026, 2, 27, 10), at(2026, 2, 27, 11)),
        allDay,
        timed(u"startsTheDayAfter"_s, dayStart(last.addDays(1)), at(2026, 4, 1, 1)),
        timed(u"across"_s, at(2026, 2, 27, 10), at(2026, 3, 2, 9)),
        timed(u"tieA"_s, localWallClock(QDate(2026, 3, 15), QTime(9, 0)), at(2026, 3, 15, 11)),
        timed(u"endsAsTheFirstBegins"_s, at(2026, 2, 28, 22), dayStart(first)),
    };
    // "tieB" is written by itself before the others. The result has to put it ahead of "tieA",
    // which shows that equal starts follow the order of writing and not the id.
    test::waitForTask(m_events.saveAll(QList<Event>{stored.at(0)}));
    test::waitForTask(m_events.saveAll(stored.sliced(1)));

    const std::optional<QList<Event>> days = test::waitForTask(m_events.readDays(first, last));
    // Stops the test here if there is no value, because the optional is dereferenced next.
    ASSERT_TRUE(days);
    QStringList ids;
    for (const Event &e : *days)
        ids.append(e.id);
    EXPECT_EQ(ids, (QStringList{u"across"_s, u"endsAsTheFirstBegins"_s, u"tieB"_s, u"tieA"_s, u"allDayOnTheLast"_s}));
    // The same records the whole list holds, in its order.
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    QList<Event> shared;
    for (const Event &e : recorder.lists().front()) {
        if (ids.contains(e.id))
            shared.append(e);
    }
    EXPECT_EQ(describe(*days), describe(shared));
}

TEST_F(LocalEventRepositoryTest, SaveAllStoresEveryCopyInOneListOrNoneAtAll)
{
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));

    QList<Event> copies;
    for (int week = 0; week < 3; ++week) {
        // The copies start on 2, 9 and 16 March, so the list's order by start is the order of
        // copies.
        Event copy = event(u"c%1"_s.arg(week), at(2026, 3, 2 + 7 * week, 10));
        copy.seriesId = u"series"_s;
        copies.append(copy);
    }
    test::waitForTask(m_events.saveAll(copies));
    settle(*m_database);
    // One list from before the write and one for all three copies. A list per copy would make it
    // 4.
    ASSERT_EQ(recorder.lists().size(), 2);
    EXPECT_EQ(describe(recorder.lists().back()), describe(copies));

    // A copy that cannot be stored takes the others with it.
    QList<Event> broken = {event(u"x1"_s, at(2026, 4, 1)), event(u"x2"_s, QDateTime())};
    EXPECT_THROW(test::waitForTask(m_events.saveAll(broken)), StorageError);
    test::waitForTask(m_events.saveAll({}));
    settle(*m_database);
    // Still 2: neither the failed write nor the empty one may send a list. The 3 rows are the
    // copies from before.
    EXPECT_EQ(recorder.lists().size(), 2);
    EXPECT_EQ(rows(kRows).size(), 3);
}

// An id repeated within one call is no error; the elements are applied in order and the last one
// stands.
TEST_F(LocalEventRepositoryTest, SaveAllWithOneIdTwiceKeepsTheLaterElement)
{
    Event first = event(u"e1"_s, at(2026, 3, 7));
    Event second = first;
    second.title = u"later"_s;
    test::waitForTask(m_events.saveAll({first, second}));
    EXPECT_EQ(rows(kRows), QStringList{describe(second)});
}

// The photo's row survives and keeps the id "e1", so code that follows event_id must expect an id
// without an event.
TEST_F(LocalEventRepositoryTest, DeleteLeavesLinkedPhotosAlone)
{
    test::waitForTask(m_events.save(event(u"e1"_s, at(2026, 3, 7))));
    LocalPhotoRepository photos(m_database);
    test::waitForTask(photos.addAll({DayPhoto{.id = u"p1"_s,
                                              .day = QDate(2026, 3, 7),
                                              .fileName = u"p1.jpg"_s,
                                              .createdAt = at(2026, 3, 7, 12),
                                              .eventId = u"e1"_s}}));
    test::waitForTask(m_events.delete_(u"e1"_s));
    EXPECT_TRUE(rows(kRows).isEmpty());
    EXPECT_EQ(rows(uR"(SELECT "event_id" FROM "day_photos")"_s), QStringList{u"e1"_s});
}

TEST_F(LocalEventRepositoryTest, DeleteSeriesRemovesEveryCopyAndNothingElse)
{
    QList<Event> events;
    for (const auto &[id, series] :
         {std::pair(u"a1"_s, std::optional(u"A"_s)), std::pair(u"a2"_s, std::optional(u"A"_s)),
          std::pair(u"b1"_s, std::optional(u"B"_s)), std::pair(u"single"_s, std::optional<QString>())}) {
        Event e = event(id, at(2026, 3, 7));
        e.seriesId = series;
        events.append(e);
    }
    test::waitForTask(m_events.saveAll(events));
    test::waitForTask(m_events.deleteSeries(u"A"_s));
    // An unknown series is no error and removes nothing. "single" has no series at all and must
    // survive both calls.
    test::waitForTask(m_events.deleteSeries(u"unknown"_s));
    EXPECT_EQ(rows(uR"(SELECT "id" FROM "events" ORDER BY "id")"_s), (QStringList{u"b1"_s, u"single"_s}));
}

// The whole row is compared, so a change to any other column would show as well.
TEST_F(LocalEventRepositoryTest, SetDoneChangesOnlyTheFlag)
{
    const Event stored = event(u"e1"_s, at(2026, 3, 7));
    test::waitForTask(m_events.save(stored));
    test::waitForTask(m_events.setDone(u"e1"_s, true));
    Event expected = stored;
    expected.done = true;
    EXPECT_EQ(rows(kRows), QStringList{describe(expected)});
    test::waitForTask(m_events.setDone(u"e1"_s, false));
    EXPECT_EQ(rows(kRows), QStringList{describe(stored)});
}

// At most one event runs at a time, and running means started but not ended. Starting b at 10:15
// ends a at 10:15, while c, which ended at 08:30, keeps its times. Both changes must arrive
// together, or a watcher would for a moment see two running events or none.
TEST_F(LocalEventRepositoryTest, StartNowEndsTheRunningEventInTheSameList)
{
    Event a = event(u"a"_s, at(2026, 3, 7, 9));
    a.startedAt = at(2026, 3, 7, 9);
    Event b = event(u"b"_s, at(2026, 3, 7, 10));
    Event ended = event(u"c"_s, at(2026, 3, 7, 11));
    ended.startedAt = at(2026, 3, 7, 8);
    ended.endedAt = at(2026, 3, 7, 8, 30);
    test::waitForTask(m_events.saveAll({a, b, ended}));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));

    const QDateTime time = at(2026, 3, 7, 10, 15);
    test::waitForTask(m_events.startNow(u"b"_s, time));
    settle(*m_database);
    a.endedAt = time;
    b.startedAt = time;
    // The list from before the write plus exactly one for both changes.
    ASSERT_EQ(recorder.lists().size(), 2);
    EXPECT_EQ(describe(recorder.lists().back()), describe(QList{a, b, ended}));

    // Restarting the running one, and starting an ended one again.
    const QDateTime later = time.addSecs(600);
    // Starting b again at 10:25 only moves its startedAt; it must not be ended as the event that
    // was running.
    test::waitForTask(m_events.startNow(u"b"_s, later));
    b.startedAt = later;
    EXPECT_EQ(rows(kRows)[1], describe(b));
    // Starting c at 10:26 ends b at that time. The old endedAt of c has to be cleared, or c would
    // count as ended although it has just started.
    test::waitForTask(m_events.startNow(u"c"_s, later.addSecs(60)));
    b.endedAt = later.addSecs(60);
    ended.startedAt = later.addSecs(60);
    ended.endedAt.reset();
    EXPECT_EQ(rows(kRows), describe(QList{a, b, ended}));
}

// Ending the running event does not depend on finding the new one: a ends at 09:30 and nothing
// starts.
TEST_F(LocalEventRepositoryTest, StartNowOfAnUnknownIdStillEndsTheRunningEvent)
{
    Event a = event(u"a"_s, at(2026, 3, 7, 9));
    a.startedAt = at(2026, 3, 7, 9);
    test::waitForTask(m_events.save(a));
    test::waitForTask(m_events.startNow(u"nobody"_s, at(2026, 3, 7, 9, 30)));
    a.endedAt = at(2026, 3, 7, 9, 30);
    EXPECT_EQ(rows(kRows), QStringList{describe(a)});
}

TEST_F(LocalEventRepositoryTest, EndNowEndsOnlyARunningEvent)
{
    Event idle = event(u"idle"_s, at(2026, 3, 7, 9));
    Event running = event(u"running"_s, at(2026, 3, 7, 10));
    running.startedAt = at(2026, 3, 7, 10);
    Event ended = event(u"ended"_s, at(2026, 3, 7, 11));
    ended.startedAt = at(2026, 3, 7, 11);
    ended.endedAt = at(2026, 3, 7, 11, 5);
    test::waitForTask(m_events.saveAll({idle, running, ended}));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));

    const QDateTime time = at(2026, 3, 7, 12);
    // None of these runs: idle was never started, ended already has an end, and unknown has no
    // row. The stored end of 11:05 must not move to 12:00.
    for (const QString &id : {u"idle"_s, u"ended"_s, u"unknown"_s})
        test::waitForTask(m_events.endNow(id, time));
    settle(*m_database);
    EXPECT_EQ(recorder.lists().size(), 1) << "a write that changed nothing produced a list";

    test::waitForTask(m_events.endNow(u"running"_s, time));
    running.endedAt = time;
    EXPECT_EQ(rows(kRows), describe(QList{ended, idle, running}));
}

TEST_F(LocalEventRepositoryTest, FailuresReachTheCallerUnchanged)
{
    // The trigger makes SQLite refuse each insert, which forces a failure without damaging the
    // store. SQLite reports RAISE(ABORT) as a constraint error and passes on the trigger's
    // message, and both must reach the caller in the StorageError.
    exec(uR"(CREATE TRIGGER "refuse" BEFORE INSERT ON "events" BEGIN SELECT RAISE(ABORT, 'refused'); END)"_s);
    try {
        test::waitForTask(m_events.save(event(u"e1"_s, at(2026, 3, 7))));
        ADD_FAILURE() << "the save went through";
    } catch (const StorageError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_CONSTRAINT);
        EXPECT_TRUE(error.detail().contains(u"refused"_s));
    }
}

} // namespace
} // namespace velto
