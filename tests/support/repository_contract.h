/*
 * Runs one set of behaviour checks against whichever repository backing it is instantiated with.
 * The fixture builds a backing, asks it for its four repositories and hands them to the test. A
 * test writes through a repository, blocks on each task, and judges the outcome by the lists that
 * arrive on a watchAll subscription. The order matters: tests that check a change first take the
 * subscription's opening list, so that the change has to arrive as a later one. Where a call
 * should leave things alone there may be no new list, so a marker record is written afterwards and
 * its list is examined instead.
 */
#pragma once

#include "data/sync_exception.h"
#include "record_lists.h"
#include "repositories/event_repository.h"
#include "repositories/note_repository.h"
#include "repositories/photo_repository.h"
#include "repositories/theme_repository.h"
#include "test_records.h"
#include "wait_for_task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// What every backing of the four repositories must do, as one typed test suite. A backing is a
// default-constructible type that owns whatever it needs (a database file, a test user on a
// backend) and tears it down in its destructor, and that offers
//     QCoro::Task<RepositorySet> create();
// giving the four repositories over a store of its own. The store may already hold themes (the
// local store seeds its defaults); the tests look only at the records they write themselves.
// A backing whose subscriptions may see a multi-record write half done (the backend reports
// each row's change on its own) says so with
//     static constexpr bool partialBatchLists = true;
// Instantiate it inside namespace velto::test:
//     INSTANTIATE_TYPED_TEST_SUITE_P(Local, RepositoryContract, ::testing::Types<LocalBacking>);

namespace velto::test {

// The requires test asks whether the backing declares partialBatchLists at all, so a backing that
// says nothing is held to the stricter rule. One that declares it true gets false here, and one
// that declares it false gets true, as if it had been left out.
template <typename Backing>
[[nodiscard]] constexpr bool listsShowWholeBatches()
{
    if constexpr (requires { Backing::partialBatchLists; })
        return !Backing::partialBatchLists;
    return true;
}

// The four repositories of one backing; the backing owns them.
struct RepositorySet {
    // The pointers are null until create() has filled them, and the fixture's accessors
    // dereference them without a check, so create() has to set all four.
    EventRepository *events = nullptr;
    ThemeRepository *themes = nullptr;
    PhotoRepository *photos = nullptr;
    NoteRepository *notes = nullptr;
};

// GoogleTest builds a new fixture for each test, so each test gets its own backing. Recorders are
// locals of the test body and are destroyed before the fixture, which means that subscriptions end
// while the backing and its repositories still exist.
template <typename Backing>
class RepositoryContract : public ::testing::Test
{
protected:
    // The repositories exist only from here on; calling an accessor from a constructor would
    // dereference null.
    void SetUp() override { m_repositories = waitForTask(m_backing.create()); }

    // The accessors are const yet return mutable references, because constness of the fixture does
    // not reach through the stored pointers. That lets the const helpers below write records.
    [[nodiscard]] EventRepository &events() const { return *m_repositories.events; }
    [[nodiscard]] ThemeRepository &themes() const { return *m_repositories.themes; }
    [[nodiscard]] PhotoRepository &photos() const { return *m_repositories.photos; }
    [[nodiscard]] NoteRepository &notes() const { return *m_repositories.notes; }

    // Records that others link to are stored for real, whatever checks a backing makes.
    EventTheme storeTheme(const QString &name, int sortOrder) const
    {
        // The fresh id keeps the theme apart from whatever themes the store already holds. The
        // record is returned after the save has completed, so a caller can link to it at once.
        const EventTheme theme{.id = newId(), .name = name, .colorValue = 0xFF3F7680, .sortOrder = sortOrder};
        waitForTask(themes().save(theme));
        return theme;
    }
    Event storeEvent(const QString &title) const
    {
        // Returns exactly what was saved, so a test can use the value both as the expected record
        // and as the base for a changed copy.
        const Event event = plainEvent(title, at(2026, 5, 20, 18));
        waitForTask(events().save(event));
        return event;
    }

    // A marker is a fresh record of the recorder's kind that no test looks at otherwise.
    Event writeMarker(const ListRecorder<Event> &) const
    {
        // The recorder parameter is unused and serves only to pick the overload by record type.
        // The date in 2040 lies well away from the dates the tests use.
        const Event marker = plainEvent(QStringLiteral("표시"), at(2040, 1, 1));
        waitForTask(events().save(marker));
        return marker;
    }
    EventTheme writeMarker(const ListRecorder<EventTheme> &) const
    {
        // Sort order 9999 is higher than the orders the tests give their own themes, so the marker
        // does not land between them in a list ordered by sort order.
        const EventTheme marker{
            .id = newId(), .name = QStringLiteral("표시"), .colorValue = 0xFF000000, .sortOrder = 9999};
        waitForTask(themes().save(marker));
        return marker;
    }
    DayPhoto writeMarker(const ListRecorder<DayPhoto> &) const
    {
        // The creation time in 2040 puts the marker behind the tests' own photos in a list ordered
        // by createdAt.
        const DayPhoto marker = plainPhoto(QDate(2040, 1, 1), at(2040, 1, 1, 12));
        waitForTask(photos().addAll({marker}));
        return marker;
    }
    DayNote writeMarker(const ListRecorder<DayNote> &)
    {
        // A memo is matched by its day and not by an id, so a second marker on the same day would
        // replace the first. The counter moves each one on: the first is for 1 January 2040, the
        // second for 2 January. This is why this overload is not const.
        const DayNote marker{.day = QDate(2040, 1, 1).addDays(m_markerNotes++),
                             .text = QStringLiteral("표시"),
                             .updatedAt = at(2040, 1, 1, 9)};
        waitForTask(notes().save(marker));
        return marker;
    }

