/*
 * Pins down details of the in-memory repositories that other tests lean on: when a write
 * completes, which writes send a list, how lists are sorted, and how errors arrive. Tests write
 * through a repository and observe it through a ListRecorder, which gathers the lists and errors
 * of one watch, or through firstList() for a single read. Errors are injected on the store member
 * and surface in the repositories' writes and watches.
 */
#include "support/in_memory_repositories.h"
#include "support/record_lists.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

// What the in-memory fake promises beyond the repository contract, for the tests that use it.
namespace velto {
namespace {

// Packs the message as an exception the store can hold and raise later. The type matters: the
// write test catches std::runtime_error and compares its what().
std::exception_ptr failure(const char *message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(InMemoryRepositories, AWriteCompletesOnALaterTurn)
{
    test::InMemoryRepositories repositories;
    test::ListRecorder<Event> recorder(repositories.events.watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    const Event event = test::plainEvent(u"회의"_s, test::at(2026, 5, 4, 10));
    QCoro::Task<> pending = repositories.events.save(event);
    // Has to be checked before the task is moved into waitForTask(). A write that completed inside
    // save() would hide callers that forget to wait.
    EXPECT_FALSE(pending.isReady());
    test::waitForTask(std::move(pending));
    EXPECT_TRUE(test::nextHolding(recorder, "the event is stored", {event}));
}

// Covers saving an equal record, setting a flag that is already set, deleting unknown ids and
// saving an empty list. All of them must complete without sending anything to the watch.
TEST(InMemoryRepositories, AWriteThatChangesNothingSendsNoList)
{
    test::InMemoryRepositories repositories;
    Event event = test::plainEvent(u"회의"_s, test::at(2026, 5, 4, 10));
    event.done = true;
    test::waitForTask(repositories.events.save(event));
    test::ListRecorder<Event> recorder(repositories.events.watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    test::waitForTask(repositories.events.save(event));
    test::waitForTask(repositories.events.setDone(event.id, true));
    test::waitForTask(repositories.events.endNow(event.id, test::at(2026, 5, 4, 11)));
    test::waitForTask(repositories.events.delete_(test::newId()));
    test::waitForTask(repositories.themes.delete_(test::newId()));
    test::waitForTask(repositories.events.saveAll({}));

    // The absence of a list cannot be waited for, so a real change follows. Once the marker's list
    // is in, a list from an earlier write would be in too; the count of 2 is the first list plus
    // the marker's.
    const Event marker = test::plainEvent(u"표시"_s, test::at(2040, 1, 1));
    test::waitForTask(repositories.events.save(marker));
    ASSERT_TRUE(test::nextHolding(recorder, "the marker is stored", {marker}));
    EXPECT_EQ(recorder.lists().size(), 2);
}

TEST(InMemoryRepositories, ListsKeepTheirOrder)
{
    test::InMemoryRepositories repositories;
    const Event late = test::plainEvent(u"저녁"_s, test::at(2026, 5, 4, 19));
    const Event early = test::plainEvent(u"아침"_s, test::at(2026, 5, 4, 7));
    const Event alsoEarly = test::plainEvent(u"아침 운동"_s, test::at(2026, 5, 4, 7));
    // The latest start is written first, and two events share 07:00. The expected order is early,
    // alsoEarly, late, so the sort must leave equal starts as they were written.
    test::waitForTask(repositories.events.saveAll({late, early, alsoEarly}));
    // The later day is saved first, so the expected order can only come from the day and not from
    // the order of writing.
    const DayNote second{.day = QDate(2026, 5, 5), .text = u"둘"_s, .updatedAt = test::at(2026, 5, 5, 9)};
    const DayNote first{.day = QDate(2026, 5, 4), .text = u"하나"_s, .updatedAt = test::at(2026, 5, 4, 9)};
    test::waitForTask(repositories.notes.save(second));
    test::waitForTask(repositories.notes.save(first));

    // Earliest start first, equal starts in the order they were written, as the local store.
    EXPECT_EQ(test::keysOf(test::waitForTask(firstList(repositories.events.watchAll()))),
              (QStringList{early.id, alsoEarly.id, late.id}));
    EXPECT_EQ(test::keysOf(test::waitForTask(firstList(repositories.notes.watchAll()))),
              (QStringList{test::keyOf(first), test::keyOf(second)}));
}

// A day kept as local midnight could come back changed in such a time zone. Both kinds of record
// are therefore written, read again and compared by their QDate.
TEST(InMemoryRepositories, DaysOfPhotosAndMemosReadBackAsTheirDates)
{
    // Where the clock changes at midnight, 9 March 2025 has no 00:00.
    const QDate day(2025, 3, 9);
    test::InMemoryRepositories repositories;
    const DayPhoto photo = test::plainPhoto(day, test::at(2025, 3, 9, 15, 21));
    test::waitForTask(repositories.photos.addAll({photo}));
    test::waitForTask(
        repositories.notes.save(DayNote{.day = day, .text = u"봄"_s, .updatedAt = test::at(2025, 3, 9, 15, 22)}));

    const QList<DayPhoto> photos = test::waitForTask(firstList(repositories.photos.watchAll()));
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].day, day);
    const QList<DayNote> notes = test::waitForTask(firstList(repositories.notes.watchAll()));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].day, day);
}

TEST(InMemoryRepositories, AFailedWriteRaisesAndChangesNothing)
{
    test::InMemoryRepositories repositories;
    const Event event = test::plainEvent(u"회의"_s, test::at(2026, 5, 4, 10));
    repositories.store->setWriteFailure(failure("offline"));

    try {
        test::waitForTask(repositories.events.save(event));
        // Reached only when no exception came out of the wait, as otherwise control is already in
        // the handler.
        ADD_FAILURE() << "the write did not fail";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "offline");
    }
    EXPECT_TRUE(test::waitForTask(firstList(repositories.events.watchAll())).isEmpty());

    // A null pointer clears the failure. The same event can then be stored, so the failed try left
    // nothing behind that stands in its way.
    repositories.store->setWriteFailure(nullptr);
    test::waitForTask(repositories.events.save(event));
    test::expectHolds(test::waitForTask(firstList(repositories.events.watchAll())), {event});
}

TEST(InMemoryRepositories, AFailedWatchRecoversWithTheNextChange)
{
    test::InMemoryRepositories repositories;
    test::ListRecorder<EventTheme> recorder(repositories.themes.watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    // Hits a watch that is already running. The recorder stays on that same watch, so the list
    // after the save shows that an error does not end it, and the error must have arrived exactly
    // once.
    repositories.store->failWatches(failure("read failed"));
    const EventTheme theme{.id = test::newId(), .name = u"일"_s, .colorValue = 0xFFC8623A};
    test::waitForTask(repositories.themes.save(theme));

    EXPECT_TRUE(test::nextHolding(recorder, "the theme is stored", {theme}));
    EXPECT_EQ(recorder.errors(), QStringList{u"read failed"_s});
}

} // namespace
} // namespace velto
