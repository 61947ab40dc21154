#include "local_store_fixture.h"

#include "repositories/local_event_repository.h"
#include "repositories/local_photo_repository.h"

#include <sqlite3.h>

namespace velto {
namespace {

using test::at;
using test::seconds;
using test::settle;

QString optional(const std::optional<QString> &value)
{
    return value.value_or(QStringLiteral("NULL"));
}

QString optional(const std::optional<QDateTime> &value)
{
    return value ? seconds(*value) : QStringLiteral("NULL");
}

// An event the way its row reads, so that records and rows compare alike.
QString describe(const Event &event)
{
    return QStringList{event.id,
                       event.title,
                       seconds(event.startAt),
                       seconds(event.endAt),
                       event.allDay ? QStringLiteral("1") : QStringLiteral("0"),
                       event.memo,
                       event.visibility.name(),
                       optional(event.themeId),
                       event.done ? QStringLiteral("1") : QStringLiteral("0"),
                       optional(event.seriesId),
                       optional(event.startedAt),
                       optional(event.endedAt)}
        .join(u'|');
}

QStringList describe(const QList<Event> &events)
{
    QStringList described;
    for (const Event &event : events)
        described.append(describe(event));
    return described;
}

Event event(const QString &id, const QDateTime &start)
{
    return Event{.id = id, .title = QStringLiteral("일정 ") + id, .startAt = start, .endAt = start.addSecs(3600)};
}

const QString kRows = QStringLiteral(R"(SELECT * FROM "events" ORDER BY "id")");

class LocalEventRepositoryTest : public test::LocalStoreTest
{
protected:
    LocalEventRepository m_events{m_database};
};

TEST_F(LocalEventRepositoryTest, NewStoreListsNoEvents)
{
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    EXPECT_TRUE(recorder.lists().front().isEmpty());
}

TEST_F(LocalEventRepositoryTest, EveryFieldMakesTheRoundTripInWholeSeconds)
{
    Event full = event(QStringLiteral("e1"), at(2026, 3, 7, 9, 30));
    full.startAt = full.startAt.addMSecs(750);
    full.allDay = true;
    full.memo = QStringLiteral("치과 '예약'");
    full.visibility = EventVisibility::private_;
    full.themeId = QStringLiteral("theme-work");
    full.done = true;
    full.seriesId = QStringLiteral("s1");
    full.startedAt = at(2026, 3, 7, 9, 31, 5).addMSecs(999);
    full.endedAt = at(2026, 3, 7, 10, 0).toUTC();
    test::waitForTask(m_events.save(full));

    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    ASSERT_EQ(recorder.lists().front().size(), 1);
    const Event &read = recorder.lists().front().front();
    EXPECT_EQ(describe(read), describe(full));
    EXPECT_EQ(read.startAt, at(2026, 3, 7, 9, 30)); // the fraction is gone
    EXPECT_EQ(read.endedAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(*read.endedAt, at(2026, 3, 7, 10, 0));
    EXPECT_EQ(rows(kRows), QStringList{describe(full)});
}

TEST_F(LocalEventRepositoryTest, SaveReplacesEveryColumnOfAStoredEvent)
{
    Event stored = event(QStringLiteral("e1"), at(2026, 3, 7, 9));
    stored.themeId = QStringLiteral("theme-work");
    stored.done = true;
    stored.seriesId = QStringLiteral("s1");
    stored.startedAt = at(2026, 3, 7, 9, 5);
    test::waitForTask(m_events.save(stored));

    const Event plain = event(QStringLiteral("e1"), at(2026, 3, 8, 10));
    test::waitForTask(m_events.save(plain));
    EXPECT_EQ(rows(kRows), QStringList{describe(plain)});
    EXPECT_EQ(rows(kRows).front().section(u'|', 7), QStringLiteral("NULL|0|NULL|NULL|NULL"));
}

TEST_F(LocalEventRepositoryTest, ThemeIdIsStoredWithoutLookingItUp)
{
    Event themed = event(QStringLiteral("e1"), at(2026, 3, 7, 9));
    themed.themeId = QStringLiteral("no-such-theme");
    test::waitForTask(m_events.save(themed));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    EXPECT_EQ(recorder.lists().front().front().themeId, QStringLiteral("no-such-theme"));
}

TEST_F(LocalEventRepositoryTest, VisibilityIsStoredByNameAndUnknownNamesReadAsBusyOnly)
{
    struct Case {
        QString stored;
        EventVisibility read;
    };
    const Case cases[] = {
        {QStringLiteral("everyone"), EventVisibility::everyone},
        {QStringLiteral("busyOnly"), EventVisibility::busyOnly},
        {QStringLiteral("private"), EventVisibility::private_},
        {QStringLiteral("Private"), EventVisibility::busyOnly},
        {QStringLiteral("friends"), EventVisibility::busyOnly},
    };
    for (int i = 0; i < 3; ++i) {
        Event saved = event(QStringLiteral("e%1").arg(i), at(2026, 3, 1 + i));
        saved.visibility = cases[i].read;
        test::waitForTask(m_events.save(saved));
    }
    for (int i = 3; i < 5; ++i) {
        exec(QStringLiteral(R"(INSERT INTO "events" ("id", "title", "start_at", "end_at", "visibility") )"
                            R"(VALUES ('e%1', 't', %2, %2, '%3'))")
                 .arg(i)
                 .arg(at(2026, 3, 1 + i).toSecsSinceEpoch())
                 .arg(cases[i].stored));
    }
    EXPECT_EQ(rows(QStringLiteral(R"(SELECT "visibility" FROM "events" ORDER BY "id")")).first(3),
              (QStringList{cases[0].stored, cases[1].stored, cases[2].stored}));

    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    ASSERT_EQ(recorder.lists().front().size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(recorder.lists().front()[i].visibility, cases[i].read) << cases[i].stored.toStdString();
}

TEST_F(LocalEventRepositoryTest, ListIsOrderedByStart)
{
    for (const auto &[id, start] :
         {std::pair(QStringLiteral("late"), at(2026, 3, 9)), std::pair(QStringLiteral("early"), at(2026, 3, 1)),
          std::pair(QStringLiteral("middle"), at(2026, 3, 5))})
        test::waitForTask(m_events.save(event(id, start)));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));
    QStringList ids;
    for (const Event &e : recorder.lists().front())
        ids.append(e.id);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("early"), QStringLiteral("middle"), QStringLiteral("late")}));
}