    // Writes a marker and waits for it. Its list reflects every write completed before it, so
    // it shows what a write that need not send a list of its own has left behind.
    template <typename T>
    [[nodiscard]] std::optional<QList<T>> settle(ListRecorder<T> &recorder)
    {
        // The write has to come after the operation under test has completed, since the marker's
        // list says nothing about writes still under way. An empty result means that no list with
        // the marker arrived, so callers assert on it before they dereference it.
        const T marker = writeMarker(recorder);
        return nextHolding(recorder, "the marker record is stored", {marker});
    }

private:
    // Owns the stores behind the raw pointers in m_repositories, so it has to live as long as they
    // are used.
    Backing m_backing;
    RepositorySet m_repositories;
    // Days already used for memo markers, counted from 1 January 2040.
    int m_markerNotes = 0;
};

// Declares the suite without running anything; the test bodies are compiled for a backing once a
// source file instantiates the suite with it. The bodies reach fixture members through this->
// because the base class depends on the type parameter, and plain names would not be looked up
// there.
TYPED_TEST_SUITE_P(RepositoryContract);

// ---- Subscriptions

TYPED_TEST_P(RepositoryContract, FreshSubscriptionStartsWithTheCurrentContent)
{
    // All four writes complete before any subscription is opened, so the records have to be in the
    // opening list itself and not in a later update. Event, theme, photo and memo are unlinked
    // here, which leaves each check independent of the others.
    const EventTheme theme = this->storeTheme(QStringLiteral("일"), 100);
    const Event event = this->storeEvent(QStringLiteral("회의"));
    const DayPhoto photo = plainPhoto(QDate(2026, 5, 20), at(2026, 5, 20, 19));
    waitForTask(this->photos().addAll({photo}));
    const DayNote note{.day = QDate(2026, 5, 20), .text = QStringLiteral("비 옴"), .updatedAt = at(2026, 5, 20, 22)};
    waitForTask(this->notes().save(note));

    // expectHolds reports without ending the test, so one repository with a stale opening list
    // does not hide the results of the other three. Extra records, such as seeded themes, are
    // ignored.
    expectHolds(waitForTask(firstList(this->events().watchAll())), {event});
    expectHolds(waitForTask(firstList(this->themes().watchAll())), {theme});
    expectHolds(waitForTask(firstList(this->photos().watchAll())), {photo});
    expectHolds(waitForTask(firstList(this->notes().watchAll())), {note});
}

TYPED_TEST_P(RepositoryContract, EverySubscriptionReceivesTheChange)
{
    // Two separate watchAll calls on the same repository. Both opening lists are taken before the
    // write, so each subscription has to be told of the event as a change.
    ListRecorder<Event> first(this->events().watchAll());
    ListRecorder<Event> second(this->events().watchAll());
    ASSERT_TRUE(first.next("the first list"));
    ASSERT_TRUE(second.next("the first list"));

    const Event event = this->storeEvent(QStringLiteral("저녁 약속"));
    EXPECT_TRUE(nextHolding(first, "the first subscription has the event", {event}));
    EXPECT_TRUE(nextHolding(second, "the second subscription has the event", {event}));
}

TYPED_TEST_P(RepositoryContract, TheLastListReflectsTheLastCompletedWrite)
{
    // Kept in step with the writes below and used as the expected record at the end.
    Event event = this->storeEvent(QStringLiteral("운동"));
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // Five quick writes in a row: done goes true, false, true, false, true. Lists for the steps in
    // between may still be on their way when the final save completes.
    for (int i = 0; i < 5; ++i)
        waitForTask(this->events().setDone(event.id, i % 2 == 0));
    // The new title sets the final save apart from the loop, whose last step also leaves done
    // true. Without it, a list from the loop could pass for the final state.
    event.done = true;
    event.title = QStringLiteral("운동 끝");
    waitForTask(this->events().save(event));

    // Seeing the final state once is not enough, as an older list could still be delivered after
    // it. The marker forces a further list, and the check then looks at the last one received.
    ASSERT_TRUE(nextHolding(recorder, "the last write shows", {event}));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(recorder.lists().last(), {event});
}

// ---- Events

TYPED_TEST_P(RepositoryContract, EventSaveAddsThenReplacesEveryField)
{
    // The event below links to this theme, so it is stored first in case a backing checks that
    // linked records exist.
    const EventTheme theme = this->storeTheme(QStringLiteral("병원"), 100);
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // Each optional field is set, and times that could be confused are kept apart: startAt is 9:30
    // and startedAt 9:31, endAt is 10:30 and endedAt 10:02. Swapped fields would therefore show up
    // as a difference.
    const Event full{.id = newId(),
                     .title = QStringLiteral("치과 예약"),
                     .startAt = at(2026, 5, 12, 9, 30),
                     .endAt = at(2026, 5, 12, 10, 30),
                     .allDay = false,
                     .memo = QStringLiteral("보험증 챙기기"),
                     .visibility = EventVisibility::private_,
                     .themeId = theme.id,
                     .done = true,
                     .seriesId = newId(),
                     .startedAt = at(2026, 5, 12, 9, 31),
                     .endedAt = at(2026, 5, 12, 10, 2)};
    waitForTask(this->events().save(full));
    ASSERT_TRUE(nextHolding(recorder, "the new event is stored with every field", {full}));

    // Every optional field left unset clears the stored value.
    const Event replacement{.id = full.id,
                            .title = QStringLiteral("치과"),
                            .startAt = at(2026, 5, 13),
                            .endAt = at(2026, 5, 14),
                            .allDay = true,
                            .visibility = EventVisibility::busyOnly};
    // The replacement leaves out memo, themeId, done, seriesId, startedAt and endedAt. A save that
    // wrote only the fields that are set would keep the old memo and theme, and the wait would
    // time out.
    waitForTask(this->events().save(replacement));
    const auto list = nextHolding(recorder, "every field is replaced", {replacement});
    ASSERT_TRUE(list);
    // The lookup by key stops at the first match, so a leftover second row with the same id would
    // go unnoticed without this count.
    EXPECT_EQ(countOf(*list, full.id), 1);
}

TYPED_TEST_P(RepositoryContract, EventAddStoresANewEventButNeverReplacesAStoredOne)
{
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // First half of the rule: with an id that is not stored yet, add behaves like save.
    const Event found = plainEvent(QStringLiteral("점심"), at(2026, 5, 20, 12));
    waitForTask(this->events().add(found));
    ASSERT_TRUE(nextHolding(recorder, "a new event is added", {found}));

    // The same id with other fields: what is stored stays, as an edit saved meanwhile would.
    Event raw = found;
    // Title and both times differ from the stored event, so an overwrite of any of them is
    // visible.
    raw.title = QStringLiteral("점심 (읽은 그대로)");
    raw.startAt = at(2026, 5, 21, 12);
    raw.endAt = at(2026, 5, 21, 13);
    // The task has to complete without throwing even though the id is taken; a conflict is not an
    // error for the caller.
    waitForTask(this->events().add(raw));
    // A refused add need not cause a list, so there is nothing to wait for directly. The marker's
    // list is delivered after the add has completed and shows what it left behind.
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {found});
    EXPECT_EQ(countOf(*settled, found.id), 1);
}

