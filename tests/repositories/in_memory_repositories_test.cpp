#include "support/in_memory_repositories.h"
#include "support/record_lists.h"
#include "support/test_records.h"
#include "support/wait_for_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

// What the in-memory fake promises beyond the repository contract, for the tests that use it.
namespace velto::test {
namespace {

std::exception_ptr failure(const char *message)
{
    return std::make_exception_ptr(std::runtime_error(message));
}

TEST(InMemoryRepositories, AWriteCompletesOnALaterTurn)
{
    InMemoryRepositories repositories;
    ListRecorder<Event> recorder(repositories.events.watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    const Event event = plainEvent(QStringLiteral("회의"), at(2026, 5, 4, 10));
    QCoro::Task<> pending = repositories.events.save(event);
    EXPECT_FALSE(pending.isReady());
    waitForTask(std::move(pending));
    EXPECT_TRUE(nextHolding(recorder, "the event is stored", {event}));
}

TEST(InMemoryRepositories, AWriteThatChangesNothingSendsNoList)
{
    InMemoryRepositories repositories;
    Event event = plainEvent(QStringLiteral("회의"), at(2026, 5, 4, 10));
    event.done = true;
    waitForTask(repositories.events.save(event));
    ListRecorder<Event> recorder(repositories.events.watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    waitForTask(repositories.events.save(event));
    waitForTask(repositories.events.setDone(event.id, true));
    waitForTask(repositories.events.endNow(event.id, at(2026, 5, 4, 11)));
    waitForTask(repositories.events.delete_(newId()));
    waitForTask(repositories.themes.delete_(newId()));
    waitForTask(repositories.events.saveAll({}));

    const Event marker = plainEvent(QStringLiteral("표시"), at(2040, 1, 1));
    waitForTask(repositories.events.save(marker));
    ASSERT_TRUE(nextHolding(recorder, "the marker is stored", {marker}));
    EXPECT_EQ(recorder.lists().size(), 2);
}

TEST(InMemoryRepositories, ListsKeepTheirOrder)
{
    InMemoryRepositories repositories;
    const Event late = plainEvent(QStringLiteral("저녁"), at(2026, 5, 4, 19));
    const Event early = plainEvent(QStringLiteral("아침"), at(2026, 5, 4, 7));
    const Event alsoEarly = plainEvent(QStringLiteral("아침 운동"), at(2026, 5, 4, 7));
    waitForTask(repositories.events.saveAll({late, early, alsoEarly}));
    const DayNote second{.day = at(2026, 5, 5), .text = QStringLiteral("둘"), .updatedAt = at(2026, 5, 5, 9)};
    const DayNote first{.day = at(2026, 5, 4), .text = QStringLiteral("하나"), .updatedAt = at(2026, 5, 4, 9)};
    waitForTask(repositories.notes.save(second));
    waitForTask(repositories.notes.save(first));

    // Earliest start first, equal starts in the order they were written, as the local store.
    EXPECT_EQ(keysOf(waitForTask(firstList(repositories.events.watchAll()))),
              (QStringList{early.id, alsoEarly.id, late.id}));
    EXPECT_EQ(keysOf(waitForTask(firstList(repositories.notes.watchAll()))),
              (QStringList{keyOf(first), keyOf(second)}));
}

TEST(InMemoryRepositories, DaysOfPhotosAndMemosReadBackAtMidnight)
{
    InMemoryRepositories repositories;
    const DayPhoto photo = plainPhoto(at(2025, 3, 9, 15, 20), at(2025, 3, 9, 15, 21));
    waitForTask(repositories.photos.addAll({photo}));
    waitForTask(repositories.notes.save(
        DayNote{.day = at(2025, 3, 9, 15, 20), .text = QStringLiteral("봄"), .updatedAt = at(2025, 3, 9, 15, 22)}));

    const QList<DayPhoto> photos = waitForTask(firstList(repositories.photos.watchAll()));
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].day, at(2025, 3, 9));
    const QList<DayNote> notes = waitForTask(firstList(repositories.notes.watchAll()));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].day, at(2025, 3, 9));
}

TEST(InMemoryRepositories, AFailedWriteRaisesAndChangesNothing)
{
    InMemoryRepositories repositories;
    const Event event = plainEvent(QStringLiteral("회의"), at(2026, 5, 4, 10));
    repositories.store->setWriteFailure(failure("offline"));

    try {
        waitForTask(repositories.events.save(event));
        ADD_FAILURE() << "the write did not fail";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "offline");
    }
    EXPECT_TRUE(waitForTask(firstList(repositories.events.watchAll())).isEmpty());

    repositories.store->setWriteFailure(nullptr);
    waitForTask(repositories.events.save(event));
    expectHolds(waitForTask(firstList(repositories.events.watchAll())), {event});
}

TEST(InMemoryRepositories, AFailedWatchRecoversWithTheNextChange)
{
    InMemoryRepositories repositories;
    ListRecorder<EventTheme> recorder(repositories.themes.watchAll());
    ASSERT_TRUE(recorder.next("the first list"));

    repositories.store->failWatches(failure("read failed"));
    const EventTheme theme{.id = newId(), .name = QStringLiteral("일"), .colorValue = 0xFFC8623A};
    waitForTask(repositories.themes.save(theme));

    EXPECT_TRUE(nextHolding(recorder, "the theme is stored", {theme}));
    EXPECT_EQ(recorder.errors(), QStringList{QStringLiteral("read failed")});
}

} // namespace
} // namespace velto::test