TEST_F(LocalEventRepositoryTest, SaveAllStoresEveryCopyInOneListOrNoneAtAll)
{
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));

    QList<Event> copies;
    for (int week = 0; week < 3; ++week) {
        Event copy = event(QStringLiteral("c%1").arg(week), at(2026, 3, 2 + 7 * week, 10));
        copy.seriesId = QStringLiteral("series");
        copies.append(copy);
    }
    test::waitForTask(m_events.saveAll(copies));
    settle(*m_database);
    ASSERT_EQ(recorder.lists().size(), 2);
    EXPECT_EQ(describe(recorder.lists().back()), describe(copies));

    // A copy that cannot be stored takes the others with it.
    QList<Event> broken = {event(QStringLiteral("x1"), at(2026, 4, 1)), event(QStringLiteral("x2"), QDateTime())};
    EXPECT_THROW(test::waitForTask(m_events.saveAll(broken)), StorageError);
    test::waitForTask(m_events.saveAll({}));
    settle(*m_database);
    EXPECT_EQ(recorder.lists().size(), 2);
    EXPECT_EQ(rows(kRows).size(), 3);
}

TEST_F(LocalEventRepositoryTest, SaveAllWithOneIdTwiceKeepsTheLaterElement)
{
    Event first = event(QStringLiteral("e1"), at(2026, 3, 7));
    Event second = first;
    second.title = QStringLiteral("later");
    test::waitForTask(m_events.saveAll({first, second}));
    EXPECT_EQ(rows(kRows), QStringList{describe(second)});
}

TEST_F(LocalEventRepositoryTest, DeleteLeavesLinkedPhotosAlone)
{
    test::waitForTask(m_events.save(event(QStringLiteral("e1"), at(2026, 3, 7))));
    LocalPhotoRepository photos(m_database);
    test::waitForTask(photos.addAll({DayPhoto{.id = QStringLiteral("p1"),
                                              .day = QDate(2026, 3, 7),
                                              .fileName = QStringLiteral("p1.jpg"),
                                              .createdAt = at(2026, 3, 7, 12),
                                              .eventId = QStringLiteral("e1")}}));
    test::waitForTask(m_events.delete_(QStringLiteral("e1")));
    EXPECT_TRUE(rows(kRows).isEmpty());
    EXPECT_EQ(rows(QStringLiteral(R"(SELECT "event_id" FROM "day_photos")")), QStringList{QStringLiteral("e1")});
}

TEST_F(LocalEventRepositoryTest, DeleteSeriesRemovesEveryCopyAndNothingElse)
{
    QList<Event> events;
    for (const auto &[id, series] : {std::pair(QStringLiteral("a1"), std::optional(QStringLiteral("A"))),
                                     std::pair(QStringLiteral("a2"), std::optional(QStringLiteral("A"))),
                                     std::pair(QStringLiteral("b1"), std::optional(QStringLiteral("B"))),
                                     std::pair(QStringLiteral("single"), std::optional<QString>())}) {
        Event e = event(id, at(2026, 3, 7));
        e.seriesId = series;
        events.append(e);
    }
    test::waitForTask(m_events.saveAll(events));
    test::waitForTask(m_events.deleteSeries(QStringLiteral("A")));
    test::waitForTask(m_events.deleteSeries(QStringLiteral("unknown")));
    EXPECT_EQ(rows(QStringLiteral(R"(SELECT "id" FROM "events" ORDER BY "id")")),
              (QStringList{QStringLiteral("b1"), QStringLiteral("single")}));
}