TYPED_TEST_P(RepositoryContract, EventSaveAllOfNothingChangesNothing)
{
    ListRecorder<Event> recorder(this->events().watchAll());
    // Kept for its size, which is compared with the list after the marker.
    const auto before = recorder.next("the first list");
    ASSERT_TRUE(before);

    waitForTask(this->events().saveAll({}));
    // Written directly and not through settle, because the marker's id is needed for the loop
    // below.
    const Event marker = this->writeMarker(recorder);
    const auto after = nextHolding(recorder, "the marker event is stored", {marker});
    ASSERT_TRUE(after);

    // Any list between the first and the marker's would have come from the empty write.
    for (qsizetype i = 1; i < recorder.lists().size(); ++i)
        EXPECT_NE(findByKey(recorder.lists()[i], marker.id), nullptr) << "list " << i << " came without a change";
    // Exactly one more than before: the marker was added, and the empty write neither added nor
    // dropped an event.
    EXPECT_EQ(after->size(), before->size() + 1);
}

TYPED_TEST_P(RepositoryContract, EventSaveAllStoresEveryEventInOneList)
{
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // The copies get ids of their own and share this series id; they fall on 2, 9 and 16 June at
    // 19:00.
    const QString series = newId();
    QList<Event> copies;
    for (int week = 0; week < 3; ++week) {
        Event copy = plainEvent(QStringLiteral("요가"), at(2026, 6, 2, 19).addDays(7 * week));
        copy.seriesId = series;
        copies.append(copy);
    }
    waitForTask(this->events().saveAll(copies));
    ASSERT_TRUE(nextHolding(recorder, "all three copies are stored", copies));

    // Decided at compile time from the backing. A backing with partial lists skips this check, but
    // it has still had to deliver one list holding all three copies above.
    if constexpr (listsShowWholeBatches<TypeParam>()) {
        const QStringList ids = keysOf(copies);
        for (const QList<Event> &list : recorder.lists()) {
            // Goes through every list received so far, including the opening one, which holds none
            // of the copies. A count of 1 or 2 means that a subscriber saw the batch half written.
            const qsizetype present = onlyKeys(list, ids).size();
            EXPECT_TRUE(present == 0 || present == ids.size()) << "a list held " << present << " of the three";
        }
    }
}

TYPED_TEST_P(RepositoryContract, EventSaveAllReplacesStoredEvents)
{
    // Stored before the subscription is opened, so the batch below mixes one id that exists with
    // one that does not.
    const Event stored = this->storeEvent(QStringLiteral("독서"));
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    Event changed = stored;
    changed.title = QStringLiteral("독서 모임");
    changed.visibility = EventVisibility::everyone;
    const Event added = plainEvent(QStringLiteral("산책"), at(2026, 6, 3, 7));
    // One call has to replace and insert together. The count further down makes sure that the
    // replaced event was not stored a second time under its id.
    waitForTask(this->events().saveAll({changed, added}));

    const auto list = nextHolding(recorder, "one replaced and one added", {changed, added});
    ASSERT_TRUE(list);
    EXPECT_EQ(countOf(*list, stored.id), 1);
}

TYPED_TEST_P(RepositoryContract, EventDeleteRemovesOnlyThatEvent)
{
    const Event doomed = this->storeEvent(QStringLiteral("취소된 약속"));
    const Event kept = this->storeEvent(QStringLiteral("남은 약속"));
    DayPhoto linked = plainPhoto(QDate(2026, 5, 20), at(2026, 5, 20, 18, 30));
    // The photo keeps this link after its event is deleted: it is expected back unchanged at the
    // end, with eventId still naming the deleted event. Deleting an event therefore neither
    // removes nor unlinks its photos.
    linked.eventId = doomed.id;
    waitForTask(this->photos().addAll({linked}));
    ListRecorder<Event> recorder(this->events().watchAll());
    // Opened on the photos as well, so that a side effect of the event's deletion on them can be
    // seen.
    ListRecorder<DayPhoto> photos(this->photos().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));
    ASSERT_TRUE(photos.next("the first photo list"));

    waitForTask(this->events().delete_(doomed.id));
    // Both conditions have to hold in the same list. Checking only for the missing id would also
    // accept an empty list.
    ASSERT_TRUE(recorder.next("the deleted event is gone", [&](const QList<Event> &list) {
        return lacks(list, doomed.id) && holdsAll(list, {kept});
    }));

    // Unknown ids complete normally; other records stay as they were.
    waitForTask(this->events().delete_(newId()));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {kept});
    const auto photoList = this->settle(photos);
    ASSERT_TRUE(photoList);
    expectHolds(*photoList, {linked});
}

TYPED_TEST_P(RepositoryContract, EventDeleteSeriesRemovesEveryCopyOfIt)
{
    const QString series = newId();
    QList<Event> copies;
    for (int day = 0; day < 3; ++day) {
        Event copy = plainEvent(QStringLiteral("출근"), at(2026, 6, 8, 9).addDays(day));
        copy.seriesId = series;
        copies.append(copy);
    }
    // Falls on the same date as the first copy but belongs to another series, so matching by
    // anything other than the series id would show.
    Event otherSeries = plainEvent(QStringLiteral("수영"), at(2026, 6, 8, 7));
    otherSeries.seriesId = newId();
    const Event single = plainEvent(QStringLiteral("면접"), at(2026, 6, 9, 15));
    // Copies, the other series and the single event go in as one batch, before the subscription is
    // opened.
    waitForTask(this->events().saveAll(copies + QList<Event>{otherSeries, single}));
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    waitForTask(this->events().deleteSeries(series));
    // Waits until none of the three copies is left, then checks the other events in that same
    // list, so deleting too much shows up as a missing record.
    const auto list = recorder.next("the series is gone", [&](const QList<Event> &candidate) {
        return onlyKeys(candidate, keysOf(copies)).isEmpty();
    });
    ASSERT_TRUE(list);
    expectHolds(*list, {otherSeries, single});

    // A series id that no event carries completes normally and removes nothing.
    waitForTask(this->events().deleteSeries(newId()));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {otherSeries, single});
}

TYPED_TEST_P(RepositoryContract, EventSetDoneChangesOnlyDone)
{
    // Memo, series and start time are filled in so that a setDone which rewrote the whole event
    // from defaults would lose them visibly.
    Event event = plainEvent(QStringLiteral("장보기"), at(2026, 6, 10, 17));
    event.memo = QStringLiteral("우유, 달걀");
    event.seriesId = newId();
    event.startedAt = at(2026, 6, 10, 17, 5);
    waitForTask(this->events().save(event));
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // Both directions are tried in turn. The local copy follows the write and becomes the expected
    // record, so each round compares all the other fields too.
    for (const bool done : {true, false}) {
        waitForTask(this->events().setDone(event.id, done));
        event.done = done;
        EXPECT_TRUE(nextHolding(recorder, done ? "the event is done" : "the event is not done", {event}));
    }

    // An unknown id has to complete without throwing and must leave the stored event as it is.
    waitForTask(this->events().setDone(newId(), true));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {event});
}

TYPED_TEST_P(RepositoryContract, EventStartNowEndsRunningEventsThenStartsTheEvent)
{
    const QDateTime now = at(2026, 6, 1, 14);
    // The two times encode the state: none set is idle, a start without an end is running, and
    // both set is ended.
    const auto run = [](const char *title, std::optional<QDateTime> startedAt, std::optional<QDateTime> endedAt) {
        return withRun(plainEvent(QString::fromUtf8(title), at(2026, 6, 1, 9)), startedAt, endedAt);
    };
    const Event aRuns = run("A", at(2026, 6, 1, 13), std::nullopt);
    const Event bIdle = run("B", std::nullopt, std::nullopt);
    const Event cEnded = run("C", at(2026, 6, 1, 9), at(2026, 6, 1, 10));
    const Event itself = run("running itself", at(2026, 6, 1, 13), std::nullopt);
    const Event again = run("ended before", at(2026, 6, 1, 9), at(2026, 6, 1, 10));
    const Event dRuns = run("D", at(2026, 6, 1, 12), std::nullopt);
    const Event eIdle = run("E", std::nullopt, std::nullopt);
    const Event fEnded = run("F", at(2026, 6, 1, 8), at(2026, 6, 1, 8, 30));

    // `before` is stored, startNow is called with the id in `started`, and `after` is the expected
    // state of the same events.
    struct Case {
        const char *name;
        QList<Event> before;
        QString started;
        QList<Event> after;
    };
    // With now at 14:00, A began at 13:00 and ends at 14:00, B starts at 14:00, and C keeps its
    // 9:00 to 10:00. An event that is already running gets 14:00 as its new start and stays
    // without an end; one that had ended also loses its old end. With an unknown id, D still ends
    // at 14:00 and nothing starts.
    const Case cases[] = {
        {"B while A runs",
         {aRuns, bIdle, cEnded},
         bIdle.id,
         {withRun(aRuns, aRuns.startedAt, now), withRun(bIdle, now, std::nullopt), cEnded}},
        {"the running event itself", {itself}, itself.id, {withRun(itself, now, std::nullopt)}},
        {"an ended event", {again}, again.id, {withRun(again, now, std::nullopt)}},
        {"an unknown id still ends running events",
         {dRuns, eIdle, fEnded},
         newId(),
         {withRun(dRuns, dRuns.startedAt, now), eIdle, fEnded}},
    };

    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        waitForTask(this->events().saveAll(c.before));
        ASSERT_TRUE(nextHolding(recorder, "the events are stored", c.before));
        waitForTask(this->events().startNow(c.started, now));
        // The whole expected state has to appear in a single list. It differs from `before` in
        // every case, so a list from the preparation cannot satisfy the wait.
        EXPECT_TRUE(nextHolding(recorder, c.name, c.after));
        // Nothing of this case runs on into the next one.
        for (const Event &event : c.before)
            waitForTask(this->events().delete_(event.id));
    }
}