TEST_F(LocalEventRepositoryTest, SetDoneChangesOnlyTheFlag)
{
    const Event stored = event(QStringLiteral("e1"), at(2026, 3, 7));
    test::waitForTask(m_events.save(stored));
    test::waitForTask(m_events.setDone(QStringLiteral("e1"), true));
    Event expected = stored;
    expected.done = true;
    EXPECT_EQ(rows(kRows), QStringList{describe(expected)});
    test::waitForTask(m_events.setDone(QStringLiteral("e1"), false));
    EXPECT_EQ(rows(kRows), QStringList{describe(stored)});
}

TEST_F(LocalEventRepositoryTest, StartNowEndsTheRunningEventInTheSameList)
{
    Event a = event(QStringLiteral("a"), at(2026, 3, 7, 9));
    a.startedAt = at(2026, 3, 7, 9);
    Event b = event(QStringLiteral("b"), at(2026, 3, 7, 10));
    Event ended = event(QStringLiteral("c"), at(2026, 3, 7, 11));
    ended.startedAt = at(2026, 3, 7, 8);
    ended.endedAt = at(2026, 3, 7, 8, 30);
    test::waitForTask(m_events.saveAll({a, b, ended}));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));

    const QDateTime time = at(2026, 3, 7, 10, 15);
    test::waitForTask(m_events.startNow(QStringLiteral("b"), time));
    settle(*m_database);
    a.endedAt = time;
    b.startedAt = time;
    ASSERT_EQ(recorder.lists().size(), 2);
    EXPECT_EQ(describe(recorder.lists().back()), describe(QList{a, b, ended}));

    // Restarting the running one, and starting an ended one again.
    const QDateTime later = time.addSecs(600);
    test::waitForTask(m_events.startNow(QStringLiteral("b"), later));
    b.startedAt = later;
    EXPECT_EQ(rows(kRows)[1], describe(b));
    test::waitForTask(m_events.startNow(QStringLiteral("c"), later.addSecs(60)));
    b.endedAt = later.addSecs(60);
    ended.startedAt = later.addSecs(60);
    ended.endedAt.reset();
    EXPECT_EQ(rows(kRows), describe(QList{a, b, ended}));
}

TEST_F(LocalEventRepositoryTest, StartNowOfAnUnknownIdStillEndsTheRunningEvent)
{
    Event a = event(QStringLiteral("a"), at(2026, 3, 7, 9));
    a.startedAt = at(2026, 3, 7, 9);
    test::waitForTask(m_events.save(a));
    test::waitForTask(m_events.startNow(QStringLiteral("nobody"), at(2026, 3, 7, 9, 30)));
    a.endedAt = at(2026, 3, 7, 9, 30);
    EXPECT_EQ(rows(kRows), QStringList{describe(a)});
}

TEST_F(LocalEventRepositoryTest, EndNowEndsOnlyARunningEvent)
{
    Event idle = event(QStringLiteral("idle"), at(2026, 3, 7, 9));
    Event running = event(QStringLiteral("running"), at(2026, 3, 7, 10));
    running.startedAt = at(2026, 3, 7, 10);
    Event ended = event(QStringLiteral("ended"), at(2026, 3, 7, 11));
    ended.startedAt = at(2026, 3, 7, 11);
    ended.endedAt = at(2026, 3, 7, 11, 5);
    test::waitForTask(m_events.saveAll({idle, running, ended}));
    test::ListRecorder<Event> recorder(m_events.watchAll());
    ASSERT_TRUE(recorder.waitForLists(1));

    const QDateTime time = at(2026, 3, 7, 12);
    for (const QString &id : {QStringLiteral("idle"), QStringLiteral("ended"), QStringLiteral("unknown")})
        test::waitForTask(m_events.endNow(id, time));
    settle(*m_database);
    EXPECT_EQ(recorder.lists().size(), 1) << "a write that changed nothing produced a list";

    test::waitForTask(m_events.endNow(QStringLiteral("running"), time));
    running.endedAt = time;
    EXPECT_EQ(rows(kRows), describe(QList{ended, idle, running}));
}

TEST_F(LocalEventRepositoryTest, FailuresReachTheCallerUnchanged)
{
    exec(QStringLiteral(
        R"(CREATE TRIGGER "refuse" BEFORE INSERT ON "events" BEGIN SELECT RAISE(ABORT, 'refused'); END)"));
    try {
        test::waitForTask(m_events.save(event(QStringLiteral("e1"), at(2026, 3, 7))));
        ADD_FAILURE() << "the save went through";
    } catch (const StorageError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_CONSTRAINT);
        EXPECT_TRUE(error.detail().contains(QStringLiteral("refused")));
    }
}

} // namespace
} // namespace velto