TYPED_TEST_P(RepositoryContract, EventEndNowEndsOnlyARunningEvent)
{
    // The running event should end at this time while keeping its start of 15:00.
    const QDateTime now = at(2026, 6, 1, 16);
    const Event running =
        withRun(plainEvent(QStringLiteral("달리기"), at(2026, 6, 1, 15)), at(2026, 6, 1, 15), std::nullopt);
    const Event idle = plainEvent(QStringLiteral("청소"), at(2026, 6, 1, 15));
    const Event ended =
        withRun(plainEvent(QStringLiteral("빨래"), at(2026, 6, 1, 11)), at(2026, 6, 1, 11), at(2026, 6, 1, 12));
    waitForTask(this->events().saveAll({running, idle, ended}));
    ListRecorder<Event> recorder(this->events().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // The running event is handled first, so its list shows the one real change before the calls
    // that should do nothing.
    waitForTask(this->events().endNow(running.id, now));
    const Event stopped = withRun(running, running.startedAt, now);
    ASSERT_TRUE(nextHolding(recorder, "the running event has ended", {stopped}));

    // Idle, ended and unknown events are left as they were.
    for (const QString &id : {idle.id, ended.id, newId()})
        waitForTask(this->events().endNow(id, now.addSecs(600)));
    // Those calls passed 16:10, ten minutes later than the first. If one of them wrote anyway, the
    // ended event would show 16:10 in place of 12:00, or the idle one would gain an end.
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {stopped, idle, ended});
}

// ---- Themes

TYPED_TEST_P(RepositoryContract, ThemeSaveAddsThenReplaces)
{
    ListRecorder<EventTheme> recorder(this->themes().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // Both colour values in this test are above 0x7FFFFFFF. A backing that handed them back as
    // negative signed 32-bit numbers would fail the comparison.
    const EventTheme theme{.id = newId(), .name = QStringLiteral("공부"), .colorValue = 0xFFB04F78, .sortOrder = 120};
    waitForTask(this->themes().save(theme));
    ASSERT_TRUE(nextHolding(recorder, "the theme is added", {theme}));

    const EventTheme changed{
        .id = theme.id, .name = QStringLiteral("시험"), .colorValue = 0x80123456, .sortOrder = 121};
    // Same id with a new name, colour and sort order, so all the fields besides the id have to be
    // overwritten.
    waitForTask(this->themes().save(changed));
    const auto list = nextHolding(recorder, "name, colour and sort order are replaced", {changed});
    ASSERT_TRUE(list);
    EXPECT_EQ(countOf(*list, theme.id), 1);
}

TYPED_TEST_P(RepositoryContract, ThemesAreOrderedBySortOrderThenName)
{
    ListRecorder<EventTheme> recorder(this->themes().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));
    const auto theme = [](const char *name, int sortOrder) {
        return EventTheme{
            .id = newId(), .name = QString::fromUtf8(name), .colorValue = 0xFFB08A2E, .sortOrder = sortOrder};
    };
    // The orders are 200, 201, 201 and 202. The two themes at 201 can only be told apart by name,
    // which puts 가 before 나.
    const EventTheme na = theme("나", 201);
    const EventTheme ga = theme("가", 201);
    const EventTheme da = theme("다", 200);
    EventTheme ra = theme("라", 202);
    // Saved in an order that matches neither the sort order nor the names, so a list in order of
    // insertion would fail.
    for (const EventTheme &each : {na, ra, ga, da})
        waitForTask(this->themes().save(each));

    // Applied to the whole list, so themes that the store already held have to be in order as
    // well. Equal neighbours are allowed.
    const auto inOrder = [](const QList<EventTheme> &list) {
        return std::is_sorted(list.begin(), list.end(), [](const EventTheme &a, const EventTheme &b) {
            return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.name < b.name;
        });
    };
    const QStringList ids{na.id, ga.id, da.id, ra.id};
    auto list = nextHolding(recorder, "the four themes are stored", {na, ga, da, ra});
    ASSERT_TRUE(list);
    EXPECT_TRUE(inOrder(*list)) << describe(*list).toStdString();
    // nextHolding ignores positions, so the exact sequence of the four is checked here: 200, then
    // 201 by name, then 202.
    EXPECT_EQ(keysOf(onlyKeys(*list, ids)), (QStringList{da.id, ga.id, na.id, ra.id}));

    // A new sort order moves a theme.
    ra.sortOrder = 199;
    // Going from 202 to 199 takes the theme from last to first among the four, so the order has to
    // follow an update and not just an insert.
    waitForTask(this->themes().save(ra));
    list = nextHolding(recorder, "the moved theme is stored", {ra});
    ASSERT_TRUE(list);
    EXPECT_TRUE(inOrder(*list)) << describe(*list).toStdString();
    EXPECT_EQ(keysOf(onlyKeys(*list, ids)), (QStringList{ra.id, da.id, ga.id, na.id}));
}

TYPED_TEST_P(RepositoryContract, ThemeDeleteClearsItFromEventsFirst)
{
    const EventTheme work = this->storeTheme(QStringLiteral("일"), 110);
    const EventTheme rest = this->storeTheme(QStringLiteral("쉼"), 111);
    QList<Event> stored;
    // Two events use the theme to be deleted, one uses another theme and one has none. The list's
    // current size serves as the day offset, which puts them on 15 to 18 June.
    for (const auto &themeId :
         {std::optional(work.id), std::optional(work.id), std::optional(rest.id), std::optional<QString>()}) {
        Event event = plainEvent(QStringLiteral("할 일"), at(2026, 6, 15, 10).addDays(stored.size()));
        event.themeId = themeId;
        event.memo = QStringLiteral("메모");
        stored.append(event);
    }
    waitForTask(this->events().saveAll(stored));
    ListRecorder<Event> events(this->events().watchAll());
    ListRecorder<EventTheme> themes(this->themes().watchAll());
    ASSERT_TRUE(events.next("the first event list"));
    ASSERT_TRUE(themes.next("the first theme list"));

    waitForTask(this->themes().delete_(work.id));
    QList<Event> expected = stored;
    // Only the first two events change, and only in their theme. Title, memo and the link to the
    // other theme have to survive.
    expected[0].themeId.reset();
    expected[1].themeId.reset();
    EXPECT_TRUE(nextHolding(events, "the events lost the deleted theme", expected));
    EXPECT_TRUE(themes.next("the theme is gone", [&](const QList<EventTheme> &list) {
        return lacks(list, work.id) && holdsAll(list, {rest});
    }));

    // Deleting an unknown theme must not clear links or remove themes. Both kinds are settled,
    // because either could have been touched.
    waitForTask(this->themes().delete_(newId()));
    const auto settledEvents = this->settle(events);
    const auto settledThemes = this->settle(themes);
    ASSERT_TRUE(settledEvents && settledThemes);
    expectHolds(*settledEvents, expected);
    expectHolds(*settledThemes, {rest});
}

// ---- Photos

TYPED_TEST_P(RepositoryContract, PhotosAreOrderedByCreatedAt)
{
    ListRecorder<DayPhoto> recorder(this->photos().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));
    // The creation times are 8:00, 12:00 and 20:00 on 9 April, while the days run the other way:
    // 10, 9 and 8 April. Sorting by day would give evening, noon, morning, the exact reverse of
    // what is expected.
    const DayPhoto noon = plainPhoto(QDate(2026, 4, 9), at(2026, 4, 9, 12));
    const DayPhoto morning = plainPhoto(QDate(2026, 4, 10), at(2026, 4, 9, 8));
    const DayPhoto evening = plainPhoto(QDate(2026, 4, 8), at(2026, 4, 9, 20));
    // Added out of order, so the order of insertion does not pass either.
    waitForTask(this->photos().addAll({noon, evening, morning}));

    const auto list = nextHolding(recorder, "the three photos are stored", {noon, morning, evening});
    ASSERT_TRUE(list);
    // Checks the whole list, not just the three photos; equal creation times are allowed next to
    // each other.
    EXPECT_TRUE(std::is_sorted(list->begin(), list->end(), [](const DayPhoto &a, const DayPhoto &b) {
        return a.createdAt < b.createdAt;
    })) << describe(*list).toStdString();
    EXPECT_EQ(keysOf(onlyKeys(*list, {noon.id, morning.id, evening.id})),
              (QStringList{morning.id, noon.id, evening.id}));
}

TYPED_TEST_P(RepositoryContract, PhotoAddAllReplacesAStoredPhotoEntirely)
{
    const Event event = this->storeEvent(QStringLiteral("여행"));
    ListRecorder<DayPhoto> recorder(this->photos().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // Each field is set here so that the replacement below has something to clear.
    const DayPhoto first{.id = newId(),
                         .day = QDate(2026, 4, 9),
                         .fileName = newId() + QStringLiteral(".jpg"),
                         .createdAt = at(2026, 4, 9, 15, 20),
                         .takenAt = at(2026, 4, 9, 15, 2),
                         .eventId = event.id,
                         .visibility = ContentVisibility::everyone};
    waitForTask(this->photos().addAll({first}));
    ASSERT_TRUE(nextHolding(recorder, "the photo is stored with every field", {first}));

    // Leaves takenAt, eventId and visibility at their defaults. Merging into the stored photo
    // would keep the old time taken, the link or the visibility, and the wait would fail.
    const DayPhoto replacement{.id = first.id,
                               .day = QDate(2026, 4, 10),
                               .fileName = newId() + QStringLiteral(".jpg"),
                               .createdAt = at(2026, 4, 10, 8)};
    const DayPhoto added = plainPhoto(QDate(2026, 4, 10), at(2026, 4, 10, 9));
    waitForTask(this->photos().addAll({replacement, added}));
    const auto list = nextHolding(recorder, "the photo is replaced entirely", {replacement, added});
    ASSERT_TRUE(list);
    EXPECT_EQ(countOf(*list, first.id), 1);

    // An empty list is valid input: the task completes and the stored photos stay as they are.
    waitForTask(this->photos().addAll({}));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {replacement, added});
}

// The entry's limit is counted with what is stored as the photos are added; a photo replacing one
// of the same id is no new photo, and linking stored photos counts nothing.
TYPED_TEST_P(RepositoryContract, PhotoAddWithinLimitsKeepsAnEntryAtFour)
{
    const Event event = this->storeEvent(QStringLiteral("산책"));
    // The minute gives each photo a creation time of its own, and an empty eventId makes a photo
    // that belongs to no entry.
    const auto photoOn = [&](std::optional<QString> eventId, int minute) {
        DayPhoto photo = plainPhoto(QDate(2026, 4, 12), at(2026, 4, 12, 9, minute));
        photo.eventId = std::move(eventId);
        return photo;
    };
    const QList<DayPhoto> three{photoOn(event.id, 0), photoOn(event.id, 1), photoOn(event.id, 2)};
    const DayPhoto loose = photoOn(std::nullopt, 3);
    // Three photos are linked to the event and one is loose, so the event's count stands at 3
    // afterwards.
    waitForTask(this->photos().addWithinLimits(three + QList<DayPhoto>{loose}));

    // Two new photos on top of the stored three would make 5. One of them would still fit, but the
    // batch is refused as a whole, and neither may be found later.
    const QList<DayPhoto> tooMany{photoOn(event.id, 4), photoOn(event.id, 5)};
    EXPECT_THROW(waitForTask(this->photos().addWithinLimits(tooMany)), PhotoLimitException);
    DayPhoto replaced = three[0];
    replaced.visibility = ContentVisibility::everyone;
    const DayPhoto fourth = photoOn(event.id, 6);
    // The replaced photo already counts among the three, so only the other one is new and the
    // event reaches 4. Counting both would give 5 and refuse the batch wrongly.
    waitForTask(this->photos().addWithinLimits({replaced, fourth}));
    // Linking goes past the limit on purpose: the event then has 5 photos, and setEvent has to
    // accept that.
    waitForTask(this->photos().setEvent(loose.id, event.id));
    DayPhoto linkedLoose = loose;
    linkedLoose.eventId = event.id;

    // Opened after all the writes, as only the end state matters here; settle waits for a list
    // that includes its marker.
    ListRecorder<DayPhoto> recorder(this->photos().watchAll());
    const auto list = this->settle(recorder);
    ASSERT_TRUE(list);
    expectHolds(*list, {replaced, three[1], three[2], fourth, linkedLoose});
    EXPECT_EQ(onlyKeys(*list, {tooMany[0].id, tooMany[1].id}).size(), 0) << "the refused photos were not added";
    EXPECT_EQ(
        std::count_if(list->begin(), list->end(), [&](const DayPhoto &photo) { return photo.eventId == event.id; }), 5)
        << "linked past four";
}

TYPED_TEST_P(RepositoryContract, PhotoSetEventLinksAndUnlinks)
{
    const Event event = this->storeEvent(QStringLiteral("생일 파티"));
    // takenAt and visibility are set so that a change of link which reset them would be noticed.
    DayPhoto photo = plainPhoto(QDate(2026, 4, 11), at(2026, 4, 11, 21));
    photo.takenAt = at(2026, 4, 11, 20, 45);
    photo.visibility = ContentVisibility::everyone;
    waitForTask(this->photos().addAll({photo}));
    ListRecorder<DayPhoto> recorder(this->photos().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    waitForTask(this->photos().setEvent(photo.id, event.id));
    DayPhoto linked = photo;
    linked.eventId = event.id;
    ASSERT_TRUE(nextHolding(recorder, "the photo is linked", {linked}));

    // Passing no event removes the link. The expected record is the original photo, so linking and
    // unlinking together have to leave no trace.
    waitForTask(this->photos().setEvent(photo.id, std::nullopt));
    ASSERT_TRUE(nextHolding(recorder, "the photo is unlinked, all else kept", {photo}));

    // The event exists but the photo does not; the call completes normally, and the stored photo
    // stays unlinked.
    waitForTask(this->photos().setEvent(newId(), event.id));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {photo});
}

TYPED_TEST_P(RepositoryContract, PhotoDeleteRemovesOnlyThatPhoto)
{
    // Both photos share the same day, so the deletion has to go by id.
    const DayPhoto doomed = plainPhoto(QDate(2026, 4, 12), at(2026, 4, 12, 10));
    const DayPhoto kept = plainPhoto(QDate(2026, 4, 12), at(2026, 4, 12, 11));
    waitForTask(this->photos().addAll({doomed, kept}));
    ListRecorder<DayPhoto> recorder(this->photos().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    waitForTask(this->photos().delete_(doomed.id));
    ASSERT_TRUE(recorder.next("the photo is gone", [&](const QList<DayPhoto> &list) {
        return lacks(list, doomed.id) && holdsAll(list, {kept});
    }));

    // An id that is not stored completes without throwing and removes nothing.
    waitForTask(this->photos().delete_(newId()));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {kept});
}

// ---- Memos

TYPED_TEST_P(RepositoryContract, NoteSaveTrimsCutsReplacesOrRemoves)
{
    // A step saves a memo; the day then holds `stored`, or no memo.
    struct Step {
        DayNote save;
        // Empty means that the day has no memo after the step.
        std::optional<DayNote> stored;
    };
    struct Case {
        const char *name;
        QList<Step> steps;
    };
    // 499 equal characters and a different one as the 500th. With an x appended the text has 501
    // characters; a correct cut drops just the x, while a cut one place too early would lose the
    // distinctive last character.
    const QString long500 = QString(499, QChar(u'가')) + u'끝';
    const QDateTime saved = at(2026, 7, 1, 22, 10);
    const auto note = [&](const QDate &day, const QString &text, const QString &visibility) {
        return DayNote{.day = day, .text = text, .updatedAt = saved, .visibility = visibility};
    };
    // Each case uses days of its own, so memos left by one do not affect the next. The removal
    // case stores a memo first, since its absence would otherwise prove nothing. The last case
    // guards against a day kept as a midnight time: where midnight is skipped or repeated, it
    // could come back as another day.
    const Case cases[] = {
        {"white space at both ends is trimmed",
         {{note(QDate(2026, 7, 1), QStringLiteral("  \t산책 \n"), ContentVisibility::everyone),
           note(QDate(2026, 7, 1), QStringLiteral("산책"), ContentVisibility::everyone)}}},
        {"501 characters keep the first 500",
         {{note(QDate(2026, 7, 2), long500 + u'x', ContentVisibility::private_),
           note(QDate(2026, 7, 2), long500, ContentVisibility::private_)}}},
        {"only white space removes the memo",
         {{note(QDate(2026, 7, 3), QStringLiteral("비 옴"), ContentVisibility::private_),
           note(QDate(2026, 7, 3), QStringLiteral("비 옴"), ContentVisibility::private_)},
          {note(QDate(2026, 7, 3), QStringLiteral("   \n\t "), ContentVisibility::private_), std::nullopt}}},
        {"a later save of the same date replaces",
         {{note(QDate(2026, 7, 4), QStringLiteral("아침"), ContentVisibility::private_),
           note(QDate(2026, 7, 4), QStringLiteral("아침"), ContentVisibility::private_)},
          {DayNote{.day = QDate(2026, 7, 4),
                   .text = QStringLiteral("저녁"),
                   .updatedAt = at(2026, 7, 4, 21, 31),
                   .visibility = ContentVisibility::everyone},
           DayNote{.day = QDate(2026, 7, 4),
                   .text = QStringLiteral("저녁"),
                   .updatedAt = at(2026, 7, 4, 21, 31),
                   .visibility = ContentVisibility::everyone}}}},
        {"a date whose clock skips or repeats midnight where it changes then",
         {{note(QDate(2025, 3, 9), QStringLiteral("봄"), ContentVisibility::private_),
           note(QDate(2025, 3, 9), QStringLiteral("봄"), ContentVisibility::private_)},
          {note(QDate(2025, 11, 2), QStringLiteral("가을"), ContentVisibility::private_),
           note(QDate(2025, 11, 2), QStringLiteral("가을"), ContentVisibility::private_)}}},
    };

    ListRecorder<DayNote> recorder(this->notes().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The steps run on the same subscription and build on each other, so each one has to be
        // seen before the next is saved.
        for (const Step &step : c.steps) {
            waitForTask(this->notes().save(step.save));
            const QString key = dayKey(step.save.day);
            // Waits with its own condition because a step may expect a memo or its absence, and
            // nextHolding can only wait for records that are present.
            const auto list = recorder.next(c.name, [&](const QList<DayNote> &candidate) {
                const DayNote *found = findByKey(candidate, key);
                return step.stored ? found != nullptr && sameFields(*step.stored, *found) : found == nullptr;
            });
            ASSERT_TRUE(list);
            // At most one and not exactly one, as a step that removes the memo leaves none.
            EXPECT_LE(countOf(*list, key), 1);
        }
    }
}

TYPED_TEST_P(RepositoryContract, NoteDeleteRemovesTheMemoOfTheDate)
{
    const DayNote doomed{
        .day = QDate(2026, 7, 10), .text = QStringLiteral("지울 메모"), .updatedAt = at(2026, 7, 10, 9)};
    // The neighbouring day, so a deletion that is off by one day would hit this memo or miss the
    // other.
    const DayNote kept{.day = QDate(2026, 7, 11), .text = QStringLiteral("남길 메모"), .updatedAt = at(2026, 7, 11, 9)};
    waitForTask(this->notes().save(doomed));
    waitForTask(this->notes().save(kept));
    ListRecorder<DayNote> recorder(this->notes().watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    waitForTask(this->notes().delete_(QDate(2026, 7, 10)));
    ASSERT_TRUE(recorder.next("the memo is gone", [&](const QList<DayNote> &list) {
        return lacks(list, keyOf(doomed)) && holdsAll(list, {kept});
    }));

    // A day without a memo is not an error, and the memo of the day before it has to stay.
    waitForTask(this->notes().delete_(QDate(2026, 7, 12)));
    const auto settled = this->settle(recorder);
    ASSERT_TRUE(settled);
    expectHolds(*settled, {kept});
}

// A test added above has to be named here too, since GoogleTest checks this list against the tests
// defined with TYPED_TEST_P and stops on a mismatch in either direction.
REGISTER_TYPED_TEST_SUITE_P(RepositoryContract, FreshSubscriptionStartsWithTheCurrentContent,
                            EverySubscriptionReceivesTheChange, TheLastListReflectsTheLastCompletedWrite,
                            EventSaveAddsThenReplacesEveryField, EventAddStoresANewEventButNeverReplacesAStoredOne,
                            EventSaveAllOfNothingChangesNothing, EventSaveAllStoresEveryEventInOneList,
                            EventSaveAllReplacesStoredEvents, EventDeleteRemovesOnlyThatEvent,
                            EventDeleteSeriesRemovesEveryCopyOfIt, EventSetDoneChangesOnlyDone,
                            EventStartNowEndsRunningEventsThenStartsTheEvent, EventEndNowEndsOnlyARunningEvent,
                            ThemeSaveAddsThenReplaces, ThemesAreOrderedBySortOrderThenName,
                            ThemeDeleteClearsItFromEventsFirst, PhotosAreOrderedByCreatedAt,
                            PhotoAddAllReplacesAStoredPhotoEntirely, PhotoAddWithinLimitsKeepsAnEntryAtFour,
                            PhotoSetEventLinksAndUnlinks, PhotoDeleteRemovesOnlyThatPhoto,
                            NoteSaveTrimsCutsReplacesOrRemoves, NoteDeleteRemovesTheMemoOfTheDate);

} // namespace velto::test
